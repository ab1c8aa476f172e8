// The board's host without the application, for the board's tests and benches: settings in
// memory, dialogs the owner may hook, the program's pass phrase unless set, commands that do nothing.
#pragma once

#include <QString>

#include "board/board_host.h"
#include "model/files.h"
#include "platform/desktop.h"
#include "platform/settings_store.h"
#include "platform/settings_values.h"
#include "render/pictures.h"

namespace qm {

struct QuietBoardHost : BoardHost {
    MemorySettingsStore store;
    SettingsValues values;
    DesktopServices desktopServices;
    PictureCache pictureCache;
    QString passPhraseText = defaultPassPhrase();

    SettingsStore& settingsStore() override { return store; }
    SettingsValues& settings() override { return values; }
    const DesktopServices& desktop() override { return desktopServices; }
    PictureCache& pictures() override { return pictureCache; }
    QString passPhrase() override { return passPhraseText; }
    void showBoardPart(int) override {}
    void openNameDialog() override {}
    void saveBoardPicture() override {}
    void openBoardDiagram() override {}
    void showLaboratory() override {}
    void openHelp() override {}
    void focusExperimentCanvas() override {}
};

}  // namespace qm

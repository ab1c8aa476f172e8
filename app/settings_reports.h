// The settings store the windows write through. A setting the store could not keep is told to
// the pupil at once, with the reason, over the window in front: the menu's check mark or the box
// already shows the new value, which would otherwise be lost at the next start without a word.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "platform/settings_store.h"

class QWidget;

namespace qm {

class DesktopServices;

class ReportingSettingsStore final : public SettingsStore {
public:
    // parent: the window the message box stands over (the one in front, or the main window).
    ReportingSettingsStore(SettingsStore& store, const DesktopServices& desktop, std::function<QWidget*()> parent);

    QString read(const QString& key, const QString& defaultText = QString()) const override;
    bool write(const QString& key, const QString& text) override;
    QString lastWriteError() const override { return store_.lastWriteError(); }
    QString readFault() const override { return store_.readFault(); }

    // Failures for one reason with less than this between them are one story, told once: a held
    // spinner steps ten times a second and each step writes. A pupil trying again after a pause
    // is told again.
    static constexpr int kQuietMs = 1000;

private:
    SettingsStore& store_;
    const DesktopServices& desktop_;
    std::function<QWidget*()> parent_;
    bool telling_ = false;  // a box is open: failures meanwhile are the same news
    QString lastTold_;
    QElapsedTimer sinceFailure_;  // since the last failed write returned
};

// The message of a failed setting write.
QString settingNotKeptText(const QString& reason);

}  // namespace qm

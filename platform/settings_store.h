// Where the program keeps its settings: a per-user INI store, or the file 设置信息.ifo
// beside the program when it runs from removable media. Both hold the same keys and texts.
#pragma once

#include <QString>
#include <memory>

namespace qm {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the key is missing.
    virtual QString read(const QString& key, const QString& defaultText = QString()) const = 0;
    // Stores the text at once; returns false when it could not be written.
    virtual bool write(const QString& key, const QString& text) = 0;
};

// Picks the back end for a program started from runDirectory: the file beside the program
// below /media or /run/media, else the per-user store. QM_SETTINGS_BACKEND=user|file|memory
// forces one (tests).
std::unique_ptr<SettingsStore> openSettingsStore(const QString& runDirectory);

}  // namespace qm

// Where the program keeps its settings: a per-user INI store, or the file 设置信息.ifo
// beside the program when it runs from removable media. Both hold the same keys and texts.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QSettings;

namespace qm {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the key is missing.
    virtual QString read(const QString& key, const QString& defaultText = QString()) const = 0;
    // Stores the text at once; returns false when it could not be written.
    virtual bool write(const QString& key, const QString& text) = 0;
    // Why the last write that returned false failed, a sentence for the pupil.
    virtual QString lastWriteError() const { return QString(); }
    // Empty while the stored texts can be read; else why they cannot (every read gives its
    // default), a sentence for the pupil.
    virtual QString readFault() const { return QString(); }
};

enum class SettingsBackend { User, File, Memory };

// The section every key lives in, in both INI back ends.
inline constexpr char settingsSection[] = "qmoorapp";
// The name of the settings file kept beside the program on removable media.
QString settingsFileName();

// Texts kept in an INI file, section qmoorapp, written as plain UTF-8 ("XSYJBQ=隐藏电源").
// Keys are short Latin names; QSettings would write other key letters %U-escaped (they still
// read back), and a "/" or "\" would be taken for a sub-section, so such keys are refused.
// A lone surrogate that an escape in a hand-edited file makes reads as U+FFFD, and any write stores
// U+FFFD in its place: every text read is written back and read again unchanged.
// The file is read once and again only when it changes, so reading all settings from a large
// file costs one parse. Another program's lock on it is waited for a moment, then the write
// gives up and says so: a lock that cannot be removed or one left by another computer would
// otherwise freeze the window. A failed lock names the system's reason (a full disk, …).
// A file larger than any this program writes, or a pipe, device, socket or folder (or a link to
// one) in place of the file, is neither read nor written: its texts count as missing (the defaults
// hold) and readFault() says why. Neither the file nor its lock is ever opened when it is such a
// thing: a pipe would block the open for good. A write that would take the file past that size
// is refused and says so: the file keeps what it held and stays readable.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath);
    ~IniSettingsStore() override;
    QString read(const QString& key, const QString& defaultText = QString()) const override;
    bool write(const QString& key, const QString& text) override;
    QString lastWriteError() const override { return writeError_; }
    QString readFault() const override;
    const QString& filePath() const { return filePath_; }

    // How long a write waits for another program's lock.
    static constexpr int kLockWaitMs = 1000;
    // Every setting together is under 1 KB; a hand edit or another program's keys stay far below.
    static constexpr qint64 kLargestFile = 1024 * 1024;

    // The file's inode, size and modification time: a file replaced, as QSettings and every write
    // of ours replace it, or written in place changes them.
    struct FileMark {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileMark&) const = default;
    };

private:
    struct Copy;
    const QSettings* reader() const;
    bool fail(const QString& why);
    bool editCopy(const QString& key, const QString& text, const QByteArray& current, QByteArray& edited);

    QString filePath_;
    // The copy the texts are read from, of the file as it stood at readMark_.
    mutable std::unique_ptr<Copy> reader_;
    mutable FileMark readMark_;
    // The copy QSettings edits, in a folder of our own, kept from one write to the next while the
    // file holds what the last write left.
    std::unique_ptr<Copy> copy_;
    QString writeError_;
};

// Texts kept only while the program runs (tests, and a fall-back nobody else sees).
class MemorySettingsStore final : public SettingsStore {
public:
    QString read(const QString& key, const QString& defaultText = QString()) const override;
    bool write(const QString& key, const QString& text) override;

private:
    QHash<QString, QString> texts_;
};

// ~/.config/Tamblin/qmoorapp.conf (honours XDG_CONFIG_HOME and QSettings::setPath for the
// native format); never a system-wide location.
QString userSettingsFilePath();

// True when runDirectory lies below /media or /run/media, where removable drives are mounted.
bool isOnRemovableMedia(const QString& runDirectory);

// The back end for a program started from runDirectory. forced is the text of
// QM_SETTINGS_BACKEND: "user", "file" or "memory" choose that back end, anything else is ignored.
SettingsBackend chooseSettingsBackend(const QString& runDirectory, const QString& forced);

std::unique_ptr<SettingsStore> makeSettingsStore(SettingsBackend backend, const QString& runDirectory);

// Picks the back end for a program started from runDirectory: the file beside the program
// below /media or /run/media, else the per-user store. QM_SETTINGS_BACKEND=user|file|memory
// forces one (tests).
std::unique_ptr<SettingsStore> openSettingsStore(const QString& runDirectory);

}  // namespace qm

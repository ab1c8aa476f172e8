#include "platform/settings_store.h"

#include "model/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

namespace qm {

namespace {

bool isUsableKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
}

QString sectionKey(const QString& key) { return QLatin1String(settingsSection) + QLatin1Char('/') + key; }

// A hand-edited line such as "KEY=a,b" comes back from QSettings as a list; the text is
// still what was written.
QString textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool isBelow(const QString& path, const QString& folder) { return path.startsWith(folder + QLatin1Char('/')); }

}  // namespace

QString settingsFileName() { return QStringLiteral("设置信息.ifo"); }

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

IniSettingsStore::~IniSettingsStore() = default;

const QSettings& IniSettingsStore::reader() const
{
    const QFileInfo info(filePath_);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    if (!reader_ || size != readSize_ || stamp != readStamp_) {
        reader_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
        readSize_ = size;
        readStamp_ = stamp;
    }
    return *reader_;
}

QString IniSettingsStore::read(const QString& key, const QString& defaultText) const
{
    if (!isUsableKey(key))
        return defaultText;
    const QVariant value = reader().value(sectionKey(key));
    return value.isValid() ? textOf(value) : defaultText;
}

bool IniSettingsStore::write(const QString& key, const QString& text)
{
    if (!isUsableKey(key))
        return false;
    // The file follows the rule of every file the program writes: no link planted by another
    // user, no read-only file.
    if (!checkWriteTarget(filePath_).refusal.isEmpty())
        return false;
    // The per-user folder may not be there yet.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    // QSettings edits a copy in a folder of our own, so the only lock it takes is one nobody else
    // can have made; the copy then replaces the file whole.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString copy = scratch.filePath(QStringLiteral("settings.ini"));
    if (QFileInfo::exists(filePath_) && !QFile::copy(filePath_, copy))
        return false;
    {
        QSettings ini(copy, QSettings::IniFormat);
        ini.setAtomicSyncRequired(false);  // a scratch copy: the atomic write below syncs the file once
        ini.setValue(sectionKey(key), text);
        ini.sync();
        if (ini.status() == QSettings::AccessError)
            return false;
    }
    // A damaged line anywhere leaves the status at FormatError although the copy was written:
    // what the copy now holds decides.
    {
        const QSettings check(copy, QSettings::IniFormat);
        if (!check.contains(sectionKey(key)) || textOf(check.value(sectionKey(key))) != text)
            return false;
    }
    QFile written(copy);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError || !writeFileAtomically(filePath_, bytes))
        return false;
    reader_.reset();
    return true;
}

QString MemorySettingsStore::read(const QString& key, const QString& defaultText) const
{
    const auto it = texts_.constFind(key);
    return it == texts_.constEnd() ? defaultText : *it;
}

bool MemorySettingsStore::write(const QString& key, const QString& text)
{
    texts_.insert(key, text);
    return true;
}

QString userSettingsFilePath()
{
    // Only the user-scope file name is taken (on Linux the native format is INI and ends in
    // .conf); opening it by name leaves out the system-wide fall-backs (/etc/xdg) that a
    // scoped QSettings would also read.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamblin"),
                     QStringLiteral("qmoorapp"))
        .fileName();
}

bool isOnRemovableMedia(const QString& runDirectory)
{
    if (runDirectory.isEmpty())
        return false;
    const QFileInfo info(runDirectory);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    return isBelow(path, QStringLiteral("/media")) || isBelow(path, QStringLiteral("/run/media"));
}

SettingsBackend chooseSettingsBackend(const QString& runDirectory, const QString& forced)
{
    const QString choice = forced.trimmed().toLower();
    if (choice == QLatin1String("user"))
        return SettingsBackend::User;
    if (choice == QLatin1String("file"))
        return SettingsBackend::File;
    if (choice == QLatin1String("memory"))
        return SettingsBackend::Memory;
    return isOnRemovableMedia(runDirectory) ? SettingsBackend::File : SettingsBackend::User;
}

std::unique_ptr<SettingsStore> makeSettingsStore(SettingsBackend backend, const QString& runDirectory)
{
    switch (backend) {
    case SettingsBackend::File:
        return std::make_unique<IniSettingsStore>(QDir(runDirectory).filePath(settingsFileName()));
    case SettingsBackend::Memory:
        return std::make_unique<MemorySettingsStore>();
    case SettingsBackend::User:
        break;
    }
    return std::make_unique<IniSettingsStore>(userSettingsFilePath());
}

std::unique_ptr<SettingsStore> openSettingsStore(const QString& runDirectory)
{
    const QString forced = qEnvironmentVariable("QM_SETTINGS_BACKEND");
    return makeSettingsStore(chooseSettingsBackend(runDirectory, forced), runDirectory);
}

}  // namespace qm

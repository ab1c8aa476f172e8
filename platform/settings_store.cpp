#include "platform/settings_store.h"

#include "model/atomic_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An escape in a hand-edited or damaged file (\xdc00, a long octal one) can make a lone surrogate,
// which is no character: UTF-8 cannot hold it. It reads as U+FFFD, which every write stores in its
// place, so a text read is one that is written back and read again unchanged.
QString wellFormed(const QString& text)
{
    if (text.isValidUtf16())
        return text;
    QString mended;
    mended.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            mended += c;
            mended += text.at(++i);
        } else {
            mended += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return mended;
}

// Qt writes a lone surrogate as U+FFFD, as nothing at a text's end, or as something else again, and a
// write rewrites every line of the file: each text that holds one is set to what it reads as, so a
// read gives it as U+FFFD and a write of one setting leaves the others reading as they did.
void mendLoneSurrogates(QSettings& ini)
{
    const QStringList keys = ini.allKeys();
    for (const QString& key : keys) {
        const QVariant value = ini.value(key);
        if (value.typeId() == QMetaType::QString) {
            if (!value.toString().isValidUtf16())
                ini.setValue(key, wellFormed(value.toString()));
        } else if (value.typeId() == QMetaType::QStringList) {
            const QStringList texts = value.toStringList();
            QStringList mended;
            for (const QString& text : texts)
                mended << wellFormed(text);
            if (mended != texts)
                ini.setValue(key, mended);
        }
    }
}

bool isBelow(const QString& path, const QString& folder) { return path.startsWith(folder + QLatin1Char('/')); }

QString kindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("文件夹");
    if (S_ISFIFO(mode))
        return QStringLiteral("管道");
    if (S_ISSOCK(mode))
        return QStringLiteral("套接字");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("设备");
    return QStringLiteral("特殊文件");
}

// What stands at the path when it is neither a plain file nor nothing, such as "一个管道" or
// "链接到设备的链接"; else empty. Learnt without opening it: opening a pipe waits for a writer for
// good, and reading a device such as /dev/zero never ends. A dangling link counts as nothing.
QString specialKind(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    if (!S_ISLNK(st.st_mode))
        return QStringLiteral("一个") + kindName(st.st_mode);
    if (::stat(name.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("链接到%1的链接").arg(kindName(st.st_mode));
}

using FileMark = IniSettingsStore::FileMark;

FileMark markOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Reads a plain file; a pipe or a device put there since it was looked at is not read (a pipe is
// opened without waiting for a writer, and then left).
bool readWhole(const QString& path, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    QFile f;
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && f.open(fd, QIODevice::ReadOnly);
    if (read) {
        bytes = f.readAll();
        read = f.error() == QFileDevice::NoError;
        f.close();
    }
    ::close(fd);
    return read;
}

}  // namespace

QString settingsFileName() { return QStringLiteral("设置信息.ifo"); }

struct IniSettingsStore::Copy {
    QTemporaryDir folder{privateFolder()};
    QString path;
    QByteArray bytes;  // what the file held after the last write through this copy
    std::unique_ptr<QSettings> ini;

    // A folder only this user can enter, in memory where there is one (the session's runtime
    // folder, else /dev/shm): QSettings syncs every file it writes, which this copy does not need.
    static QString privateFolder()
    {
        for (const QString& base : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/dev/shm")}) {
            const QFileInfo info(base);
            if (!base.isEmpty() && info.isDir() && info.isWritable())
                return base + QStringLiteral("/qm-settings-XXXXXX");
        }
        return QDir::tempPath() + QStringLiteral("/qm-settings-XXXXXX");
    }

    // A copy holding `text`, under a name no earlier copy had: QSettings keeps what it read of a
    // file by its name, for the whole program, and reads it again only when its size or its
    // modification time to the millisecond changed, so a file rewritten alike by size within the
    // same millisecond would give the earlier texts. Null when the copy could not be made.
    static std::unique_ptr<Copy> of(const QByteArray& text)
    {
        auto copy = std::make_unique<Copy>();
        if (!copy->folder.isValid())
            return nullptr;
        static int generation = 0;
        copy->path = copy->folder.filePath(QStringLiteral("settings-%1.ini").arg(++generation));
        if (!text.isEmpty()) {
            QFile f(copy->path);
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
                return nullptr;
        }
        copy->bytes = text;
        copy->ini = std::make_unique<QSettings>(copy->path, QSettings::IniFormat);
        mendLoneSurrogates(*copy->ini);
        return copy;
    }
};

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::readFault() const
{
    if (const QString kind = specialKind(filePath_); !kind.isEmpty())
        return QStringLiteral("设置文件“%1”是%2，不是普通文件，没有读取，各项设置取默认值。").arg(filePath_, kind);
    const QFileInfo info(filePath_);
    if (info.isFile() && info.size() > kLargestFile)
        return QStringLiteral("设置文件“%1”有 %2 MB，远大于本程序写的设置文件，没有读取，各项设置取默认值。")
            .arg(filePath_)
            .arg(double(info.size()) / (1024 * 1024), 0, 'f', 1);
    return QString();
}

const QSettings* IniSettingsStore::reader() const
{
    const QFileInfo info(filePath_);
    // QSettings would open a pipe or a device: only a plain file is read.
    if ((info.exists() && info.size() > kLargestFile) || (info.exists() && !info.isFile())) {
        reader_.reset();
        return nullptr;
    }
    const FileMark mark = markOf(filePath_);
    if (reader_ && mark == readMark_)
        return reader_->ini.get();
    QByteArray text;
    if (mark.exists && !readWhole(filePath_, text)) {
        reader_.reset();
        return nullptr;
    }
    if (!reader_ || reader_->bytes != text)
        reader_ = Copy::of(text);
    readMark_ = mark;
    return reader_ ? reader_->ini.get() : nullptr;
}

QString IniSettingsStore::read(const QString& key, const QString& defaultText) const
{
    if (!isUsableKey(key))
        return defaultText;
    const QSettings* settings = reader();
    const QVariant value = settings ? settings->value(sectionKey(key)) : QVariant();
    return value.isValid() ? textOf(value) : defaultText;
}

bool IniSettingsStore::fail(const QString& why)
{
    writeError_ = why;
    copy_.reset();  // what the copy holds may be ahead of the file now
    return false;
}

namespace {

// Why no file can be made beside the lock, in the system's words, learnt by making one: QLockFile
// says only that it failed (a full disk is UnknownError, a read-only disk PermissionError).
// Empty when one can be made.
QString causeOfLockFailure(const QString& lockPath)
{
    const QByteArray probe = QFile::encodeName(
        lockPath + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemReasonText(errno);
    const char lockText[64] = {};  // about what a lock holds
    const ssize_t written = ::write(fd, lockText, sizeof lockText);
    const int code = written < 0 ? errno : ENOSPC;
    ::close(fd);
    ::unlink(probe.constData());
    return written == ssize_t(sizeof lockText) ? QString() : systemReasonText(code);
}

QString lockFailureText(const QString& lockPath, QLockFile::LockError error)
{
    if (error == QLockFile::LockFailedError)
        return QStringLiteral("设置文件被锁“%1”占用（另一个程序正在写设置，或这个锁无法删除），等待%2秒后放弃。")
            .arg(lockPath)
            .arg(IniSettingsStore::kLockWaitMs / 1000);
    if (const QString cause = causeOfLockFailure(lockPath); !cause.isEmpty())
        return QStringLiteral("无法建立设置文件的锁“%1”：%2。").arg(lockPath, cause);
    if (error == QLockFile::PermissionError)
        return QStringLiteral("没有权限建立设置文件的锁“%1”。").arg(lockPath);
    return QStringLiteral("无法建立设置文件的锁“%1”。").arg(lockPath);
}

// Takes the lock, waiting a moment for another program's. What stands at the lock's name is looked
// at before each try: QLockFile reads a lock it finds, and a pipe there would block it for good (its
// time limit never starts), a link to /dev/zero would spin. Empty when taken, else why not.
QString takeLock(QLockFile& lock, const QString& lockPath)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (const QString kind = specialKind(lockPath); !kind.isEmpty())
            return QStringLiteral("无法建立设置文件的锁“%1”：它是%2，不是普通文件。").arg(lockPath, kind);
        if (lock.tryLock(0))
            return QString();
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() >= IniSettingsStore::kLockWaitMs)
            return lockFailureText(lockPath, lock.error());
        QThread::msleep(100);
    }
}

}  // namespace

// QSettings edits the copy; `edited` gets the bytes it wrote. The copy is made afresh from
// `current` unless it already holds what the file holds.
bool IniSettingsStore::editCopy(const QString& key, const QString& text, const QByteArray& current, QByteArray& edited)
{
    if (!copy_ || copy_->bytes != current) {
        copy_ = Copy::of(current);
        if (!copy_)
            return false;
        copy_->ini->setAtomicSyncRequired(false);  // the atomic write of the file syncs it once
    }
    // A damaged line anywhere leaves the status at FormatError for good, which would hide a
    // failed write: that the copy was replaced decides.
    const FileMark before = markOf(copy_->path);
    copy_->ini->setValue(sectionKey(key), text);
    copy_->ini->sync();
    if (copy_->ini->status() == QSettings::AccessError || markOf(copy_->path) == before)
        return false;
    return readWhole(copy_->path, edited);
}

bool IniSettingsStore::write(const QString& key, const QString& text)
{
    writeError_.clear();
    if (!isUsableKey(key))
        return fail(QStringLiteral("设置名“%1”不能写入设置文件。").arg(key));
    if (const QString kind = specialKind(filePath_); !kind.isEmpty())
        return fail(QStringLiteral("设置文件“%1”是%2，不是普通文件，没有改写。").arg(filePath_, kind));
    // The file follows the rule of every file the program writes: no link planted by another
    // user, no read-only file.
    const QString refusal = checkWriteTarget(filePath_).refusal;
    if (!refusal.isEmpty())
        return fail(refusal);
    if (!readFault().isEmpty())
        return fail(QStringLiteral("设置文件“%1”远大于本程序写的设置文件，没有改写。").arg(filePath_));
    // The per-user folder may not be there yet.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const QString lockPath = filePath_ + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (const QString why = takeLock(lock, lockPath); !why.isEmpty())
        return fail(why);
    // Another program may have written the file since our last write: then the copy starts again.
    QByteArray current;
    if (QFileInfo::exists(filePath_) && !readWhole(filePath_, current))
        return fail(QStringLiteral("无法读取设置文件“%1”。").arg(filePath_));
    QByteArray edited;
    if (!editCopy(key, text, current, edited))
        return fail(QStringLiteral("无法在临时文件夹中准备新的设置文件（磁盘已满或没有写入权限）。"));
    // A file past the limit would not be read at the next start, nor written again.
    if (edited.size() > kLargestFile)
        return fail(QStringLiteral("设置文件“%1”写入这项设置后将超过 %2 MB，以后无法读取，没有改写。")
                        .arg(filePath_)
                        .arg(kLargestFile / (1024 * 1024)));
    QString why;
    if (!writeFileAtomically(filePath_, edited, &why))
        return fail(why);
    copy_->bytes = edited;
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
    // scoped QSettings would also read. The folder is asked of a QSettings for a name no file
    // has: one for our own name would read the whole file only to give its name.
    const QString probe =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamblin"), QStringLiteral("qmoorapp-"))
            .fileName();
    const QFileInfo info(probe);
    return info.dir().filePath(QStringLiteral("qmoorapp.") + info.suffix());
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

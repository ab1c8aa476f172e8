/*
 * Replaces a file's contents by writing the data to a new, randomly named hidden file beside the
 * target, flushing it to disk and renaming it over the target, so the target's name always refers
 * to a whole old or a whole new file. checkWriteTarget runs first: it follows links to the real
 * file and refuses non-regular or read-only files, and with LinkRule::NoLinks any link. Before
 * each save, leftover temporaries of the same target are removed if they are older than a minute
 * and owned by this user. Failures come back as text built from systemReasonText; saveFailureText
 * words the message for a failed save.
 */
#include "model/atomic_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// As many links as the kernel itself follows before giving up.
constexpr int kMostLinks = 40;
// A temporary file younger than this may belong to a save still running in another window.
constexpr qint64 kStaleTempSeconds = 60;

// Joins the action with the reason for errorCode, and returns false so callers can return its
// result directly.
bool fail(QString* error, const QString& what, int errorCode)
{
    if (error)
        *error = QStringLiteral("%1：%2。").arg(what, systemReasonText(errorCode));
    return false;
}

bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// write may take fewer bytes than asked, so the loop carries on from where it stopped. EINTR is
// retried; any other error leaves errno set for the caller.
bool writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool syncFile(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// readlink writes no terminating NUL and returns the byte count, so only those n bytes are
// decoded. An empty result means the link could not be read.
QString linkText(const QByteArray& name)
{
    QByteArray buf(PATH_MAX, '\0');
    const ssize_t n = ::readlink(name.constData(), buf.data(), std::size_t(buf.size()));
    return n < 0 ? QString() : QFile::decodeName(buf.left(n));
}

// "notes.txt" gives ".notes.txt.": the leading dot keeps temporaries out of ordinary listings.
QString temporaryStem(const QString& fileName)
{
    // A shortened stem keeps the name within the file system's limit.
    return QLatin1Char('.') + fileName.left(64) + QLatin1Char('.');
}

// Leftovers of earlier saves of this target that never reached their rename.
void removeStaleTemporaries(const QString& folder, const QString& fileName)
{
    // The glob below is coarse; this anchored pattern also demands exactly 16 hex digits, so files
    // that merely share the stem are kept.
    const QRegularExpression pattern(temporaryFilePattern(fileName));
    const qint64 staleBefore = QDateTime::currentSecsSinceEpoch() - kStaleTempSeconds;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({temporaryStem(fileName) + QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st;
        // lstat does not follow a link named like a temporary. Only regular files owned by the
        // effective user and last modified over 60 seconds ago are unlinked.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            qint64(st.st_mtime) < staleBefore)
            ::unlink(path.constData());
    }
}

}  // namespace

QString systemReasonText(int errorCode)
{
    // An errno value not listed falls back to a generic message carrying its number.
    switch (errorCode) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    case EFBIG:
        return QStringLiteral("文件超过了这里允许的大小");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹不存在");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case EISDIR:
        return QStringLiteral("已有同名的文件夹");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正被使用");
    case EIO:
        return QStringLiteral("磁盘读写出错");
    default:
        return QStringLiteral("系统错误 %1").arg(errorCode);
    }
}

QString saveFailureText(const QString& document, const QString& path, const QString& reason)
{
    const QFileInfo info(path);
    // If the target's folder still exists, the message says the original file is untouched;
    // otherwise it names the vanished folder. A non-empty reason follows on its own line.
    QString text = info.absoluteDir().exists()
                       ? QStringLiteral("%1保存失败，原有文件未被改动。").arg(document)
                       : QStringLiteral("%1保存失败：文件夹“%2”已不存在。").arg(document, info.absolutePath());
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString temporaryFilePattern(const QString& fileName)
{
    // escape makes dots and any other pattern characters in the name match literally. The 16
    // lower-case hex digits match how writeFileAtomically formats its random 64-bit number.
    return QRegularExpression::anchoredPattern(QRegularExpression::escape(temporaryStem(fileName)) +
                                               QStringLiteral("[0-9a-f]{16}\\.tmp"));
}

WriteTarget checkWriteTarget(const QString& path, LinkRule rule)
{
    QString current = QFileInfo(path).absoluteFilePath();
    // hops runs to kMostLinks inclusive, so up to 40 links are followed and the last iteration
    // still checks the file they lead to.
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0)
            return {current, QString()};  // a new file; the write itself reports a missing folder
        if (S_ISLNK(st.st_mode)) {
            if (rule == LinkRule::NoLinks)
                return {current, QStringLiteral("“%1”是一个链接，为安全起见不经链接写入。").arg(current)};
            // A link owned by someone other than the effective user is refused even under the rule
            // that allows links.
            if (st.st_uid != ::geteuid())
                return {current, QStringLiteral("“%1”是其他用户建立的链接，为安全起见不经它写入。").arg(current)};
            const QString to = linkText(name);
            if (to.isEmpty())
                return {current, QStringLiteral("无法读取链接“%1”。").arg(current)};
            // A relative link target is resolved against the link's own folder: /a/x pointing to
            // ../b/y becomes /b/y.
            current = QDir::cleanPath(QFileInfo(current).absoluteDir().absoluteFilePath(to));
            continue;
        }
        if (!S_ISREG(st.st_mode))
            return {current, QStringLiteral("“%1”不是普通文件，不能写入。").arg(current)};
        // No write bit at all is read-only even for root, as the read-only attribute is elsewhere.
        if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || ::access(name.constData(), W_OK) != 0)
            return {current, QStringLiteral("文件“%1”是只读的，没有改写。").arg(current)};
        return {current, QString()};
    }
    // The refusal names the path asked for, not the last one reached.
    return {current, QStringLiteral("“%1”经过的链接太多，不能写入。").arg(path)};
}

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error, LinkRule rule)
{
    // The write goes to the resolved path, so a followed link stays in place and the file it
    // points to is replaced.
    const WriteTarget checked = checkWriteTarget(path, rule);
    if (!checked.refusal.isEmpty())
        return refuse(error, checked.refusal);
    const QString& target = checked.path;
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());

    // Runs before this save's temporary exists, so that file is never among those removed.
    removeStaleTemporaries(targetInfo.absolutePath(), targetInfo.fileName());

    QByteArray tempName;
    int fd = -1;
    // On EEXIST a new random name is tried, up to 17 attempts in all; any other error fails at
    // once with that errno.
    for (int attempt = 0; fd < 0; ++attempt) {
        const QString name = QStringLiteral("%1/%2%3.tmp")
                                 .arg(targetInfo.absolutePath(), temporaryStem(targetInfo.fileName()))
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        tempName = QFile::encodeName(name);
        // 0666 under the umask, as for any new file; O_EXCL never reuses another's file.
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 16))
            return fail(error, QStringLiteral("无法在“%1”中建立文件").arg(targetInfo.absolutePath()), errno);
    }

    struct stat old;
    // Gives the temporary the old file's permission bits so the replaced file keeps them. A
    // failure is ignored and leaves the umask's bits.
    if (::lstat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);

    if (!writeAll(fd, data) || !syncFile(fd)) {
        // errno is saved before close and unlink, which may overwrite it.
        const int code = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("无法写入“%1”").arg(target), code);
    }
    // close can still report a write error, so its failure counts as a failed write and the
    // temporary is removed.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("无法写入“%1”").arg(target), code);
    }
    // rename() replaces the name itself and never follows a link put there since the check.
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("无法替换“%1”").arg(target), code);
    }

    // Make the rename itself durable; the new content is in place either way.
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder is ignored: the save still reports success.
    if (dirFd >= 0) {
        (void)syncFile(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace qm

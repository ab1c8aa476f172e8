#include "model/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

bool fail(QString* error, const QString& what, int errorCode)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(what, qt_error_string(errorCode));
    return false;
}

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

// Saving through a link replaces the file it names, not the link.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error)
{
    const QString target = resolvedTarget(path);
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());

    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // A shortened stem keeps the name within the file system's limit.
        const QString name = QStringLiteral("%1/.%2.%3.tmp")
                                 .arg(targetInfo.absolutePath(), targetInfo.fileName().left(64))
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        tempName = QFile::encodeName(name);
        // 0666 under the umask, as for any new file; O_EXCL never reuses another's file.
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 16))
            return fail(error, QStringLiteral("cannot create a file in %1").arg(targetInfo.absolutePath()), errno);
    }

    struct stat old;
    if (::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);

    if (!writeAll(fd, data) || !syncFile(fd)) {
        const int code = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("cannot write %1").arg(target), code);
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("cannot write %1").arg(target), code);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(error, QStringLiteral("cannot replace %1").arg(target), code);
    }

    // Make the rename itself durable; the new content is in place either way.
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)syncFile(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace qm

// Things that are not plain files, planted where the program expects one: each would block, spin
// or fail a program that opened it as a file.
#pragma once

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qm::test {

struct SpecialFile {
    const char* name;
    bool (*plant)(const QString& path);
    const char* says;  // what the program's message calls it
};

// A socket's address holds at most 107 bytes of path, which a long TMPDIR passes: then the socket
// is bound through the folder's descriptor (/proc/self/fd/N/name), whose path is short whatever
// the folder's name. Changing the working folder instead would move it under every other thread.
inline bool plantSocket(const QString& path)
{
    const QFileInfo info(path);
    QByteArray name = QFile::encodeName(info.absoluteFilePath());
    int folder = -1;
    if (name.size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return false;
        name = "/proc/self/fd/" + QByteArray::number(folder) + '/' + QFile::encodeName(info.fileName());
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool fits = name.size() < qsizetype(sizeof address.sun_path);
    if (fits)
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = fits ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the socket's name stays
    if (folder >= 0)
        ::close(folder);
    return bound;
}

// clang-format off
inline const SpecialFile kSpecialFiles[] = {
    {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "管道"},
    {"a folder", [](const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0; }, "文件夹"},
    {"a link to /dev/zero",
     [](const QString& path) { return ::symlink("/dev/zero", QFile::encodeName(path).constData()) == 0; }, "设备"},
    {"a socket", plantSocket, "套接字"},
};
// clang-format on

inline void removeSpecialFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::rmdir(name.constData()) != 0)
        ::unlink(name.constData());
}

}  // namespace qm::test

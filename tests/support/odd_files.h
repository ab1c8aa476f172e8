// Things that are not plain files, planted where the program expects one: each would block, spin
// or fail a program that opened it as a file.
#pragma once

#include <QFile>

#include <cstring>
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

inline bool plantSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the socket's name stays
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

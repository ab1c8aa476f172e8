// Small helpers for tests that write real files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace qm::test {

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writePlainFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Every name in the folder, hidden ones included: a left-over temporary file shows here.
inline QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A temporary folder with a read-only subfolder "locked" that holds one file.
struct LockedFolder {
    QTemporaryDir root;
    QString folder;
    QString file;

    LockedFolder(const QString& fileName, const QByteArray& content)
    {
        // Others may enter the root, so that an unprivileged child reaches "locked".
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        folder = root.filePath(QStringLiteral("locked"));
        file = folder + QLatin1Char('/') + fileName;
        QDir().mkpath(folder);
        writePlainFile(file, content);
        // The file itself stays writable: only the folder forbids the save.
        ::chmod(QFile::encodeName(file).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
    }
    ~LockedFolder() { ::chmod(QFile::encodeName(folder).constData(), 0755); }
};

// A read-only folder stops only an unprivileged user: as root, the condition is checked
// in a child that has taken the identity of "nobody".
inline void expectHoldsUnprivileged(const std::function<bool()>& condition)
{
    if (::geteuid() != 0) {
        EXPECT_TRUE(condition());
        return;
    }
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                std::_Exit(2);
            std::_Exit(condition() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A symbolic link as another user ("nobody") would plant it in a shared folder. Only root can
// give a link away; false when that is not possible here.
inline bool plantForeignLink(const QString& target, const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 &&
           ::lchown(name.constData(), 65534, 65534) == 0;
}

}  // namespace qm::test

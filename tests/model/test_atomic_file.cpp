#include <gtest/gtest.h>

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

#include "file_test_support.h"
#include "model/atomic_file.h"

using namespace qm;
using namespace qm::test;

namespace {

// Caps the size of files this process may write, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(AtomicFile, CreatesAndReplacesLeavingNothingElseBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("实验一.aie"));
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(readFile(path), "first");
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(100000, 'z'), &error)) << error.toStdString();
    EXPECT_EQ(readFile(path), QByteArray(100000, 'z'));
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(), &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("实验一.aie")});
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.aip"));
    ASSERT_TRUE(writePlainFile(path, "old"));
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, SavingThroughALinkReplacesTheFileItNames)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.aie"));
    const QString link = dir.filePath(QStringLiteral("link.aie"));
    ASSERT_TRUE(writePlainFile(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), "new");
}

TEST(AtomicFile, AWriteCutShortReportsFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.aie"));
    ASSERT_TRUE(writePlainFile(path, "old content"));
    QString error;
    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = writeFileAtomically(path, QByteArray(65536, 'n'), &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), "old content");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("a.aie")});
}

TEST(AtomicFile, ReadOnlyFolderReportsFailureAndKeepsTheOldFile)
{
    LockedFolder locked(QStringLiteral("a.aie"), "old content");
    const QString path = locked.file;
    expectHoldsUnprivileged([path] {
        QString error;
        return !writeFileAtomically(path, "new content", &error) && !error.isEmpty();
    });
    EXPECT_EQ(readFile(path), "old content");
    EXPECT_EQ(folderEntries(locked.folder), QStringList{QStringLiteral("a.aie")});
}

TEST(AtomicFile, ImpossibleTargetsReportFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.aie")));
    const QString cases[] = {
        dir.filePath(QStringLiteral("missing/a.aie")),
        dir.filePath(QStringLiteral("folder.aie")),
    };
    for (const QString& path : cases) {
        QString error;
        EXPECT_FALSE(writeFileAtomically(path, "x", &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.aie"))).isDir());
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("folder.aie")});
}

/*
 * Tests writeFileAtomically on real files in temporary folders. It checks creating and replacing
 * content, keeping permissions, following or refusing symbolic links by LinkRule, refusing
 * read-only targets, and clearing stale temporary files. It also checks that a short write, a
 * read-only folder or an impossible path fails and leaves things as they were. Most tests end by
 * listing the folder, to show that only the target is left behind. FileSizeLimit simulates a full
 * disk by lowering this process's file-size limit for one scope.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <functional>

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
    // Only the soft limit is lowered, and the saved hard limit is kept. SIGXFSZ is ignored, so a
    // write past the limit fails with an error instead of killing the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, so the default handler is back only once writes
    // can no longer exceed the limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    // The limits in force before; read in the constructor and put back in the destructor.
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// Three writes to one path: a new file, a larger replacement, and an empty one. The last must
// still leave a file, of size 0.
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
    // The replacement must take 0640 from the old file rather than the mode a fresh file would
    // get.
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 07777 keeps the permission and special bits and drops the file-type bits of
    // st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, SavingThroughALinkReplacesTheFileItNames)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.aie"));
    const QString link = dir.filePath(QStringLiteral("link.aie"));
    ASSERT_TRUE(writePlainFile(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    // The link must stay a link, and the new content must land in real.aie.
    ASSERT_TRUE(writeFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), "new");
}

// Links the rule follows and the ones it refuses; a refused write changes nothing anywhere.
TEST(AtomicFile, WritesThroughOnlyTheUsersOwnLinks)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    struct Case {
        const char* name;
        std::function<void(const QString& dir)> plant;  // makes "save.aie" in the folder
        LinkRule rule;
        const char* writtenFile;  // the file that gets the new content, or nullptr when refused
    };
    // own makes the link as the running user, root here; foreign makes it and then hands it to
    // another user through plantForeignLink.
    const auto own = [](const char* to) {
        return [to](const QString& dir) { ASSERT_TRUE(QFile::link(dir + "/" + to, dir + "/save.aie")); };
    };
    const auto foreign = [](const char* to) {
        return [to](const QString& dir) { ASSERT_TRUE(plantForeignLink(dir + "/" + to, dir + "/save.aie")); };
    };
    // Only the two own links under FollowOwnLinks are written, and the dangling one creates
    // new.aie. Foreign links are refused whether or not their target exists, and so is an own link
    // whose next step is foreign. NoLinks refuses even an own link, and a link to itself is
    // refused.
    const QList<Case> cases{
        {"own link", own("private.aie"), LinkRule::FollowOwnLinks, "private.aie"},
        {"own dangling link", own("new.aie"), LinkRule::FollowOwnLinks, "new.aie"},
        {"foreign link", foreign("private.aie"), LinkRule::FollowOwnLinks, nullptr},
        {"foreign dangling link", foreign("new.aie"), LinkRule::FollowOwnLinks, nullptr},
        {"own link to a foreign link",
         [](const QString& dir) {
             ASSERT_TRUE(plantForeignLink(dir + "/private.aie", dir + "/middle.aie"));
             ASSERT_TRUE(QFile::link(dir + "/middle.aie", dir + "/save.aie"));
         },
         LinkRule::FollowOwnLinks, nullptr},
        {"own link where no link is followed", own("private.aie"), LinkRule::NoLinks, nullptr},
        {"loop", [](const QString& dir) { ASSERT_TRUE(QFile::link(dir + "/save.aie", dir + "/save.aie")); },
         LinkRule::FollowOwnLinks, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(writePlainFile(dir.filePath("private.aie"), "private"));
        c.plant(dir.path());
        const QStringList before = folderEntries(dir.path());
        QString error;
        const bool written = writeFileAtomically(dir.filePath("save.aie"), "new", &error, c.rule);
        EXPECT_EQ(written, c.writtenFile != nullptr) << error.toStdString();
        // Whatever the outcome, save.aie stays a link: neither a save nor a refusal may replace
        // the link with a plain file.
        EXPECT_TRUE(QFileInfo(dir.filePath("save.aie")).isSymLink());
        if (c.writtenFile) {
            EXPECT_EQ(readFile(dir.filePath(c.writtenFile)), "new");
        } else {
            // A refusal must be explained in the message; the test matches a fixed word in it.
            EXPECT_TRUE(error.contains(QStringLiteral("链接"))) << error.toStdString();
            EXPECT_EQ(readFile(dir.filePath("private.aie")), "private");
            EXPECT_EQ(folderEntries(dir.path()), before);
        }
    }
}

// Read-only is refused in words, for root as well; the file is kept.
TEST(AtomicFile, ReadOnlyTargetIsRefusedAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.aie"));
    ASSERT_TRUE(writePlainFile(path, "old"));
    ::chmod(QFile::encodeName(path).constData(), 0444);
    QString error;
    EXPECT_FALSE(writeFileAtomically(path, "new", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("只读"))) << error.toStdString();
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("a.aie")});
}

// Temporary files of saves that were killed are cleared by the next save of the same file,
// once they are old enough not to belong to a save still running; nothing else is touched.
TEST(AtomicFile, TheNextSaveClearsStaleTemporaryFilesOfItsTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("实验.aie"));
    ASSERT_TRUE(writePlainFile(path, "old"));
    // Stale names follow the target's pattern: a leading dot, the full file name, sixteen hex
    // digits and .tmp.
    const QStringList stale{QStringLiteral(".实验.aie.0123456789abcdef.tmp"),
                            QStringLiteral(".实验.aie.fedcba9876543210.tmp")};
    // Each kept name breaks the pattern once: an extra suffix, another target, four hex digits
    // instead of sixteen, or no leading dot.
    const QStringList kept{QStringLiteral(".实验.aie.00000000000000aa.tmp.bak"),
                           QStringLiteral(".其他.aie.0123456789abcdef.tmp"), QStringLiteral(".实验.aie.0123.tmp"),
                           QStringLiteral("实验.aie.0123456789abcdef.tmp")};
    // Matches the pattern but keeps its current modification time, so it counts as a save still
    // running and must survive.
    const QString fresh = QStringLiteral(".实验.aie.1111111111111111.tmp");
    for (const QString& name : stale + kept + QStringList{fresh}) {
        ASSERT_TRUE(writePlainFile(dir.filePath(name), "left over"));
        if (name != fresh) {
            // Moves only the modification time an hour back; UTIME_OMIT leaves the access time as
            // it is.
            const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), times, 0), 0);
        }
    }
    ASSERT_TRUE(writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    QStringList expected = kept + QStringList{fresh, QStringLiteral("实验.aie")};
    expected.sort();
    QStringList got = folderEntries(dir.path());
    got.sort();
    EXPECT_EQ(got, expected);
    // The stale names must match the exported pattern, so the test and the cleanup agree on what a
    // temporary file is.
    for (const QString& name : stale)
        EXPECT_TRUE(QRegularExpression(temporaryFilePattern(QStringLiteral("实验.aie"))).match(name).hasMatch());
}

TEST(AtomicFile, AWriteCutShortReportsFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.aie"));
    ASSERT_TRUE(writePlainFile(path, "old content"));
    QString error;
    bool written = true;
    {
        // 4096 bytes is far below the 65536 to be written, so the write is cut short; the limit is
        // lifted when the block ends, before the checks below.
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
    // Checked in this process after any child has exited, so the file is read with full rights.
    EXPECT_EQ(readFile(path), "old content");
    EXPECT_EQ(folderEntries(locked.folder), QStringList{QStringLiteral("a.aie")});
}

TEST(AtomicFile, ImpossibleTargetsReportFailure)
{
    QTemporaryDir dir;
    // A folder with a target's name: writing to it must fail and leave the folder in place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.aie")));
    // One path has a missing parent folder, and the other names a folder.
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

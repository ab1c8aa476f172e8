#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "model/file_test_support.h"
#include "support/qstring_printer.h"
#include "support/odd_files.h"
#include "support/watchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>

using namespace qm;

namespace {

// Texts the program stores, and the ones an INI file could mangle.
// clang-format off
const QString kTexts[] = {
    QStringLiteral("全部显示"), QStringLiteral("隐藏电源"), QStringLiteral("Z"), QString(),
    QStringLiteral("15"), QStringLiteral("a,b"), QStringLiteral(" 前后有空格 "),
    QStringLiteral("@开头"), QStringLiteral("等号=分号;引号\""), QStringLiteral("两行\r\n文字"),
};
// clang-format on

struct StoreUnderTest {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const QString& folder)> make;
};

const StoreUnderTest kStores[] = {
    {"memory", [](const QString&) { return makeSettingsStore(SettingsBackend::Memory, {}); }},
    {"file", [](const QString& folder) { return makeSettingsStore(SettingsBackend::File, folder); }},
    {"ini",
     [](const QString& folder) {
         return std::unique_ptr<SettingsStore>(new IniSettingsStore(folder + "/sub/qmoorapp.conf"));
     }},
};

}  // namespace

TEST(SettingsStore, EveryBackendRoundTripsTextsAndGivesDefaultsWhenMissing)
{
    for (const auto& backend : kStores) {
        SCOPED_TRACE(backend.name);
        QTemporaryDir dir;
        auto store = backend.make(dir.path());
        EXPECT_EQ(store->read("XSYJBQ", "全部显示"), "全部显示");
        EXPECT_TRUE(store->read("XSYJBQ").isNull());
        int i = 0;
        for (const QString& text : kTexts)
            ASSERT_TRUE(store->write(QStringLiteral("K%1").arg(i++), text));
        i = 0;
        for (const QString& text : kTexts)
            EXPECT_EQ(store->read(QStringLiteral("K%1").arg(i++), "default"), text);
        // An empty text is a stored value, not a missing one (XSDMB empty means the large panel).
        EXPECT_EQ(store->read("K3", "1"), "");
        ASSERT_TRUE(store->write("K0", "隐藏电源"));
        EXPECT_EQ(store->read("K0"), "隐藏电源");
        ASSERT_TRUE(store->write("中文键", "值"));
        EXPECT_EQ(store->read("中文键"), "值");
    }
}

TEST(SettingsStore, IniTextsOutliveTheStoreAndTheFileIsPlainUtf8Ini)
{
    QTemporaryDir dir;
    makeSettingsStore(SettingsBackend::File, dir.path())->write("XSYJBQ", "隐藏电源");
    makeSettingsStore(SettingsBackend::File, dir.path())->write("DXCX", "C");

    auto again = makeSettingsStore(SettingsBackend::File, dir.path());
    EXPECT_EQ(again->read("XSYJBQ"), "隐藏电源");
    EXPECT_EQ(again->read("DXCX"), "C");

    QFile file(dir.filePath("设置信息.ifo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[qmoorapp]")) << text.toStdString();
    EXPECT_TRUE(text.contains("XSYJBQ=隐藏电源")) << text.toStdString();
    EXPECT_TRUE(text.contains("DXCX=C")) << text.toStdString();
}

TEST(SettingsStore, UnwritableFileAndSectionKeysReportFailure)
{
    IniSettingsStore nowhere("/proc/quenmoor-no-such-dir/设置信息.ifo");
    EXPECT_FALSE(nowhere.write("DXCX", "C"));
    EXPECT_EQ(nowhere.read("DXCX", "T"), "T");

    QTemporaryDir dir;
    IniSettingsStore ini(dir.filePath("a.conf"));
    EXPECT_FALSE(ini.write("A/B", "x"));
    EXPECT_EQ(ini.read("A/B", "d"), "d");
    // One failure does not make later writes look failed.
    EXPECT_TRUE(ini.write("AB", "x"));
}

// A line QSettings cannot read, anywhere in the file (a hand edit, a cut-off copy), does not make
// every later write look failed: the write lands and says so.
TEST(SettingsStore, ADamagedLineElsewhereDoesNotFailTheWrites)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    QFile f(ifo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nx=1\n\xbe[qmoorapp]\n[qmoorapp]\nDXCX=T\n");  // QSettings' FormatError at every sync
    f.close();
    IniSettingsStore store(ifo);
    EXPECT_EQ(store.read("DXCX"), "T");
    EXPECT_TRUE(store.write("DXCX", "C"));
    EXPECT_TRUE(store.write("XSYJBQ", "隐藏电源"));
    EXPECT_EQ(store.read("DXCX"), "C");
    EXPECT_EQ(store.read("XSYJBQ"), "隐藏电源");
}

// Whatever stands at the lock's name, a write waits a moment and then gives up and says so; the
// file keeps what it held, and once the obstacle is gone writes land again.
TEST(SettingsStore, ALockThatCannotBeTakenFailsTheWriteInsteadOfHanging)
{
    const struct {
        const char* name;
        std::function<void(const QString& lock)> plant;
    } obstacles[] = {
        {"a lock of a live program",  // this one: alive, on this host, never stale
         [](const QString& lock) {
             QFile f(lock);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
             f.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n" + program.toUtf8() + "\n" +
                     QSysInfo::machineHostName().toUtf8() + "\n");
         }},
        {"a fresh lock from another computer",
         [](const QString& lock) {
             QFile f(lock);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("4242\nquenmoor\nanother-computer.example\n");
         }},
    };
    for (const auto& o : obstacles) {
        for (const QString& name : {settingsFileName(), QStringLiteral("qmoorapp.conf")}) {
            SCOPED_TRACE(std::string(o.name) + " " + name.toStdString());
            QTemporaryDir dir;
            const QString file = dir.filePath(name);
            IniSettingsStore store(file);
            ASSERT_TRUE(store.write("DXCX", "T"));
            const QString lock = file + ".lock";
            o.plant(lock);
            {
                const test::Watchdog watchdog("a write past " + std::string(o.name), std::chrono::seconds(30));
                EXPECT_FALSE(store.write("DXCX", "C"));
            }
            EXPECT_TRUE(store.lastWriteError().contains(lock)) << store.lastWriteError().toStdString();
            EXPECT_EQ(store.read("DXCX"), "T");
            QFile::remove(lock);
            EXPECT_TRUE(store.write("DXCX", "C"));
            EXPECT_EQ(IniSettingsStore(file).read("DXCX"), "C");
        }
    }
}

// Neither the settings file nor its lock is ever opened when it is a pipe, a device, a socket or a
// folder, or a link to one: opening a pipe waits for a writer for good, and a lock that is a link to
// /dev/zero is read without end. Reads give their defaults and writes fail at once, each saying
// what stands at which name; once it is gone, writes land again. Each step is watched, so a hang
// fails the suite instead of stalling it.
TEST(SettingsStore, ASpecialFileAtTheFileOrItsLockIsNeverOpened)
{
    const auto watched = [](const char* step) {
        return std::make_unique<test::Watchdog>(step, std::chrono::seconds(5));
    };
    for (const test::SpecialFile& special : test::kSpecialFiles) {
        for (const QString& name : {settingsFileName(), QStringLiteral("qmoorapp.conf")}) {
            SCOPED_TRACE(std::string(special.name) + " " + name.toStdString());
            const QString says = QString::fromUtf8(special.says);
            QTemporaryDir dir;
            const QString file = dir.filePath(name);
            {
                SCOPED_TRACE("in place of the file");
                ASSERT_TRUE(special.plant(file));
                IniSettingsStore store(file);
                auto watchdog = watched("a read of a special settings file");
                EXPECT_EQ(store.read("DXCX", "T"), "T");
                EXPECT_TRUE(store.readFault().contains(file)) << store.readFault().toStdString();
                EXPECT_TRUE(store.readFault().contains(says)) << store.readFault().toStdString();
                watchdog = watched("a write over a special settings file");
                EXPECT_FALSE(store.write("DXCX", "C"));
                EXPECT_TRUE(store.lastWriteError().contains(file)) << store.lastWriteError().toStdString();
                EXPECT_TRUE(store.lastWriteError().contains(says)) << store.lastWriteError().toStdString();
                watchdog.reset();
                EXPECT_FALSE(QFileInfo(file).isFile());  // left as it was
                test::removeSpecialFile(file);
                EXPECT_TRUE(store.write("DXCX", "C"));
                EXPECT_TRUE(store.readFault().isEmpty()) << store.readFault().toStdString();
                EXPECT_EQ(store.read("DXCX"), "C");
            }
            {
                SCOPED_TRACE("in place of the lock");
                const QString lock = file + ".lock";
                ASSERT_TRUE(special.plant(lock));
                IniSettingsStore store(file);
                auto watchdog = watched("a write beside a special lock");
                EXPECT_FALSE(store.write("DXCX", "T"));
                EXPECT_TRUE(store.lastWriteError().contains(lock)) << store.lastWriteError().toStdString();
                EXPECT_TRUE(store.lastWriteError().contains(says)) << store.lastWriteError().toStdString();
                watchdog.reset();
                EXPECT_TRUE(store.readFault().isEmpty()) << store.readFault().toStdString();
                EXPECT_EQ(store.read("DXCX"), "C");
                test::removeSpecialFile(lock);
                EXPECT_TRUE(store.write("DXCX", "T"));
                EXPECT_EQ(IniSettingsStore(file).read("DXCX"), "T");
            }
        }
    }
}

// A lock that cannot be made names the system's reason, which QLockFile does not give: a file too
// large for the limit set on this program (ulimit -f, what a full disk looks like to a write) and
// a folder this user may not write in.
TEST(SettingsStore, AFailedLockNamesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    IniSettingsStore store(ifo);
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit none = saved;
        none.rlim_cur = 0;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        const bool written = store.write("DXCX", "C");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
    }
    const QString why = store.lastWriteError();
    EXPECT_TRUE(why.contains(ifo + ".lock")) << why.toStdString();
    EXPECT_TRUE(why.contains("文件超过了这里允许的大小")) << why.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    test::LockedFolder locked(settingsFileName(), "[qmoorapp]\nDXCX=T\n");
    const QString file = locked.file;
    test::expectHoldsUnprivileged([file] {
        IniSettingsStore store(file);
        return !store.write("DXCX", "C") && store.lastWriteError().contains(file + ".lock") &&
               store.lastWriteError().contains("没有写入权限");
    });
}

// The settings file beside the program obeys the rule of every file the program writes: a link of
// this user's own to a plain file is read and written through, a planted one is not.
TEST(SettingsStore, APlantedLinkOrAReadOnlyFileIsNotWritten)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    const QString other = dir.filePath("private.txt");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("private") == 7);
    f.close();
    if (::geteuid() == 0) {
        ASSERT_TRUE(test::plantForeignLink(other, ifo));
        EXPECT_FALSE(IniSettingsStore(ifo).write("DXCX", "C"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "private");
        f.close();
        ASSERT_TRUE(QFile::remove(ifo));
    }
    {
        SCOPED_TRACE("a link of this user's own to a plain file");
        const QString real = dir.filePath("kept elsewhere.ini");
        QFile r(real);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly) && r.write("[qmoorapp]\nDXCX=T\n") > 0);
        r.close();
        ASSERT_TRUE(QDir(dir.path()).mkdir("linked"));
        const QString link = dir.filePath("linked/" + settingsFileName());
        ASSERT_TRUE(QFile::link(real, link));
        IniSettingsStore linked(link);
        EXPECT_TRUE(linked.readFault().isEmpty()) << linked.readFault().toStdString();
        EXPECT_EQ(linked.read("DXCX"), "T");
        EXPECT_TRUE(linked.write("XSYJBQ", "隐藏电源")) << linked.lastWriteError().toStdString();
        EXPECT_EQ(linked.read("XSYJBQ"), "隐藏电源");
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);  // written through, not replaced
        QSettings written(real, QSettings::IniFormat);
        EXPECT_EQ(written.value("qmoorapp/XSYJBQ").toString(), "隐藏电源");
        EXPECT_EQ(written.value("qmoorapp/DXCX").toString(), "T");
    }
    IniSettingsStore store(ifo);
    ASSERT_TRUE(store.write("DXCX", "C"));
    ASSERT_TRUE(QFile::setPermissions(ifo, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(store.write("DXCX", "T"));  // refused even for root
    EXPECT_EQ(store.read("DXCX", ""), "C");
}

TEST(SettingsStore, BackendFollowsRunFolderUnlessForced)
{
    const struct {
        const char* runDirectory;
        const char* forced;
        SettingsBackend expected;
    } cases[] = {
        {"/media/pupil/STICK/quenmoor", "", SettingsBackend::File},
        {"/run/media/pupil/STICK", "", SettingsBackend::File},
        {"/home/pupil/quenmoor", "", SettingsBackend::User},
        {"/usr/bin", "", SettingsBackend::User},
        {"/mediathek/quenmoor", "", SettingsBackend::User},
        {"/media", "", SettingsBackend::User},
        {"/media/../home/pupil", "", SettingsBackend::User},
        {"", "", SettingsBackend::User},
        {"/media/pupil/STICK", "user", SettingsBackend::User},
        {"/home/pupil", "file", SettingsBackend::File},
        {"/home/pupil", "Memory", SettingsBackend::Memory},
        {"/media/pupil/STICK", "registry", SettingsBackend::File},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseSettingsBackend(c.runDirectory, c.forced), c.expected) << c.runDirectory << " / " << c.forced;
}

TEST(SettingsStore, UserStoreIsPerUserUnderTamblin)
{
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(userSettingsFilePath(), configHome + "/Tamblin/qmoorapp.conf");

    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString path = userSettingsFilePath();
    auto store = makeSettingsStore(SettingsBackend::User, "/media/pupil/STICK");
    const bool written = store->write("SDTL", "1");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome);

    EXPECT_EQ(path, dir.path() + "/Tamblin/qmoorapp.conf");
    EXPECT_TRUE(written);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(IniSettingsStore(path).read("SDTL"), "1");
}

TEST(SettingsStore, EnvironmentChoosesTheBackend)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("QM_SETTINGS_BACKEND");
    qputenv("QM_SETTINGS_BACKEND", "file");
    auto file = openSettingsStore(dir.path());
    qputenv("QM_SETTINGS_BACKEND", "memory");
    auto memory = openSettingsStore(dir.path());
    qputenv("QM_SETTINGS_BACKEND", saved);

    auto* ini = dynamic_cast<IniSettingsStore*>(file.get());
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->filePath(), dir.filePath("设置信息.ifo"));
    EXPECT_NE(dynamic_cast<MemorySettingsStore*>(memory.get()), nullptr);
}

// Each failed write says why, in the pupil's words, naming what is in the way.
TEST(SettingsStore, AFailedWriteSaysWhy)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    IniSettingsStore store(ifo);
    ASSERT_TRUE(store.write("DXCX", "T"));
    EXPECT_TRUE(store.lastWriteError().isEmpty());

    EXPECT_FALSE(store.write("A/B", "x"));
    EXPECT_TRUE(store.lastWriteError().contains("A/B")) << store.lastWriteError().toStdString();

    ASSERT_TRUE(QDir().mkdir(ifo + ".lock"));
    EXPECT_FALSE(store.write("DXCX", "C"));
    EXPECT_TRUE(store.lastWriteError().contains(ifo + ".lock")) << store.lastWriteError().toStdString();
    EXPECT_TRUE(store.lastWriteError().contains("锁")) << store.lastWriteError().toStdString();
    ASSERT_TRUE(QDir().rmdir(ifo + ".lock"));

    ASSERT_TRUE(QFile::setPermissions(ifo, QFileDevice::ReadOwner));
    EXPECT_FALSE(store.write("DXCX", "C"));
    EXPECT_TRUE(store.lastWriteError().contains("只读")) << store.lastWriteError().toStdString();
    ASSERT_TRUE(QFile::setPermissions(ifo, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    ASSERT_TRUE(store.write("DXCX", "C"));
    EXPECT_TRUE(store.lastWriteError().isEmpty());
    EXPECT_EQ(IniSettingsStore(ifo).read("DXCX"), "C");
}

// What another program (or another copy of this one) wrote between two of our writes stays, and
// a value whose write failed never turns up in the file with a later one.
TEST(SettingsStore, WritesKeepWhatOthersWroteMeanwhile)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    IniSettingsStore ours(ifo);
    ASSERT_TRUE(ours.write("DXCX", "C"));
    ASSERT_TRUE(IniSettingsStore(ifo).write("BZQBS", "2"));
    ASSERT_TRUE(ours.write("SDTL", "Z"));
    {
        QFile f(ifo);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("HSPSZ=J\n[other]\nkept=1\n");
    }
    ASSERT_TRUE(ours.write("DXCX", "T"));
    ASSERT_TRUE(QFile::setPermissions(ifo, QFileDevice::ReadOwner));
    EXPECT_FALSE(ours.write("XSYJBQ", "全部隐藏"));
    ASSERT_TRUE(QFile::setPermissions(ifo, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(ours.write("RZQX", "QX"));

    IniSettingsStore again(ifo);
    EXPECT_EQ(again.read("DXCX"), "T");
    EXPECT_EQ(again.read("BZQBS"), "2");
    EXPECT_EQ(again.read("SDTL"), "Z");
    EXPECT_EQ(again.read("HSPSZ"), "J");
    EXPECT_EQ(again.read("RZQX"), "QX");
    EXPECT_EQ(again.read("XSYJBQ", "default"), "default");
    EXPECT_EQ(QSettings(ifo, QSettings::IniFormat).value("other/kept").toString(), "1");
}

// Another program replaces the file by one of the same size and the same modification time to the
// millisecond, as a quick rewrite of one letter gives: the stores read the new texts, in this store
// and in a fresh one (QSettings alone would give the old ones, kept for the whole program by name).
TEST(SettingsStore, AFileRewrittenAlikeBySizeAndTimeIsReadAnew)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    const auto put = [&](const QByteArray& text, const timespec& modified) {
        const QString part = ifo + ".new";
        QFile f(part);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
        f.close();
        const timespec times[2] = {modified, modified};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(part).constData(), times, 0), 0);
        ASSERT_EQ(::rename(QFile::encodeName(part).constData(), QFile::encodeName(ifo).constData()), 0);
    };
    const timespec second{1'700'000'000, 250'000'000};
    put("[qmoorapp]\nDXCX=C\n", second);
    IniSettingsStore ours(ifo);
    ASSERT_EQ(ours.read("DXCX"), "C");
    ASSERT_EQ(IniSettingsStore(ifo).read("DXCX"), "C");
    put("[qmoorapp]\nDXCX=T\n", timespec{second.tv_sec, second.tv_nsec + 1000});
    EXPECT_EQ(ours.read("DXCX"), "T");
    EXPECT_EQ(IniSettingsStore(ifo).read("DXCX"), "T");
    EXPECT_EQ(IniSettingsStore(ifo).read("DXCX"), "T");
}

// The file is what QSettings itself writes for the same values, byte for byte.
TEST(SettingsStore, TheFileIsQSettingsOwnText)
{
    QTemporaryDir dir;
    const QString ifo = dir.filePath(settingsFileName());
    const QString reference = dir.filePath("reference.ini");
    for (const QString& path : {ifo, reference}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nx=1\n\n[qmoorapp]\nDXCX=T\n");
    }
    IniSettingsStore store(ifo);
    int i = 0;
    for (const QString& text : kTexts) {
        const QString key = QStringLiteral("K%1").arg(i++);
        ASSERT_TRUE(store.write(key, text));
        QSettings ini(reference, QSettings::IniFormat);
        ini.setValue(QStringLiteral("qmoorapp/") + key, text);
    }
    QFile written(ifo), expected(reference);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
}

// An escape in a hand-edited or damaged file can make a lone surrogate, which UTF-8 cannot hold:
// it reads as U+FFFD, and reads so after a write of another setting and after its own. Well-formed
// escapes, a surrogate pair among them, read as they stand.
TEST(SettingsStore, ATextUtf8CannotHoldReadsAsU_FFFDBeforeAndAfterWrites)
{
    // clang-format off
    const struct { const char* line; QString text; } rows[] = {
        {R"(XSYJBQ="a\\b\5555555555555tc")", QStringLiteral("a\\b\uFFFDtc")},
        {R"(WJMY="\xdc00")",                QStringLiteral("\uFFFD")},
        {R"(WJMY="\xd800z\xdc00")",         QStringLiteral("\uFFFDz\uFFFD")},
        {R"(WJMY="\xd800\xd800z")",         QStringLiteral("\uFFFD\uFFFDz")},
        {R"(WJMY="x,\xd800")",              QStringLiteral("x,\uFFFD")},  // a list
        {R"(WJMY="\xd83d\xde00")",          QStringLiteral("\U0001F600")},
        {R"(WJMY="\x4e2d\x6587")",          QStringLiteral("中文")},
    };
    // clang-format on
    for (const QString& name : {settingsFileName(), QStringLiteral("qmoorapp.conf")}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(name.toStdString() + " " + row.line);
            QTemporaryDir dir;
            const QString path = dir.filePath(name);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("[qmoorapp]\n") + row.line + "\n");
            f.close();
            const QString key = QString::fromLatin1(row.line).section(QLatin1Char('='), 0, 0);
            IniSettingsStore store(path);
            EXPECT_EQ(store.read(key), row.text);
            ASSERT_TRUE(store.write(QStringLiteral("DXCX"), QStringLiteral("C")));
            EXPECT_EQ(IniSettingsStore(path).read(key), row.text);
            ASSERT_TRUE(store.write(key, store.read(key)));
            EXPECT_EQ(IniSettingsStore(path).read(key), row.text);
        }
    }
}

namespace {

// Exactly `size` bytes of lines QSettings reads and writes back alike: DXCX=C, then padding.
QByteArray settingsOfSize(qint64 size)
{
    QByteArray bytes = "[qmoorapp]\nDXCX=C\n\n[padding]\n";
    for (int i = 0; size - bytes.size() > 200; ++i)
        bytes += "p" + QByteArray::number(i) + "=" + QByteArray(64, 'x') + "\n";
    return bytes + "last=" + QByteArray(size - bytes.size() - 6, 'x') + "\n";
}

}  // namespace

// A settings file far larger than the program ever writes is not read (every setting takes its
// default, at once) nor written over; the store says why. One at the limit is read and written,
// but a write that would take it past the limit is refused: the program never leaves a file it
// would refuse at the next start.
TEST(SettingsStore, AFileAtTheLimitStaysReadableAndAnOversizedOneIsNeitherReadNorWritten)
{
    for (const QString& name : {settingsFileName(), QStringLiteral("qmoorapp.conf")}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        {
            SCOPED_TRACE("at the limit");
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(settingsOfSize(IniSettingsStore::kLargestFile)), IniSettingsStore::kLargestFile);
            f.close();
            IniSettingsStore store(file);
            EXPECT_TRUE(store.readFault().isEmpty()) << store.readFault().toStdString();
            EXPECT_EQ(store.read("DXCX"), "C");
            EXPECT_TRUE(store.write("DXCX", "T")) << store.lastWriteError().toStdString();  // the same size
            EXPECT_EQ(QFileInfo(file).size(), IniSettingsStore::kLargestFile);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray held = f.readAll();
            f.close();

            EXPECT_FALSE(store.write("XSYJBQ", "隐藏电源"));
            EXPECT_TRUE(store.lastWriteError().contains(file)) << store.lastWriteError().toStdString();
            EXPECT_TRUE(store.lastWriteError().contains("1 MB")) << store.lastWriteError().toStdString();
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), held);
            f.close();
            EXPECT_EQ(store.read("XSYJBQ", "default"), "default");

            IniSettingsStore again(file);
            EXPECT_TRUE(again.readFault().isEmpty()) << again.readFault().toStdString();
            EXPECT_EQ(again.read("DXCX"), "T");
            EXPECT_TRUE(again.write("DXCX", "C")) << again.lastWriteError().toStdString();
            EXPECT_EQ(IniSettingsStore(file).read("DXCX"), "C");
        }
        {
            SCOPED_TRACE("past the limit");
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[qmoorapp]\nDXCX=C\n[padding]\n");
            f.write(QByteArray(IniSettingsStore::kLargestFile, 'x'));
            f.close();
            const qint64 size = QFileInfo(file).size();
            IniSettingsStore store(file);
            EXPECT_EQ(store.read("DXCX", "default"), "default");
            EXPECT_TRUE(store.readFault().contains(file)) << store.readFault().toStdString();
            EXPECT_FALSE(store.write("DXCX", "T"));
            EXPECT_TRUE(store.lastWriteError().contains(file)) << store.lastWriteError().toStdString();
            EXPECT_EQ(QFileInfo(file).size(), size);

            ASSERT_TRUE(QFile::resize(file, IniSettingsStore::kLargestFile));
            EXPECT_TRUE(store.readFault().isEmpty());
            EXPECT_EQ(store.read("DXCX"), "C");
        }
    }
}

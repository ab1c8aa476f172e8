// The settings file: one setting written as a menu item writes it, and start-up over a settings
// file of some 50 MB (the per-user INI store and 设置信息.ifo beside the program are the same
// store on another path).
// BM_SettingsWrite: one write into a file holding every setting, in a folder on the disk
// (arg 1) or in memory under /dev/shm (arg 0), each write synced as the program does.
// BM_ReadAllSettings / BM_ApplicationStart: reading every setting, and the whole in-process
// start of the program, over 设置信息.ifo of the given size in MB (0: a usual file).
// BM_ProcessStart: the program (QM_PROGRAM, else the one built here) from its spawn to its window
// shown, offscreen, with the per-user store of that size.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/application.h"
#include "bench/offscreen_main.h"
#include "bench/process_start.h"
#include "platform/settings_store.h"
#include "platform/settings_values.h"

using namespace qm;

namespace {

QString scratchFolder(bool onDisk)
{
    if (!onDisk && QDir(QStringLiteral("/dev/shm")).exists())
        return QStringLiteral("/dev/shm/qm-bench-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/qm-bench-XXXXXX");
}

// Every setting at its default, as a store that was written once by each setter holds them.
void storeEverySetting(SettingsStore& store)
{
    const SettingsValues values;
    for (const SettingDefinition& d : settingDefinitions())
        storeSetting(store, values, d.key);
}

// A settings file of about `megabytes` MB: the settings, then a hand-made section of long lines.
void writeSettingsFile(const QString& path, int megabytes)
{
    {
        IniSettingsStore store(path);
        storeEverySetting(store);
    }
    if (megabytes <= 0)
        return;
    QFile f(path);
    if (!f.open(QIODevice::Append))
        return;
    f.write("[padding]\n");
    const QByteArray value(1000, 'x');
    const qint64 lines = qint64(megabytes) * 1024 * 1024 / (value.size() + 12);
    for (qint64 i = 0; i < lines; ++i)
        f.write("K" + QByteArray::number(i) + "=" + value + "\n");
}

void BM_SettingsWrite(benchmark::State& state)
{
    const QTemporaryDir dir(scratchFolder(state.range(0) == 1));
    IniSettingsStore store(dir.filePath(settingsFileName()));
    storeEverySetting(store);
    int i = 0;
    for (auto _ : state) {
        if (!store.write(QStringLiteral("DXCX"), (++i & 1) ? QStringLiteral("C") : QStringLiteral("T"))) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}
BENCHMARK(BM_SettingsWrite)->ArgName("onDisk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadAllSettings(benchmark::State& state)
{
    const QTemporaryDir dir(scratchFolder(false));
    const QString path = dir.filePath(settingsFileName());
    writeSettingsFile(path, int(state.range(0)));
    for (auto _ : state) {
        IniSettingsStore store(path);
        SettingsValues values;
        readAllSettings(store, values);
        benchmark::DoNotOptimize(values.wireThickness);
    }
}
BENCHMARK(BM_ReadAllSettings)->ArgName("MB")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_ApplicationStart(benchmark::State& state)
{
    const QTemporaryDir dir(scratchFolder(false));
    const QString path = dir.filePath(settingsFileName());
    writeSettingsFile(path, int(state.range(0)));
    for (auto _ : state) {
        Application app(std::make_unique<IniSettingsStore>(path), modelDocumentServices());
        app.desktop().setMessageHook([](const MessageRequest&) { return MessageAnswer::Ok; });
        StartOptions options;
        options.maximise = false;
        app.start(options);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ApplicationStart)->ArgName("MB")->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProcessStart(benchmark::State& state)
{
    const QTemporaryDir config(scratchFolder(false));
    writeSettingsFile(config.filePath(QStringLiteral("Tamblin/qmoorapp.conf")), int(state.range(0)));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_EXIT_WHEN_SHOWN", "1", 1);
    setenv("QM_SETTINGS_BACKEND", "user", 1);
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
    const std::string program = programPath();
    qm::timeStarts(state, program, "the program did not report its window shown");
}
BENCHMARK(BM_ProcessStart)
    ->ArgName("MB")
    ->Arg(0)
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }

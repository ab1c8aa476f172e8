// Any bytes in the settings file, the per-user INI store or 设置信息.ifo beside the program,
// read as values the setters could have made, and those values stored into the same file
// read back unchanged.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "platform/settings_store.h"
#include "platform/settings_values.h"

namespace {

bool inRange(int v, int low, int high) { return v >= low && v <= high; }

bool onOff(int v) { return v == 0 || v == 1; }

bool arrowsMakeable(int type, int head, int shaft)
{
    return inRange(type, 0, 1) && inRange(head, 10, 30) && inRange(shaft, 1, head / 2 - 3);
}

bool makeable(const qm::SettingsValues& v)
{
    return inRange(v.wireThickness, 3, 6) && inRange(v.rheostatMarkMode, 0, 2) &&
           arrowsMakeable(v.arrowType, v.arrowHeadLength, v.arrowShaftWidth) &&
           arrowsMakeable(v.boardArrowType, v.boardArrowHead, v.boardArrowShaft) && onOff(v.showPoweredClock) &&
           onOff(v.largePanel) && onOff(v.manualZeroing) && onOff(v.italicResistorLetter) &&
           onOff(v.dialReadingShown) && onOff(v.fireEffect) && onOff(v.burntLampLook) && onOff(v.dialMeterNameShown) &&
           onOff(v.boardNamesInCircle) && onOff(v.boardShowPolarity) && onOff(v.boardShowNames) &&
           onOff(v.boardShowSliderMark);
}

QStringList storedTexts(const qm::SettingsValues& v)
{
    QStringList texts{v.passPhrase};
    for (const qm::SettingDefinition& d : qm::settingDefinitions())
        texts << d.text(v);
    return texts;
}

void readAndStoreBack(const QString& path, const QByteArray& bytes, bool storeBack)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap();
    file.close();

    qm::IniSettingsStore store(path);
    qm::SettingsValues values;
    qm::readAllSettings(store, values);
    if (!makeable(values))
        __builtin_trap();
    if (!storeBack)
        return;

    // Every setting written over the hostile file, then read again.
    if (!qm::storeSetting(store, values, qm::kPassPhraseKey))
        __builtin_trap();
    for (const qm::SettingDefinition& d : qm::settingDefinitions())
        if (!qm::storeSetting(store, values, d.key))
            __builtin_trap();
    qm::SettingsValues again;
    qm::readAllSettings(store, again);
    if (storedTexts(again) != storedTexts(values))
        __builtin_trap();
}

}  // namespace

// Every allocation's stack is kept by AddressSanitizer for its reports, and Qt is built without
// frame pointers: the fast unwinder reads stray words from Qt's frames as return addresses, so
// nearly every stack is new and the store of them grew without end (1.4 GB after ten minutes,
// with some 4 MB of heap alive). No allocation stacks keep the size flat; the stack of a faulty
// access is still reported, and a run of the one input with ASAN_OPTIONS=malloc_context_size=30
// gives the rest. A small quarantine (each input frees some 2 MB) still covers several inputs.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0:quarantine_size_mb=8"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where there is such a folder: each write is synced, which a disk makes slow.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/qm-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/qm-fuzz-XXXXXX"));
    static const QString ini = dir.filePath(QStringLiteral("qmoorapp.conf"));
    static const QString ifo = dir.filePath(qm::settingsFileName());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Both names are read; the slow writing back is done in one of them, chosen by the input.
    const bool inIfo = size > 0 && (data[0] & 1);
    readAndStoreBack(ini, bytes, !inIfo);
    readAndStoreBack(ifo, bytes, inIfo);
    return 0;
}

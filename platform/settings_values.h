// The values of the 21 persisted settings, as every layer reads them, and the one table
// that ties each to its key, its stored texts and its default.
#pragma once

#include <QList>
#include <QString>

namespace qm {

class SettingsStore;

inline const QString kLabelsAll = QStringLiteral("全部显示");
inline const QString kLabelsNoSource = QStringLiteral("隐藏电源");
inline const QString kLabelsNone = QStringLiteral("全部隐藏");

struct SettingsValues {
    // Main window.
    int wireThickness = 4;  // DXCX: 3 细, 4 中, 5 粗, 6 特粗
    int rheostatMarkMode = 1;  // BZQBS: 0 no letters, 1 P only, 2 P, A, B, C, D
    int showPoweredClock = 1;  // HSPSZ
    int largePanel = 0;  // XSDMB
    QString partLabelVisibility = kLabelsAll;  // XSYJBQ
    int manualZeroing = 0;  // SDTL
    int arrowType = 0;  // SWJLX
    int arrowHeadLength = 15;  // SWJRC, 10..30
    int arrowShaftWidth = 3;  // SWJBC, 1..floor(head / 2) - 3
    int italicResistorLetter = 1;  // RZQX
    int dialReadingShown = 1;  // BPDZ: enlarged dials print the reading under the scale
    int fireEffect = 1;  // DLHY: a shorted source shows fire
    int burntLampLook = 1;  // SDPS: a burnt lamp shows a broken bulb
    int dialMeterNameShown = 1;  // BPXSM: enlarged dials show the meter's name
    // Hand-drawing board.
    int boardNamesInCircle = 1;  // XSDBDJ
    int boardShowPolarity = 1;  // XSZFJ
    int boardShowNames = 1;  // XSSHM
    int boardShowSliderMark = 0;  // XSPBS
    int boardArrowType = 0;  // SHJLX
    int boardArrowHead = 15;  // SHJRC
    int boardArrowShaft = 3;  // SHJBC
    // Not one of the 21: the file pass phrase, empty for the built-in one.
    QString passPhrase;
};

struct SettingDefinition {
    QString key;
    QString defaultText;
    bool board;  // read by the board window
    void (*apply)(SettingsValues&, const QString& text);  // text -> value
    QString (*text)(const SettingsValues&);  // value -> text to store
};

// The 21 settings, main window's 14 first.
const QList<SettingDefinition>& settingDefinitions();
const SettingDefinition* findSetting(const QString& key);

inline const QString kPassPhraseKey = QStringLiteral("WJMY");

// Reads every setting (missing ones give their defaults) and the pass phrase.
void readAllSettings(const SettingsStore& store, SettingsValues& values);
// Stores the current value of one setting; false when the store could not write it.
bool storeSetting(SettingsStore& store, const SettingsValues& values, const QString& key);

// The numeric value of a setting text the way the stored texts were always read: the
// leading number, truncated toward zero; 0 when there is none.
int settingNumber(const QString& text);

}  // namespace qm

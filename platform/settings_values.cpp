/*
 * Turns stored setting texts into the values in SettingsValues and back, through one table whose
 * entries each name a key, a default text and a pair of converters. readAllSettings walks the
 * table in order, reading each key with its default and applying the text, so a converter may rely
 * on an entry applied before it (an arrow shaft uses the head already read). storeSetting finds
 * one key's entry and writes the text its converter makes. The pass phrase stays outside the table
 * and is read and written as it stands. Numbers in texts go through settingNumber and are then
 * clamped to the ranges the setters allow.
 */
#include "platform/settings_values.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/settings_store.h"

namespace qm {

namespace {

// The two texts an on/off setting is stored as; isOn treats any text other than kOn as off, so a
// damaged value reads as 0.
const QString kOn = QStringLiteral("Z");
const QString kOff = QStringLiteral("J");

QString onOff(int v) { return v ? kOn : kOff; }
// For the board's flags, on is stored as kOn and off as an empty text, and nonEmpty reads any
// non-empty text back as on.
QString onEmpty(int v) { return v ? kOn : QString(); }
int isOn(const QString& t) { return t == kOn ? 1 : 0; }
int nonEmpty(const QString& t) { return t.isEmpty() ? 0 : 1; }

// Member pointers keep the table to one line per setting.
template <int SettingsValues::*M>
void applyOnOff(SettingsValues& v, const QString& t)
{
    v.*M = isOn(t);
}
template <int SettingsValues::*M>
QString textOnOff(const SettingsValues& v)
{
    return onOff(v.*M);
}
template <int SettingsValues::*M>
void applyNonEmpty(SettingsValues& v, const QString& t)
{
    v.*M = nonEmpty(t);
}
template <int SettingsValues::*M>
QString textOnEmpty(const SettingsValues& v)
{
    return onEmpty(v.*M);
}
template <int SettingsValues::*M>
QString textNumber(const SettingsValues& v)
{
    return QString::number(v.*M);
}

void applyWireThickness(SettingsValues& v, const QString& t)
{
    // Unknown or empty text gives the middle thickness 4, which wireThicknessText stores as an
    // empty text; "C" reads as 5 and is written back as "C".
    v.wireThickness = t == QLatin1String("X") ? 3 : t == QLatin1String("C") ? 5 : t == QLatin1String("T") ? 6 : 4;
}
QString wireThicknessText(const SettingsValues& v)
{
    switch (v.wireThickness) {
    case 3:
        return QStringLiteral("X");
    case 5:
        return QStringLiteral("C");
    case 6:
        return QStringLiteral("T");
    default:
        return QString();
    }
}
void applyRheostatMarks(SettingsValues& v, const QString& t)
{
    // Out-of-range numbers are pulled in: "7" gives 2, "-1" gives 0, and a text with no leading
    // number gives 0.
    v.rheostatMarkMode = std::clamp(settingNumber(t), 0, 2);
}
// The panel flag is stored inverted: an empty text means the large panel and the small one is
// stored as "1", so the default "1" gives largePanel 0.
void applyPanel(SettingsValues& v, const QString& t) { v.largePanel = t.isEmpty() ? 1 : 0; }
QString panelText(const SettingsValues& v) { return v.largePanel ? QString() : QStringLiteral("1"); }
// The text is kept without a check, so any stored text reaches the values, not only the three
// kLabels texts.
void applyLabels(SettingsValues& v, const QString& t) { v.partLabelVisibility = t; }
QString labelsText(const SettingsValues& v) { return v.partLabelVisibility; }
// A damaged store must not give arrows the setters could never make, on the canvas or the board.
template <int SettingsValues::*Type>
void applyArrowType(SettingsValues& v, const QString& t)
{
    v.*Type = std::clamp(settingNumber(t), 0, 1);
}
template <int SettingsValues::*Head>
void applyArrowHead(SettingsValues& v, const QString& t)
{
    v.*Head = std::clamp(settingNumber(t), 10, 30);
}
// Read after its head length, which the table's order sees to.
template <int SettingsValues::*Shaft, int SettingsValues::*Head>
void applyArrowShaft(SettingsValues& v, const QString& t)
{
    // The upper bound comes from the head length already applied: head 15 allows 1..4 (15 / 2 = 7,
    // minus 3), and head 10, the smallest applyArrowHead lets through, allows 1..2, so the bound
    // never falls below the lower one.
    v.*Shaft = std::clamp(settingNumber(t), 1, v.*Head / 2 - 3);
}
// Only the exact text "QX" sets the letter italic; since the default text is "QX", a missing key
// gives 1.
void applyItalicR(SettingsValues& v, const QString& t) { v.italicResistorLetter = t == QLatin1String("QX") ? 1 : 0; }
QString italicRText(const SettingsValues& v) { return v.italicResistorLetter ? QStringLiteral("QX") : QString(); }

}  // namespace

// A missing key's default text goes through the same apply function, so the defaults follow the
// converters: DXCX's empty default gives 4. Each arrow head entry must stay ahead of its shaft
// entry.
const QList<SettingDefinition>& settingDefinitions()
{
    // clang-format off
    static const QList<SettingDefinition> table = {
        {"DXCX", "", false, applyWireThickness, wireThicknessText},
        {"BZQBS", "1", false, applyRheostatMarks, textNumber<&SettingsValues::rheostatMarkMode>},
        {"HSPSZ", "Z", false, applyOnOff<&SettingsValues::showPoweredClock>, textOnOff<&SettingsValues::showPoweredClock>},
        {"XSDMB", "1", false, applyPanel, panelText},
        {"XSYJBQ", kLabelsAll, false, applyLabels, labelsText},
        {"SDTL", "J", false, applyOnOff<&SettingsValues::manualZeroing>, textOnOff<&SettingsValues::manualZeroing>},
        {"SWJLX", "0", false, applyArrowType<&SettingsValues::arrowType>, textNumber<&SettingsValues::arrowType>},
        {"SWJRC", "15", false, applyArrowHead<&SettingsValues::arrowHeadLength>, textNumber<&SettingsValues::arrowHeadLength>},
        {"SWJBC", "3", false,
         applyArrowShaft<&SettingsValues::arrowShaftWidth, &SettingsValues::arrowHeadLength>, textNumber<&SettingsValues::arrowShaftWidth>},
        {"RZQX", "QX", false, applyItalicR, italicRText},
        {"BPDZ", "Z", false, applyOnOff<&SettingsValues::dialReadingShown>, textOnOff<&SettingsValues::dialReadingShown>},
        {"DLHY", "Z", false, applyOnOff<&SettingsValues::fireEffect>, textOnOff<&SettingsValues::fireEffect>},
        {"SDPS", "Z", false, applyOnOff<&SettingsValues::burntLampLook>, textOnOff<&SettingsValues::burntLampLook>},
        {"BPXSM", "Z", false, applyOnOff<&SettingsValues::dialMeterNameShown>,
         textOnOff<&SettingsValues::dialMeterNameShown>},
        {"XSDBDJ", "Z", true, applyNonEmpty<&SettingsValues::boardNamesInCircle>,
         textOnEmpty<&SettingsValues::boardNamesInCircle>},
        {"XSZFJ", "Z", true, applyNonEmpty<&SettingsValues::boardShowPolarity>,
         textOnEmpty<&SettingsValues::boardShowPolarity>},
        {"XSSHM", "Z", true, applyNonEmpty<&SettingsValues::boardShowNames>, textOnEmpty<&SettingsValues::boardShowNames>},
        {"XSPBS", "", true, applyNonEmpty<&SettingsValues::boardShowSliderMark>,
         textOnEmpty<&SettingsValues::boardShowSliderMark>},
        {"SHJLX", "0", true, applyArrowType<&SettingsValues::boardArrowType>, textNumber<&SettingsValues::boardArrowType>},
        {"SHJRC", "15", true, applyArrowHead<&SettingsValues::boardArrowHead>, textNumber<&SettingsValues::boardArrowHead>},
        {"SHJBC", "3", true,
         applyArrowShaft<&SettingsValues::boardArrowShaft, &SettingsValues::boardArrowHead>, textNumber<&SettingsValues::boardArrowShaft>},
    };
    // clang-format on
    return table;
}

// Searches the table in order and returns the first entry whose key matches exactly, or nullptr
// for a key the table lacks.
const SettingDefinition* findSetting(const QString& key)
{
    for (const SettingDefinition& d : settingDefinitions())
        if (d.key == key)
            return &d;
    return nullptr;
}

void readAllSettings(const SettingsStore& store, SettingsValues& values)
{
    for (const SettingDefinition& d : settingDefinitions())
        d.apply(values, store.read(d.key, d.defaultText));
    // There is no default, so a missing pass phrase reads as an empty text.
    values.passPhrase = store.read(kPassPhraseKey);
}

bool storeSetting(SettingsStore& store, const SettingsValues& values, const QString& key)
{
    // Checked before the table lookup, since the pass phrase key has no table entry.
    if (key == kPassPhraseKey)
        return store.write(key, values.passPhrase);
    const SettingDefinition* d = findSetting(key);
    // An unknown key returns false without writing, the same answer as a failed write.
    return d && store.write(key, d->text(values));
}

int settingNumber(const QString& text)
{
    // Matches an optional sign, digits with an optional point or a point followed by digits, and
    // an optional exponent, at the start after white space; whatever follows is ignored.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return 0;
    // Truncates toward zero: " -2.9x" gives -2 and "1e3" gives 1000.
    const double v = std::trunc(m.captured(0).trimmed().toDouble());
    // An exponent too large for a double, as in "1e999", converts to infinity, which gives 0 here.
    if (!std::isfinite(v))
        return 0;
    // The value is clamped before the cast, since casting a double beyond the int range is
    // undefined; "1e12" gives the largest int.
    return static_cast<int>(
        std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace qm

// What the part page of the settings panel shows for one part: captions, texts, which boxes
// may be pressed, the help text and the state picture. Computed from the record alone, so
// both panel sets are written from the one result.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/records.h"

namespace qm {

// The seven boxes of the part page, top to bottom.
enum class PanelBox { Name, Category, Voltage, Resistance, Contact, RatedVoltage, RatedCurrent };
inline constexpr int kPanelBoxCount = 7;
// The five value rows with a caption of their own: Voltage … RatedCurrent.
inline constexpr int kFirstValueBox = int(PanelBox::Voltage);

inline const QString kHiddenValueText = QStringLiteral("未知");
inline const QString kIdealAmmeterText = QStringLiteral("≈0");
inline const QString kIdealVoltmeterText = QStringLiteral("∞");

// The default captions of the five value rows.
const std::array<QString, 5>& defaultValueCaptions();

struct PanelContent {
    // Caption of each value row (index = box − kFirstValueBox).
    std::array<QString, 5> captions;
    // Text of each box; nullopt leaves the box's text as it was (an unknown colour or metal).
    std::array<std::optional<QString>, kPanelBoxCount> texts;
    std::array<bool, kPanelBoxCount> enabled{};
    bool resistanceRed = false;
    bool stepsVisible = false;  // the rheostat's − and + labels
    bool valuesShown = true;  // the state picture: √ shown (or nothing to hide), ? hidden
    QStringList help;  // lines of the help text

    bool isEnabled(PanelBox b) const { return enabled[int(b)]; }
    const std::optional<QString>& text(PanelBox b) const { return texts[int(b)]; }
};

// A real as the panel shows it ("%.13g").
QString panelReal(double value);

// An empty page: every box empty, the default captions, no help.
PanelContent emptyPanelContent();

// The page for a part of the experiment. hasTemperatureLamp closes a normal lamp's category
// box; wired is isComponentWired for the part's id.
PanelContent panelContentOf(const Component& part, int hasTemperatureLamp, int wired);

// True for the kinds whose values can be hidden from the pupil.
bool honoursValueHidden(const QString& kind);

// The help a dual-range meter gets once its positive terminal has lost its wire.
const QStringList& unwiredDualAmmeterHelp();
const QStringList& unwiredDualVoltmeterHelp();

// The help of a board part's kind (the board's usage hint follows it), or nullopt when the
// help label keeps its text; and the category the board's part box shows.
std::optional<QString> boardPartHelpLead(const QString& kind);
QString boardPartCategory(const QString& kind);

inline const QString kStatePictureHint = QStringLiteral(
    "√图标代表元件可隐藏参数处于显示状态，双击可切换成？图标。\r\n"
    "？图标代表元件可隐藏参数处于隐藏状态，双击可切换成√图标。");

}  // namespace qm

// The symbol pictures of the simplified circuit diagram: 34 x 24 px, black on white, each with
// its leads at mid-height (row 12) reaching the picture's left and right edges, centred on
// column 17, so that a picture drawn at (centre - (17, 12)) meets the drawer's leads. Three-ended
// parts reach the top (or bottom) edge at column 17 where their middle lead comes in.
#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace qm {

inline constexpr int kDiagramSymbolWidth = 34;
inline constexpr int kDiagramSymbolHeight = 24;

enum class DiagramSymbol {
    None,
    // two-terminal parts
    CellPositiveLeft,
    CellPositiveRight,
    SwitchOpen,
    SwitchClosed,
    Lamp,
    Bell,
    Resistor,
    VariableResistor,
    Motor,
    LedRight,
    LedLeft,
    DiodeRight,
    DiodeLeft,
    GalvanometerPlusLeft,
    GalvanometerPlusRight,
    GalvanometerPlain,
    AmmeterPlusLeft,
    AmmeterPlusRight,
    AmmeterPlain,
    VoltmeterPlusLeft,
    VoltmeterPlusRight,
    VoltmeterPlain,
    OhmmeterPlusLeft,
    OhmmeterPlusRight,
    OffMeterPlusLeft,
    OffMeterPlusRight,
    // double-throw switches: T pivot in the middle, S pivot on a lead
    TUpNeutral,
    TUpLeft,
    TUpRight,
    TDownNeutral,
    TDownLeft,
    TDownRight,
    TAllNeutral,
    TAllLeft,
    TAllRight,
    TJoinLeftNeutral,
    TJoinLeftLeft,
    TJoinLeftRight,
    TJoinRightNeutral,
    TJoinRightLeft,
    TJoinRightRight,
    SBothLeftNeutral,
    SBothLeftThrown,
    SBothRightNeutral,
    SBothRightThrown,
    SLowLeftNeutral,
    SLowLeftUp,
    SLowLeftDown,
    SLowRightNeutral,
    SLowRightUp,
    SLowRightDown,
    TTopNeutral,
    TTopRight,
    // rheostats
    RheostatSliderUp,
    RheostatSliderDown,
    RheostatAll,
    RheostatJoinLeft,
    RheostatJoinRight,
    RheostatVerticalRight,
    RheostatVerticalLeft,
    RheostatOutLeft,
    RheostatOutRight,
    Count
};

inline constexpr int kDiagramSymbolCount = static_cast<int>(DiagramSymbol::Count);

// A short name for tests and contact sheets ("lamp", "t-up-left").
QString diagramSymbolName(DiagramSymbol symbol);

// Renders one picture from the art (white background, 24-bit).
QImage renderDiagramSymbol(DiagramSymbol symbol);

// The pictures of an open diagram window: loaded when it is created, released when it closes.
class DiagramSymbolPictures {
public:
    void load();
    void release();
    bool isLoaded() const { return loaded_; }
    // An empty image for None, or while the pictures are not loaded.
    const QImage& picture(DiagramSymbol symbol) const;

private:
    std::array<QImage, kDiagramSymbolCount> pictures_;
    QImage empty_;
    bool loaded_ = false;
};

}  // namespace qm

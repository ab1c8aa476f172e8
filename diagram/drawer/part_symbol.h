// A real part of the simplified diagram: its symbol picture centred on its lead line and its
// label above it.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

#include "diagram/drawer/diagram_symbols.h"
#include "model/records.h"

namespace qm {

class DiagramContext;

// A label's top-left corner stands this many pixels above its symbol's centre; the letters of an
// 11-pt label begin 4 px lower, so a line over the label keeps above that.
constexpr int kLabelRise = 26;
constexpr int kLabelInkRise = kLabelRise - 4;

// What drawPartSymbol draws for a part: the picture (None for no picture) and, when hasLabel,
// the label text at labelAt (its top-left corner).
struct PartSymbolChoice {
    DiagramSymbol symbol = DiagramSymbol::None;
    bool hasLabel = false;
    QString label;
    int labelIsAscii = 0;
    QPoint labelAt;
    // The x of a lead that comes down just right of the label: a label that would reach it is
    // drawn further left, ending short of it.
    std::optional<int> labelEndsBefore;
};

// Chooses picture and label for the part entered by terminal, its symbol centred at (x, y). With
// the top edge of the part's box given, the label's letters, as their font sets them, keep below
// it, where a box squeezed under the label's height would have them cross a wire along that edge,
// but never come down onto the symbol's own pixels.
PartSymbolChoice choosePartSymbol(const DiagramContext& context, const QString& terminal, int x, int y,
                                  int middleLeadDown, const QString& side, const QList<Component>& workingParts,
                                  std::optional<int> boxTop = std::nullopt);

// Sets pen and text black and the font "Arial" (11 pt for an ASCII label, else 9), writes the
// label and draws the picture with its top-left corner at (x - 17, y - 12).
void drawPartSymbol(DiagramContext& context, const QString& terminal, int x, int y, int middleLeadDown,
                    const QString& side, const QList<Component>& workingParts,
                    std::optional<int> boxTop = std::nullopt);

}  // namespace qm

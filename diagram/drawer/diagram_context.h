// What one drawing of the simplified diagram reads besides the drawer's arguments: the canvas,
// the symbol pictures, how each three-terminal part is wired, and the settings that choose
// pictures. The driver fills one for each run and hands it to every drawer call.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

#include "model/records.h"
#include "platform/canvas.h"

namespace qm {

class DiagramSymbolPictures;

inline constexpr int kDiagramBlack = 0x000000;
inline constexpr int kDiagramGrey = 0xC0C0C0;  // the numbered marks of free branches

// The settings that choose pictures: another drawing of the same diagram takes them whole.
struct DiagramSettings {
    int diagramSource = 1;  // 1 the experiment, 2 the board
    int powerSide = 0;  // 0: the source's positive pole on the left, 1: on the right
    int boardShowPolarity = 1;  // 0: board meters drawn without their "+"
    int italicResistorLetter = 1;  // labels "R" in italic
    int multimeterSelector = 0;  // the experiment's multimeter selector 1-20; 0 without one
};

class DiagramContext : public DiagramSettings {
public:
    DiagramContext(Canvas& canvas, const DiagramSymbolPictures& pictures,
                   const QList<ThreeTerminalUse>& threeTerminalTable)
        : canvas(canvas), pictures(pictures), threeTerminalTable(threeTerminalTable)
    {
        // Templates draw lines toward the lead ends and corners they meet: the meeting pixel
        // must be drawn, or every such joint shows a one-pixel break.
        canvas.setLastPixelDrawn(true);
    }

    Canvas& canvas;
    const DiagramSymbolPictures& pictures;
    const QList<ThreeTerminalUse>& threeTerminalTable;

    DiagramSettings& settings() { return *this; }
    const DiagramSettings& settings() const { return *this; }

    // Virtual parts the drawer had no template for (or nested deeper than the table allows):
    // their places stayed blank, so the picture must not be shown as the circuit.
    int undrawnParts = 0;

    // The numbers the drawer writes at free-branch marks, in writing order: where each is written
    // instead of where its mark puts it (none past the list's end), and, when keepNumbers is set,
    // where each went and the box its ink covers.
    struct WrittenNumber {
        QPoint at;
        QRect ink;
    };
    QList<QPoint> numberPlaces;
    bool keepNumbers = false;
    QList<WrittenNumber> writtenNumbers;
    int numbersWritten = 0;

    // Told of every part the drawer enters, real ones with an empty code: the checks of the
    // drawing count by it which ways each template has been entered.
    std::function<void(const QString& kindCode, const QString& terminal, int middleLeadDown, const QString& side,
                       int depth)>
        partEntered;

    // The canvas sets a pen's width and colour together; the diagram changes them one at a time.
    void setPenWidth(int width)
    {
        penWidth_ = width;
        canvas.setPen(PenStyle::Solid, penWidth_, penColour_);
    }
    void setPenColour(int colour)
    {
        penColour_ = colour;
        canvas.setPen(PenStyle::Solid, penWidth_, penColour_);
    }
    int penWidth() const { return penWidth_; }
    int penColour() const { return penColour_; }

    // The first record of the table for the part, or null.
    const ThreeTerminalUse* threeTerminalUse(const QString& partName) const
    {
        for (const ThreeTerminalUse& use : threeTerminalTable)
            if (use.name == partName)
                return &use;
        return nullptr;
    }

private:
    int penWidth_ = 0;
    int penColour_ = kDiagramBlack;
};

}  // namespace qm

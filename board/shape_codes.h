// Shape codes of the board's symbols: which picture, orientation, switch state and terminal
// sides a code stands for, and what a code becomes when its symbol is mirrored or turned.
// Codes 1-58 are stored symbols; 59-64 are the letterless motor and meter circles, pictures only.
#pragma once

#include <initializer_list>

#include <QString>

#include "model/components.h"  // stateOfShapeCode

namespace qm {

struct BoardDocument;
struct Component;

inline constexpr int kShapeCodeCount = 64;
inline constexpr int kFirstPictureOnlyCode = 59;

// The terminal texts on a symbol's four side nodes; empty where the side has no terminal.
struct SideTerminals {
    QString left;
    QString right;
    QString top;
    QString bottom;

    friend bool operator==(const SideTerminals&, const SideTerminals&) = default;
};

// The marks ("∧", "∨", "左∧", "右∧", "右∨") on the four sides for a code; empty for none.
SideTerminals sideTerminalMarks(int code);
// The symbol's id followed by each side's mark.
SideTerminals sideTerminalNames(const Component& part);
// The same for the part at a 1-based index of boardParts; all empty for an index out of range.
SideTerminals sideTerminalNames(const BoardDocument& board, int index);

// The four transforms; 0 for a code outside 1-64.
int shapeCodeFlippedLeftRight(int code);
int shapeCodeFlippedVertically(int code);
int shapeCodeTurnedClockwise(int code);
int shapeCodeTurnedCounterClockwise(int code);

// The parts-box category of a code ("电源" … "二极管"); empty for 59-64 and outside 1-64.
QString shapeCodeCategory(int code);

// 1 when code is one of codes.
inline bool codeIn(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// Rheostat codes (29-32 and the wiring variants 51-58), meters (35-46), motor and meters (33-46).
bool isRheostatCode(int code);
bool isMeterCode(int code);
bool isCircleCode(int code);

}  // namespace qm

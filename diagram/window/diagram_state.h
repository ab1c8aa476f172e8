// What the program keeps of the simplified diagram between runs of the driver: which source it
// shows, how the source row is turned, whether the window is open, the last drawn picture and the
// tables the drawer reads. Owned by the application and handed to the window by reference.
#pragma once

#include <QImage>

#include "diagram/classification.h"
#include "diagram/drawer/diagram_symbols.h"

namespace qm {

struct DiagramState {
    int diagramSource = 0;  // 1 the experiment, 2 the board
    int powerSide = 0;  // 0: the source's positive pole on the left, 1: on the right
    int diagramWindowOpen = 0;  // 1 while the window shows a drawn diagram
    QImage diagramPicture;  // the canvas as last drawn; null while there is none
    int diagramWasMinimised = 0;
    int diagramUnitWidth = 96;  // pixels per grid unit
    int diagramUnitHeight = 56;
    ThreeTerminalTable threeTerminalTable;  // rebuilt by every run, read by the drawer
    DiagramSymbolPictures diagramSymbolPictures;  // loaded while the window is open
};

}  // namespace qm

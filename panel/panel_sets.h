// The settings panel's controls in their two sizes: one tab set per size with a page each for
// the part, the notes and the arrows, every control named and placed as the main window shows it.
#pragma once

#include <QList>
#include <QRect>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace qm {

class Spinner;

// One set as the main window lays it out and wires it: the pieces that follow the window's
// height, the colour strips it gives their picture, and the arrow page's head steppers.
struct PanelSet {
    QTabWidget* tabs = nullptr;  // named 实物选择夹小 or 实物选择夹大
    std::array<QGroupBox*, 3> pageGroups{};  // the part, note and arrow pages' group boxes
    std::array<QLabel*, 3> colourStrips{};  // at the foot of each page, in the same order
    QWidget* partHelp = nullptr;  // the part page's help text
    Spinner* arrowTypeSpinner = nullptr;
    Spinner* arrowHeadSpinner = nullptr;
    QLineEdit* arrowHeadEdit = nullptr;
    QLineEdit* arrowShaftEdit = nullptr;
    // The part page's group box and captions: a mouse move over them drops what the experiment
    // canvas holds pending.
    QList<QWidget*> hoverResetControls;
    // The part page's resistance caption: a right release over it drops the same.
    QWidget* resistanceCaption = nullptr;
};

PanelSet makePanelSet(QRect geometry, bool large, QWidget* parent);

}  // namespace qm

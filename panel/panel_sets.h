// The settings panel's controls in their two sizes: one tab set per size with a page each for
// the part, the notes and the arrows, every control named and placed as the main window shows it.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace qm {

// A set is named 实物选择夹小 or 实物选择夹大.
QTabWidget* makePanelSet(QRect geometry, bool large, QWidget* parent);
// The part page's group box and captions of both sets under root: a mouse move over them drops
// what the experiment canvas holds pending.
QList<QWidget*> panelHoverResetControls(QWidget* root);
// The group boxes of a set's three pages, by name.
QStringList panelPageGroups(bool large);

}  // namespace qm

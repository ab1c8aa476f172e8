// The settings panel's controls in their two sizes: one tab set per size with a page each for
// the part, the notes and the arrows, every control named and placed as the main window shows it.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace qm {

QTabWidget* makePanelSet(const QString& name, QRect geometry, bool large, QWidget* parent);
// The group boxes of a set's three pages, by name.
QStringList panelPageGroups(bool large);

}  // namespace qm

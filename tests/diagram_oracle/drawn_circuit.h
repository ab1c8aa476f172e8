// The circuit a diagram drawing shows, read back from the calls of a recording canvas: black
// one-pixel lines, junction dots, symbol pictures (named by the label drawn just before them) and
// the numbered marks of free branches with the rings of their list. What touches joins: lines
// that meet end to end, at a corner or in a T, a line at a picture's lead end, a mark on a line;
// two lines that cross through each other join only at a dot. Near misses (ends within a few
// pixels that do not touch, parallel wires a few pixels apart that do not join), pictures that
// lines or other pictures run into and texts a line runs through are faults of their own, for they
// read wrongly whatever the netlist says.
#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace qm::oracle {

// One contact of a drawn part: 0 its left lead end, 1 its right one, 2 its middle lead's.
struct Contact {
    int picture = 0;
    int which = 0;
};

struct DrawnPicture {
    QString part;  // the part id its label names ("电源1" for the unlabelled source)
    QRect box;  // 34 x 24
    QPoint centre() const { return {box.left() + 17, box.top() + 12}; }
};

struct DrawnCircuit {
    QList<DrawnPicture> pictures;
    // Connected groups of contacts, each contact once; a contact no line reaches is alone.
    QList<QList<Contact>> groups;
    QStringList faults;  // gaps, overlaps, texts on lines, marks on no line, pictures of unknown parts
    int groupOf(const Contact& c) const;
};

// labels: label text -> part id. threeTerminal: the parts drawn with a middle lead.
DrawnCircuit readDrawnCircuit(const QStringList& calls, const QHash<QString, QString>& labels,
                              const QStringList& threeTerminal);

}  // namespace qm::oracle

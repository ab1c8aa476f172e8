// The two documents the program edits: the experiment and the hand-drawing board.
#pragma once

#include "model/records.h"
#include "model/undo_history.h"

namespace qm {

inline constexpr int kExperimentKindSlots = 18;
inline constexpr int kBoardKindSlots = 15;

// 1-based lists: an index of 0 means none. at1() and valid1() take 1-based indices.
template <typename T>
struct OneBasedList : QList<T> {
    using QList<T>::QList;
    T& at1(int index) { return (*this)[index - 1]; }
    const T& at1(int index) const { return QList<T>::at(index - 1); }
    bool valid1(int index) const { return index >= 1 && index <= this->size(); }
};

struct ExperimentDocument {
    OneBasedList<Component> componentList;
    OneBasedList<Wire> wireList;
    OneBasedList<Annotation> annotationList;
    OneBasedList<Arrow> arrowList;
    QList<int> kindCounters = QList<int>(kExperimentKindSlots, 0);  // slot s at [s - 1]
    int selectedComponent = 0;
    int multimeterIndex = 0;
    int hasTemperatureLamp = 0;
    UndoHistory experimentUndoStack;

    int& kindCounter(int slot) { return kindCounters[slot - 1]; }
    int kindCounter(int slot) const { return kindCounters.at(slot - 1); }
};

struct BoardDocument {
    OneBasedList<Component> boardParts;
    OneBasedList<Wire> boardWires;
    OneBasedList<JunctionNode> boardJunctions;
    OneBasedList<Annotation> boardAnnotations;
    OneBasedList<Arrow> boardArrows;
    Wire boardPendingWire;
    QList<int> boardKindCounters = QList<int>(kBoardKindSlots, 0);  // slot s at [s - 1]
    int boardHighestWireNumber = 0;
    int boardSelectedPart = 0;
    UndoHistory boardUndoStack;

    int& boardKindCounter(int slot) { return boardKindCounters[slot - 1]; }
    int boardKindCounter(int slot) const { return boardKindCounters.at(slot - 1); }
};

}  // namespace qm

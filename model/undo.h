// Undo snapshots of the two editors, and clearing a document at the model level (the
// windows, panels and sounds that a clear also resets belong to the UI layers).
#pragma once

#include "model/document.h"

namespace qm {

namespace snapshot_key {
inline const QString Text = QStringLiteral("操作文本");  // the document text
inline const QString SelectedComponent = QStringLiteral("当前元件号");  // experiment: selectedComponent
inline const QString BoardSelectedPart = QStringLiteral("当前手绘元件号");  // board: boardSelectedPart
}  // namespace snapshot_key

Snapshot experimentSnapshot(const ExperimentDocument& doc);
Snapshot boardSnapshot(const BoardDocument& doc);
void pushExperimentSnapshot(ExperimentDocument& doc);
void pushBoardSnapshot(BoardDocument& doc);

// Whether an edit is due an undo snapshot: what it touched reads differently after it than
// before. Reals differ only beyond 1e-7, so a number entered again in another spelling is no
// edit; a gesture compares the offset it ended at with none.
bool snapshotDue(double before, double after);
template <typename T>
bool snapshotDue(const T& before, const T& after)
{
    return before != after;
}

// Empties the records and resets counters, selection and flags; the undo stack stays.
void clearExperimentModel(ExperimentDocument& doc);
// Also empties the pending wire's points and gives back the wire numbers.
void clearBoardModel(BoardDocument& doc);

// Clears the document, then parses the snapshot's text into it and takes its selection
// (0 when it names no part of the restored lists). A snapshot whose text does not parse
// leaves the document empty and returns false. The undo stack is not touched.
bool restoreExperimentSnapshot(const Snapshot& snapshot, ExperimentDocument& doc);
bool restoreBoardSnapshot(const Snapshot& snapshot, BoardDocument& doc);

// One step back: clears the document, drops the top entry (the present state) and
// restores the entry below it, if any; with none left the document stays empty.
// Returns true when an entry was restored.
bool undoExperiment(ExperimentDocument& doc);
bool undoBoard(BoardDocument& doc);

}  // namespace qm

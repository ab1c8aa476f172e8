// Undo snapshots of the two editors, and clearing a document at the model level (the
// windows, panels and sounds that a clear also resets belong to the UI layers).
#pragma once

#include "model/document.h"

namespace qm {

Snapshot experimentSnapshot(const ExperimentDocument& doc);
Snapshot boardSnapshot(const BoardDocument& doc);
void pushExperimentSnapshot(ExperimentDocument& doc);
void pushBoardSnapshot(BoardDocument& doc);
// Empties the history and pushes the document as it was opened, the floor stepping back stops at.
void startExperimentHistory(ExperimentDocument& doc);
void startBoardHistory(BoardDocument& doc);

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

// Parses the snapshot's text into a fresh document first and only then puts it in place of
// the document, with its selection (0 when it names no part of the restored lists); the undo
// stack stays. A snapshot whose text does not parse leaves the document as it was and returns
// false.
bool restoreExperimentSnapshot(const Snapshot& snapshot, ExperimentDocument& doc);
bool restoreBoardSnapshot(const Snapshot& snapshot, BoardDocument& doc);

enum class UndoResult {
    Restored,  // the entry below the top is the document now
    Emptied,  // there was none below: the document is empty, as after undoing a first change
    Unreadable,  // the entry below did not parse: the document is as it was, that entry is dropped
    AtFloor,  // the top is the history's floor: the document and the history are as they were
};

// One step back, read apart before anything changes: the entry below the top (the present
// state) is parsed into `earlier`, a fresh document, and only then is the top dropped. With no
// entry below, a top that is the history's floor (the opened work, or the oldest step kept) stays
// and nothing changes; any other top is dropped and `earlier` stays empty. When the entry below
// does not parse, it is dropped and nothing else changes, so the next step goes further back. The
// caller puts `earlier` in place with replaceKeepingHistory once its views let go of the present.
UndoResult stepBack(ExperimentDocument& doc, ExperimentDocument& earlier);
UndoResult stepBack(BoardDocument& doc, BoardDocument& earlier);

// The document becomes `other`; the undo stack stays.
void replaceKeepingHistory(ExperimentDocument& doc, ExperimentDocument&& other);
void replaceKeepingHistory(BoardDocument& doc, BoardDocument&& other);

// Both at once, for a caller with no views of the document.
UndoResult undoExperiment(ExperimentDocument& doc);
UndoResult undoBoard(BoardDocument& doc);

}  // namespace qm

/*
 * Takes undo snapshots of the experiment and board documents as their serialised text plus the
 * current selection, and pushes them onto each document's own UndoHistory. Restoring and stepping
 * back always parse a snapshot into a fresh document before anything in place changes, so a text
 * that does not parse leaves the document as it was. replaceWith is the one path by which a
 * document is overwritten, and it carries the undo stack across the assignment. undo joins
 * stepBackIn with that replacement for callers that hold no views of the document.
 */
#include "model/undo.h"

#include <cmath>

#include "model/document_text.h"

namespace qm {

Snapshot experimentSnapshot(const ExperimentDocument& doc)
{
    Snapshot s;
    // The text carries every record; only the selection is kept beside it, because on restore it
    // is checked against the lists parsed from that text.
    s.insert(snapshot_key::Text, experimentDocumentText(doc));
    s.insert(snapshot_key::SelectedComponent, doc.selectedComponent);
    return s;
}

Snapshot boardSnapshot(const BoardDocument& doc)
{
    Snapshot s;
    s.insert(snapshot_key::Text, boardDocumentText(doc));
    s.insert(snapshot_key::BoardSelectedPart, doc.boardSelectedPart);
    return s;
}

void pushExperimentSnapshot(ExperimentDocument& doc) { doc.experimentUndoStack.push(experimentSnapshot(doc)); }

void pushBoardSnapshot(BoardDocument& doc) { doc.boardUndoStack.push(boardSnapshot(doc)); }

void startExperimentHistory(ExperimentDocument& doc) { doc.experimentUndoStack.startAt(experimentSnapshot(doc)); }

void startBoardHistory(BoardDocument& doc) { doc.boardUndoStack.startAt(boardSnapshot(doc)); }

bool snapshotDue(double before, double after) { return std::fabs(after - before) > 1e-7; }

void clearExperimentModel(ExperimentDocument& doc)
{
    doc.componentList.clear();
    doc.wireList.clear();
    doc.annotationList.clear();
    doc.arrowList.clear();
    // fill with a size also resizes, so the counters end as exactly kExperimentKindSlots zeros,
    // whatever length they had before.
    doc.kindCounters.fill(0, kExperimentKindSlots);
    doc.selectedComponent = 0;
    doc.multimeterIndex = 0;
    doc.hasTemperatureLamp = 0;
}

void clearBoardModel(BoardDocument& doc)
{
    doc.boardParts.clear();
    doc.boardWires.clear();
    doc.boardJunctions.clear();
    doc.boardAnnotations.clear();
    doc.boardArrows.clear();
    doc.boardPendingWire.points.clear();
    doc.boardKindCounters.fill(0, kBoardKindSlots);
    doc.boardHighestWireNumber = 0;
    doc.boardSelectedPart = 0;
}

namespace {

// The stored selection when it names a part of the list, else none.
int selectionIn(const Snapshot& snapshot, const QString& key, qsizetype listSize)
{
    bool ok = false;
    // Selections are 1-based and 0 means none. A missing or non-numeric value fails the
    // conversion, and with 3 parts only 1 to 3 survive; 0 or 4 become 0.
    const int index = snapshot.value(key).toInt(&ok);
    return ok && index >= 1 && index <= listSize ? index : 0;
}

// Parses into a fresh document; false leaves `fresh` to be thrown away.
bool readSnapshot(const Snapshot& snapshot, ExperimentDocument& fresh)
{
    if (!parseDocument(snapshot.value(snapshot_key::Text).toString(), fresh))
        return false;
    // The selection can only be checked after parsing, because its valid range is the size of the
    // list that was just restored.
    fresh.selectedComponent = selectionIn(snapshot, snapshot_key::SelectedComponent, fresh.componentList.size());
    return true;
}

bool readSnapshot(const Snapshot& snapshot, BoardDocument& fresh)
{
    if (!parseDocument(snapshot.value(snapshot_key::Text).toString(), fresh))
        return false;
    fresh.boardSelectedPart = selectionIn(snapshot, snapshot_key::BoardSelectedPart, fresh.boardParts.size());
    return true;
}

UndoHistory& historyOf(ExperimentDocument& doc) { return doc.experimentUndoStack; }
UndoHistory& historyOf(BoardDocument& doc) { return doc.boardUndoStack; }

template <typename Document>
void replaceWith(Document& doc, Document other)
{
    // Assigning the whole document would overwrite doc's undo stack with the one in other, so the
    // history is moved out first and put back afterwards.
    UndoHistory history = std::move(historyOf(doc));
    doc = std::move(other);
    historyOf(doc) = std::move(history);
}

template <typename Document>
bool restore(const Snapshot& snapshot, Document& doc)
{
    // Parsing into a default document leaves doc untouched when readSnapshot fails.
    Document fresh;
    if (!readSnapshot(snapshot, fresh))
        return false;
    replaceWith(doc, std::move(fresh));
    return true;
}

template <typename Document>
UndoResult stepBackIn(Document& doc, Document& earlier)
{
    UndoHistory& history = historyOf(doc);
    if (history.size() < 2) {
        // Nothing is further back than a floor: the empty work would be saved over the opened file.
        if (history.hasFloor())
            return UndoResult::AtFloor;
        // One entry and no floor: that entry is dropped and earlier stays default-constructed,
        // which undo then installs as the empty work. With no entries nothing changes, but the
        // result is still Emptied.
        if (!history.isEmpty())
            history.pop();
        return UndoResult::Emptied;
    }
    // With 5 entries, below is 3: the state just under the present one at index 4.
    const qsizetype below = history.size() - 2;
    if (!readSnapshot(history.at(below), earlier)) {
        // Only the unreadable entry goes and the top stays, so the next step reads whatever lay
        // beneath it.
        history.removeAt(below);
        return UndoResult::Unreadable;
    }
    // The top is popped only once the earlier state has parsed.
    history.pop();
    return UndoResult::Restored;
}

template <typename Document>
UndoResult undo(Document& doc)
{
    Document earlier;
    const UndoResult result = stepBackIn(doc, earlier);
    // Unreadable and AtFloor leave doc as it is; for Emptied, earlier is the default, empty
    // document.
    if (result == UndoResult::Restored || result == UndoResult::Emptied)
        replaceWith(doc, std::move(earlier));
    return result;
}

}  // namespace

bool restoreExperimentSnapshot(const Snapshot& snapshot, ExperimentDocument& doc) { return restore(snapshot, doc); }
bool restoreBoardSnapshot(const Snapshot& snapshot, BoardDocument& doc) { return restore(snapshot, doc); }

UndoResult stepBack(ExperimentDocument& doc, ExperimentDocument& earlier) { return stepBackIn(doc, earlier); }
UndoResult stepBack(BoardDocument& doc, BoardDocument& earlier) { return stepBackIn(doc, earlier); }

void replaceKeepingHistory(ExperimentDocument& doc, ExperimentDocument&& other) { replaceWith(doc, std::move(other)); }
void replaceKeepingHistory(BoardDocument& doc, BoardDocument&& other) { replaceWith(doc, std::move(other)); }

UndoResult undoExperiment(ExperimentDocument& doc) { return undo(doc); }
UndoResult undoBoard(BoardDocument& doc) { return undo(doc); }

}  // namespace qm

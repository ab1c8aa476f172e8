#include "model/undo.h"

#include <cmath>

#include "model/document_text.h"

namespace qm {

Snapshot experimentSnapshot(const ExperimentDocument& doc)
{
    Snapshot s;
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

bool snapshotDue(double before, double after) { return std::fabs(after - before) > 1e-7; }

void clearExperimentModel(ExperimentDocument& doc)
{
    doc.componentList.clear();
    doc.wireList.clear();
    doc.annotationList.clear();
    doc.arrowList.clear();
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
    const int index = snapshot.value(key).toInt(&ok);
    return ok && index >= 1 && index <= listSize ? index : 0;
}

}  // namespace

bool restoreExperimentSnapshot(const Snapshot& snapshot, ExperimentDocument& doc)
{
    clearExperimentModel(doc);
    if (!parseDocument(snapshot.value(snapshot_key::Text).toString(), doc))
        return false;
    doc.selectedComponent = selectionIn(snapshot, snapshot_key::SelectedComponent, doc.componentList.size());
    return true;
}

bool restoreBoardSnapshot(const Snapshot& snapshot, BoardDocument& doc)
{
    clearBoardModel(doc);
    if (!parseDocument(snapshot.value(snapshot_key::Text).toString(), doc))
        return false;
    doc.boardSelectedPart = selectionIn(snapshot, snapshot_key::BoardSelectedPart, doc.boardParts.size());
    return true;
}

bool undoExperiment(ExperimentDocument& doc)
{
    clearExperimentModel(doc);
    if (!doc.experimentUndoStack.isEmpty())
        doc.experimentUndoStack.pop();
    if (doc.experimentUndoStack.isEmpty())
        return false;
    return restoreExperimentSnapshot(doc.experimentUndoStack.top(), doc);
}

bool undoBoard(BoardDocument& doc)
{
    clearBoardModel(doc);
    if (!doc.boardUndoStack.isEmpty())
        doc.boardUndoStack.pop();
    if (doc.boardUndoStack.isEmpty())
        return false;
    return restoreBoardSnapshot(doc.boardUndoStack.top(), doc);
}

}  // namespace qm

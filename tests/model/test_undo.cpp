#include <gtest/gtest.h>

#include <QPoint>

#include "model/components.h"
#include "model/document_text.h"
#include "model/undo.h"

using namespace qm;

namespace {

// Places a part the way the canvas does: raise the slot, fill, append, select.
void place(ExperimentDocument& doc, const QString& k)
{
    const KindInfo* info = kindInfo(k);
    int& slot = doc.kindCounter(info->slot);
    slot = info->oneInstance ? 1 : slot + 1;
    Component c;
    initComponent(k, doc.componentList, kExperimentMode, slot, 100, 100, c);
    doc.componentList.append(c);
    doc.selectedComponent = int(doc.componentList.size());
    if (k == kind::Multimeter)
        doc.multimeterIndex = doc.selectedComponent;
    if (k == kind::TemperatureLamp)
        doc.hasTemperatureLamp = 1;
}

TEST(ExperimentUndo, SnapshotHoldsTheTextAndTheSelection)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    place(doc, kind::Resistor);
    doc.selectedComponent = 1;
    pushExperimentSnapshot(doc);
    ASSERT_EQ(doc.experimentUndoStack.size(), 1);
    const Snapshot& s = doc.experimentUndoStack.top();
    EXPECT_EQ(s.value(QStringLiteral("操作文本")).toString(), experimentDocumentText(doc));
    EXPECT_EQ(s.value(QStringLiteral("当前元件号")).toInt(), 1);
}

TEST(ExperimentUndo, EachStepGoesBackOneChangeThenToTheEmptyExperiment)
{
    ExperimentDocument doc;
    place(doc, kind::PowerSource);
    pushExperimentSnapshot(doc);
    const QString afterSource = experimentDocumentText(doc);
    place(doc, kind::Multimeter);
    pushExperimentSnapshot(doc);
    place(doc, kind::TemperatureLamp);
    doc.annotationList.append(Annotation{.text = QStringLiteral("第一行\r\n‖")});
    pushExperimentSnapshot(doc);
    const QString full = experimentDocumentText(doc);

    // The restored state has its counters, flags and selection back.
    ExperimentDocument copy;
    ASSERT_TRUE(restoreExperimentSnapshot(doc.experimentUndoStack.top(), copy));
    EXPECT_EQ(experimentDocumentText(copy), full);
    EXPECT_EQ(copy.kindCounters, doc.kindCounters);
    EXPECT_EQ(copy.multimeterIndex, 2);
    EXPECT_EQ(copy.hasTemperatureLamp, 1);
    EXPECT_EQ(copy.selectedComponent, 3);

    ASSERT_TRUE(undoExperiment(doc));
    EXPECT_EQ(doc.componentList.size(), 2);
    EXPECT_EQ(doc.hasTemperatureLamp, 0);
    EXPECT_EQ(doc.kindCounter(16), 0);
    EXPECT_EQ(doc.multimeterIndex, 2);
    EXPECT_EQ(doc.selectedComponent, 2);
    EXPECT_TRUE(doc.annotationList.isEmpty());

    ASSERT_TRUE(undoExperiment(doc));
    EXPECT_EQ(experimentDocumentText(doc), afterSource);
    EXPECT_EQ(doc.multimeterIndex, 0);
    EXPECT_EQ(doc.kindCounter(11), 0);

    EXPECT_FALSE(undoExperiment(doc));
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_EQ(doc.kindCounter(1), 0);
    EXPECT_EQ(doc.selectedComponent, 0);
    EXPECT_FALSE(undoExperiment(doc));
    EXPECT_TRUE(doc.experimentUndoStack.isEmpty());
}

TEST(ExperimentUndo, ASelectionOutsideTheRestoredListIsDropped)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    Snapshot s = experimentSnapshot(doc);
    s.insert(QStringLiteral("当前元件号"), 5);
    ASSERT_TRUE(restoreExperimentSnapshot(s, doc));
    EXPECT_EQ(doc.selectedComponent, 0);
    EXPECT_EQ(doc.componentList.size(), 1);
}

TEST(ExperimentUndo, ABrokenSnapshotLeavesAnEmptyExperiment)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    place(doc, kind::Multimeter);
    Snapshot s = experimentSnapshot(doc);
    s.insert(QStringLiteral("操作文本"), experimentDocumentText(doc).chopped(1));
    EXPECT_FALSE(restoreExperimentSnapshot(s, doc));
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_EQ(doc.multimeterIndex, 0);
    EXPECT_EQ(doc.selectedComponent, 0);
}

TEST(BoardUndo, RestoreRebuildsCountersWireNumbersAndSelection)
{
    BoardDocument doc;
    for (const QString& k : {kind::PowerSource, kind::Resistor, kind::Resistor}) {
        const int serial = ++doc.boardKindCounter(kindInfo(k)->boardSlot);
        Component c;
        initComponent(k, doc.boardParts, kBoardMode, serial, 2, 3, c);
        doc.boardParts.append(c);
    }
    doc.boardHighestWireNumber = 7;
    doc.boardWires.append(Wire{.number = 7, .points = {QPoint(1, 1), QPoint(1, 4)}});
    doc.boardJunctions.append(
        JunctionNode{.point = QPoint(1, 1), .startingWires = {7}, .terminals = {QStringLiteral("电阻2∧")}});
    doc.boardPendingWire.points = {QPoint(3, 3)};
    doc.boardSelectedPart = 3;
    pushBoardSnapshot(doc);
    EXPECT_EQ(doc.boardUndoStack.top().value(QStringLiteral("当前手绘元件号")).toInt(), 3);

    BoardDocument back;
    back.boardHighestWireNumber = 99;  // cleared first
    ASSERT_TRUE(restoreBoardSnapshot(doc.boardUndoStack.top(), back));
    EXPECT_EQ(boardDocumentText(back), boardDocumentText(doc));
    EXPECT_EQ(back.boardKindCounters, doc.boardKindCounters);
    EXPECT_EQ(back.boardHighestWireNumber, 7);
    EXPECT_EQ(back.boardSelectedPart, 3);
    EXPECT_TRUE(back.boardPendingWire.points.isEmpty());
    EXPECT_EQ(back.boardParts.at1(3).label, "R2");

    EXPECT_FALSE(undoBoard(doc));
    EXPECT_TRUE(doc.boardParts.isEmpty() && doc.boardWires.isEmpty() && doc.boardJunctions.isEmpty());
    EXPECT_EQ(doc.boardKindCounters, QList<int>(kBoardKindSlots, 0));
    EXPECT_EQ(doc.boardHighestWireNumber, 0);
    EXPECT_EQ(doc.boardSelectedPart, 0);
}

TEST(Clear, LeavesTheUndoStackAlone)
{
    ExperimentDocument doc;
    place(doc, kind::Multimeter);
    pushExperimentSnapshot(doc);
    clearExperimentModel(doc);
    EXPECT_EQ(doc.experimentUndoStack.size(), 1);
    EXPECT_EQ(experimentDocumentText(doc), experimentDocumentText(ExperimentDocument{}));
    EXPECT_EQ(doc.kindCounters, QList<int>(kExperimentKindSlots, 0));
    EXPECT_EQ(doc.multimeterIndex, 0);
    EXPECT_EQ(doc.selectedComponent, 0);
}

}  // namespace

// Whether an edit is due a snapshot, case by case over the kinds of value the editors compare.
TEST(SnapshotDue, OnlyAValueThatReadsDifferentlyAfterTheEditIsDue)
{
    struct RealCase {
        double before, after;
        bool due;
    };
    // clang-format off
    const RealCase reals[] = {
        {12.5, 12.5, false},        // the same value entered again
        {12.5, 12.5 + 5e-8, false},  // another spelling of it ("12.50000005")
        {0, 1e-7, false},           // the tolerance itself is still the same value
        {0, 2e-7, true},
        {12.5, 12.4, true},
        {0, -0.5, true},            // a sign is a change
        {3.8, 2.5, true},
    };
    // clang-format on
    for (const RealCase& c : reals)
        EXPECT_EQ(snapshotDue(c.before, c.after), c.due) << c.before << " -> " << c.after;
    // An integer field compared with a recorded real (a state or a range read back as a number).
    EXPECT_FALSE(snapshotDue(2, 2.0));
    EXPECT_TRUE(snapshotDue(2, 3.0));
    // Whole numbers, texts and offsets compare exactly.
    EXPECT_FALSE(snapshotDue(40, 40));
    EXPECT_TRUE(snapshotDue(40, 41));
    EXPECT_FALSE(snapshotDue(QStringLiteral("L1"), QStringLiteral("L1")));
    EXPECT_TRUE(snapshotDue(QStringLiteral("L1"), QStringLiteral("l1")));
    EXPECT_TRUE(snapshotDue(QStringLiteral("L1"), QString()));
    EXPECT_FALSE(snapshotDue(QPoint(), QPoint(0, 0)));
    EXPECT_TRUE(snapshotDue(QPoint(), QPoint(0, -1)));
    EXPECT_TRUE(snapshotDue(QPoint(3, 4), QPoint(4, 4)));
}

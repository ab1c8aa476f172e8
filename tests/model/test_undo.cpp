/*
 * Checks stepping back through the experiment and board histories. Each snapshot keeps the
 * document's text under 操作文本 and the selection under its own key. A restore reads that text back
 * and rebuilds counters, flags, wire numbers and the selection. Undo reports Restored, Emptied,
 * AtFloor or Unreadable, depending on what lies beneath the top entry. place and placeOnBoard set
 * counters and selection as the editors do; further tests cover snapshotDue, which decides whether
 * an edit counts as a change, and the byte budget of UndoHistory, which drops the oldest entries
 * first.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QRandomGenerator>
#include <functional>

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
    // Kinds allowed only once always take serial 1, while other kinds count on from the slot, so a
    // second lamp gets 2; the counter is raised through the reference before initComponent reads
    // it as the serial.
    slot = info->oneInstance ? 1 : slot + 1;
    Component c;
    initComponent(k, doc.componentList, kExperimentMode, slot, 100, 100, c);
    doc.componentList.append(c);
    // The selection is the new part's position counted from 1, which equals the list size after
    // the append.
    doc.selectedComponent = int(doc.componentList.size());
    if (k == kind::Multimeter)
        doc.multimeterIndex = doc.selectedComponent;
    if (k == kind::TemperatureLamp)
        doc.hasTemperatureLamp = 1;
}

// Places a symbol the way the board does: raise the kind's counter, fill, append, select.
void placeOnBoard(BoardDocument& doc, const QString& k)
{
    Component c;
    // Pre-incrementing gives the first symbol of each kind serial 1, and every board symbol is
    // placed at (2, 3).
    initComponent(k, doc.boardParts, kBoardMode, ++doc.boardKindCounter(kindInfo(k)->boardSlot), 2, 3, c);
    doc.boardParts.append(c);
    doc.boardSelectedPart = int(doc.boardParts.size());
}

TEST(ExperimentUndo, SnapshotHoldsTheTextAndTheSelection)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    place(doc, kind::Resistor);
    doc.selectedComponent = 1;
    // The selection is set back to the first part before the push, so the snapshot must record 1
    // rather than the part placed last.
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
    // The top entry is the present state, so restoring it into a fresh document reproduces the
    // text, the counters, multimeterIndex 2, hasTemperatureLamp and selection 3.
    ASSERT_TRUE(restoreExperimentSnapshot(doc.experimentUndoStack.top(), copy));
    EXPECT_EQ(experimentDocumentText(copy), full);
    EXPECT_EQ(copy.kindCounters, doc.kindCounters);
    EXPECT_EQ(copy.multimeterIndex, 2);
    EXPECT_EQ(copy.hasTemperatureLamp, 1);
    EXPECT_EQ(copy.selectedComponent, 3);

    // Undo discards the top entry, which is the present, and restores the one beneath it: the
    // source and the multimeter with selection 2, no annotation and the lamp flag cleared.
    ASSERT_EQ(undoExperiment(doc), UndoResult::Restored);
    EXPECT_EQ(doc.componentList.size(), 2);
    EXPECT_EQ(doc.hasTemperatureLamp, 0);
    EXPECT_EQ(doc.kindCounter(16), 0);
    EXPECT_EQ(doc.multimeterIndex, 2);
    EXPECT_EQ(doc.selectedComponent, 2);
    EXPECT_TRUE(doc.annotationList.isEmpty());

    // A second step reaches the source alone, so multimeterIndex falls back to 0.
    ASSERT_EQ(undoExperiment(doc), UndoResult::Restored);
    EXPECT_EQ(experimentDocumentText(doc), afterSource);
    EXPECT_EQ(doc.multimeterIndex, 0);
    EXPECT_EQ(doc.kindCounter(11), 0);

    // With one entry left, undo removes it and clears the document instead of restoring it; once
    // the history is empty, each further step still reports Emptied.
    EXPECT_EQ(undoExperiment(doc), UndoResult::Emptied);
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_EQ(doc.kindCounter(1), 0);
    EXPECT_EQ(doc.selectedComponent, 0);
    EXPECT_EQ(undoExperiment(doc), UndoResult::Emptied);
    EXPECT_TRUE(doc.experimentUndoStack.isEmpty());
}

TEST(ExperimentUndo, ASelectionOutsideTheRestoredListIsDropped)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    Snapshot s = experimentSnapshot(doc);
    // Selection 5 lies outside the single restored part, so the restore sets 0 rather than keep an
    // index past the list.
    s.insert(QStringLiteral("当前元件号"), 5);
    ASSERT_TRUE(restoreExperimentSnapshot(s, doc));
    EXPECT_EQ(doc.selectedComponent, 0);
    EXPECT_EQ(doc.componentList.size(), 1);
}

TEST(ExperimentUndo, ABrokenSnapshotLeavesTheExperimentAsItWas)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    place(doc, kind::Multimeter);
    const QString before = experimentDocumentText(doc);
    Snapshot s = experimentSnapshot(doc);
    // Dropping the last character makes the text unreadable, and the failed restore must change no
    // field, including multimeterIndex and the selection.
    s.insert(QStringLiteral("操作文本"), before.chopped(1));
    EXPECT_FALSE(restoreExperimentSnapshot(s, doc));
    EXPECT_EQ(experimentDocumentText(doc), before);
    EXPECT_EQ(doc.multimeterIndex, 2);
    EXPECT_EQ(doc.selectedComponent, 2);
}

TEST(BoardUndo, RestoreRebuildsCountersWireNumbersAndSelection)
{
    BoardDocument doc;
    for (const QString& k : {kind::PowerSource, kind::Resistor, kind::Resistor}) {
        // Serials run per board slot: the source gets 1 and the two resistors get 1 and 2.
        const int serial = ++doc.boardKindCounter(kindInfo(k)->boardSlot);
        Component c;
        initComponent(k, doc.boardParts, kBoardMode, serial, 2, 3, c);
        doc.boardParts.append(c);
    }
    doc.boardHighestWireNumber = 7;
    doc.boardWires.append(Wire{.number = 7, .points = {QPoint(1, 1), QPoint(1, 4)}});
    doc.boardJunctions.append(
        JunctionNode{.point = QPoint(1, 1), .startingWires = {7}, .terminals = {QStringLiteral("电阻2∧")}});
    // The wire being drawn does not come back; the restored board's pending wire is empty.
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
    // Part 3 is the second resistor, so its label carries serial 2.
    EXPECT_EQ(back.boardParts.at1(3).label, "R2");

    // The board history held a single entry, so one step empties the drawing and resets the
    // counters, the wire number and the selection.
    EXPECT_EQ(undoBoard(doc), UndoResult::Emptied);
    EXPECT_TRUE(doc.boardParts.isEmpty() && doc.boardWires.isEmpty() && doc.boardJunctions.isEmpty());
    EXPECT_EQ(doc.boardKindCounters, QList<int>(kBoardKindSlots, 0));
    EXPECT_EQ(doc.boardHighestWireNumber, 0);
    EXPECT_EQ(doc.boardSelectedPart, 0);
}

// Where stepping back stops, for both editors: work opened from a file stays as it was opened
// however often it is stepped back (a save would otherwise write the empty work over its file);
// work begun empty goes back to empty.
TEST(UndoFloor, OpenedWorkStaysAsOpenedAndWorkBegunEmptyGoesBackToEmpty)
{
    ExperimentDocument experiment;
    BoardDocument board;
    // Wraps each editor's change, undo, text and history size behind one shape, so the same rows
    // drive both documents.
    struct Editor {
        std::function<void()> change;  // one edit and its snapshot
        std::function<UndoResult()> undo;
        std::function<QString()> text;
        std::function<qsizetype()> entries;  // of the history
    };
    const Editor experimental{[&] {
                                  place(experiment, kind::Switch);
                                  pushExperimentSnapshot(experiment);
                              },
                              [&] { return undoExperiment(experiment); },
                              [&] { return experimentDocumentText(experiment); },
                              [&] { return experiment.experimentUndoStack.size(); }};
    const Editor drawing{[&] {
                             placeOnBoard(board, kind::Switch);
                             pushBoardSnapshot(board);
                         },
                         [&] { return undoBoard(board); }, [&] { return boardDocumentText(board); },
                         [&] { return board.boardUndoStack.size(); }};
    struct Row {
        const char* name;
        const Editor& editor;
        std::function<void()> begin;  // the work as its editor starts the history
        UndoResult past;  // what a step back past the beginning gives
        qsizetype kept;  // entries the history holds there
    };
    // Opened work starts its history with the opened state, which becomes the floor. A new
    // experiment pushes its empty state first, while a new drawing pushes nothing, so its first
    // change becomes the bottom entry.
    const Row rows[] = {
        {"experiment opened", experimental,
         [&] {
             experiment = ExperimentDocument();
             place(experiment, kind::Lamp);
             place(experiment, kind::Resistor);
             startExperimentHistory(experiment);
         },
         UndoResult::AtFloor, 1},
        {"new experiment", experimental,
         [&] {
             experiment = ExperimentDocument();
             pushExperimentSnapshot(experiment);  // the empty experiment is its first state
         },
         UndoResult::Emptied, 0},
        {"drawing opened", drawing,
         [&] {
             board = BoardDocument();
             placeOnBoard(board, kind::Resistor);
             placeOnBoard(board, kind::PowerSource);
             startBoardHistory(board);
         },
         UndoResult::AtFloor, 1},
        {"new drawing", drawing, [&] { board = BoardDocument(); }, UndoResult::Emptied, 0},
    };
    for (const Row& row : rows) {
        row.begin();
        const QString began = row.editor.text();
        row.editor.change();
        row.editor.change();
        ASSERT_NE(row.editor.text(), began) << row.name;
        UndoResult result = UndoResult::Restored;
        // Steps back at most five times, and only while each step restores. Opened work gives
        // Restored twice, then AtFloor with one entry kept. A new experiment gives Restored twice,
        // then Emptied. A new drawing holds only its two changes, so it gives Restored once, then
        // Emptied, and keeps no entry.
        for (int step = 0; step < 5 && result == UndoResult::Restored; ++step)
            result = row.editor.undo();
        EXPECT_EQ(result, row.past) << row.name;
        EXPECT_EQ(row.editor.text(), began) << row.name;
        EXPECT_EQ(row.editor.undo(), row.past) << row.name;  // and so on every further step
        EXPECT_EQ(row.editor.text(), began) << row.name;
        EXPECT_EQ(row.editor.entries(), row.kept) << row.name;
    }
}

TEST(Clear, LeavesTheUndoStackAlone)
{
    ExperimentDocument doc;
    place(doc, kind::Multimeter);
    pushExperimentSnapshot(doc);
    // Clearing resets the document's text, counters, multimeterIndex and selection but keeps the
    // one snapshot.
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
    // Reals differ only beyond a tolerance: a gap of 1e-7 still counts as the same value and a gap
    // of 2e-7 as a change, so the cut lies between them.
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
    // A mixed integer and real compare by value: 2 against 2.0 is not due, 2 against 3.0 is.
    EXPECT_TRUE(snapshotDue(2, 3.0));
    // Whole numbers, texts and offsets compare exactly.
    EXPECT_FALSE(snapshotDue(40, 40));
    EXPECT_TRUE(snapshotDue(40, 41));
    EXPECT_FALSE(snapshotDue(QStringLiteral("L1"), QStringLiteral("L1")));
    // Texts compare case-sensitively, so L1 and l1 differ, and a text against an empty QString is
    // also due.
    EXPECT_TRUE(snapshotDue(QStringLiteral("L1"), QStringLiteral("l1")));
    EXPECT_TRUE(snapshotDue(QStringLiteral("L1"), QString()));
    // A default QPoint equals (0, 0), so it is not due, while a change in either coordinate is.
    EXPECT_FALSE(snapshotDue(QPoint(), QPoint(0, 0)));
    EXPECT_TRUE(snapshotDue(QPoint(), QPoint(0, -1)));
    EXPECT_TRUE(snapshotDue(QPoint(3, 4), QPoint(4, 4)));
}

namespace {

// A text of random letters, which compresses poorly: a stand-in for a big document's snapshot.
QString randomText(quint32 seed, qsizetype length)
{
    // The generator is seeded, so the same seed rebuilds the same text when a test checks a kept
    // entry.
    QRandomGenerator random(seed);
    QString text(length, Qt::Uninitialized);
    for (QChar& c : text)
        c = QChar(char16_t(0x4E00 + random.bounded(0x5000)));
    return text;
}

Snapshot numbered(int i, const QString& text)
{
    // The snapshot holds just the text and the number i under the selection key, so each entry can
    // be told apart.
    return Snapshot{{QStringLiteral("操作文本"), text}, {QStringLiteral("当前元件号"), i}};
}

}  // namespace

TEST(UndoHistoryBudget, TheOldestGoFirstAndTheNewestComeBackWhole)
{
    // The budget of 1,000,000 faces forty entries of 50,000 characters; the test asserts only that
    // more than one and fewer than forty are kept, not an exact count.
    UndoHistory history(1'000'000);
    const int pushed = 40;
    for (int i = 1; i <= pushed; ++i) {
        history.push(numbered(i, randomText(quint32(i), 50'000)));
        EXPECT_LE(history.bytes(), history.budget()) << "after " << i;
    }
    ASSERT_GT(history.size(), 1);
    ASSERT_LT(history.size(), pushed);
    // What is kept is the newest run, in order, each entry as it was pushed.
    const qsizetype first = pushed - history.size() + 1;
    for (qsizetype k = 0; k < history.size(); ++k) {
        const Snapshot s = history.at(k);
        const int i = int(first + k);
        EXPECT_EQ(s.value(QStringLiteral("当前元件号")).toInt(), i);
        EXPECT_EQ(s.value(QStringLiteral("操作文本")).toString(), randomText(quint32(i), 50'000));
    }
    // Taking entries off gives their memory back.
    while (!history.isEmpty())
        history.pop();
    // Popping every entry brings the counted bytes back to 0.
    EXPECT_EQ(history.bytes(), 0);
}

TEST(UndoHistoryBudget, ABigExperimentUndoesToItsNewestStatesWithinTheBudget)
{
    ExperimentDocument doc;
    // Four notes of 100,000 characters make every snapshot large, so a budget of 3,000,000 holds
    // only some of the twelve steps.
    doc.experimentUndoStack = UndoHistory(3'000'000);
    for (int i = 0; i < 4; ++i)
        doc.annotationList.append(Annotation{.text = randomText(quint32(100 + i), 100'000)});
    QStringList texts;
    for (int step = 0; step < 12; ++step) {
        doc.arrowList.append(Arrow{.x = step, .dx = 10});
        pushExperimentSnapshot(doc);
        texts << experimentDocumentText(doc);
        EXPECT_LE(doc.experimentUndoStack.bytes(), doc.experimentUndoStack.budget());
    }
    const qsizetype kept = doc.experimentUndoStack.size();
    ASSERT_GT(kept, 2);
    ASSERT_LT(kept, texts.size());
    // Each step back restores the next older text: k = 2 gives texts[10], the state before the
    // last arrow, and k = kept gives the oldest kept state.
    for (qsizetype k = 2; k <= kept; ++k) {
        ASSERT_EQ(undoExperiment(doc), UndoResult::Restored);
        EXPECT_EQ(experimentDocumentText(doc), texts.at(texts.size() - k));
    }
    // The oldest kept entry is where stepping back stops: what came before it is gone.
    const QString oldest = texts.at(texts.size() - kept);
    // Once only the oldest kept entry remains, undo reports AtFloor and keeps that entry, unlike a
    // history begun empty, which empties.
    for (int more = 0; more < 2; ++more) {
        EXPECT_EQ(undoExperiment(doc), UndoResult::AtFloor);
        EXPECT_EQ(experimentDocumentText(doc), oldest);
        EXPECT_EQ(doc.experimentUndoStack.size(), 1);
    }
}

TEST(UndoHistoryBudget, ALessonKeepsAThousandSteps)
{
    // A lesson's experiment: a few dozen parts and wires and a note.
    ExperimentDocument doc;
    // Odd values of i place resistors and even values place lamps, thirty parts in all, alongside
    // thirty wires and one note.
    for (int i = 1; i <= 30; ++i)
        place(doc, i % 2 ? kind::Resistor : kind::Lamp);
    for (int i = 0; i < 30; ++i)
        doc.wireList.append(Wire{.points = {QPoint(i, 0), QPoint(i, 300)},
                                 .startTerminal = QStringLiteral("电阻1∧"),
                                 .endTerminal = QStringLiteral("电灯1∨")});
    doc.annotationList.append(Annotation{.text = QStringLiteral("串联电路：电流处处相等。")});
    QStringList texts;
    for (int step = 0; step < 1000; ++step) {
        // Each step moves one part, cycling through parts 1 to 30, so every snapshot differs from
        // the one before it.
        doc.componentList.at1(1 + step % 30).x = step;
        pushExperimentSnapshot(doc);
        texts << experimentDocumentText(doc);
    }
    // The default history keeps all 1000 snapshots and drops none.
    ASSERT_EQ(doc.experimentUndoStack.size(), 1000);
    // Takes 999 steps back: the first restores texts[998] and the last restores texts[0].
    for (int k = 998; k >= 0; --k) {
        ASSERT_EQ(undoExperiment(doc), UndoResult::Restored);
        ASSERT_EQ(experimentDocumentText(doc), texts.at(k));
    }
}

// A step whose record does not read back leaves the document as it was, never emptied; that
// record is passed over and the next step goes on to the one before it.
TEST(ExperimentUndo, AnUnreadableStepLeavesTheExperimentAsItWas)
{
    ExperimentDocument doc;
    place(doc, kind::Lamp);
    pushExperimentSnapshot(doc);
    const QString first = experimentDocumentText(doc);
    place(doc, kind::Resistor);
    Snapshot broken = experimentSnapshot(doc);
    broken.insert(QStringLiteral("操作文本"), experimentDocumentText(doc).chopped(1));
    doc.experimentUndoStack.push(broken);
    place(doc, kind::Switch);
    pushExperimentSnapshot(doc);
    const QString present = experimentDocumentText(doc);

    // The history holds three entries: the lamp, the broken record and the present. The step back
    // cannot read the broken record, so the document keeps all three parts and selection 3 while
    // the history shrinks to two; the next step restores the lamp alone.
    EXPECT_EQ(undoExperiment(doc), UndoResult::Unreadable);
    EXPECT_EQ(experimentDocumentText(doc), present);
    EXPECT_EQ(doc.selectedComponent, 3);
    EXPECT_EQ(doc.experimentUndoStack.size(), 2);
    EXPECT_EQ(undoExperiment(doc), UndoResult::Restored);
    EXPECT_EQ(experimentDocumentText(doc), first);
}

TEST(BoardUndo, AnUnreadableStepLeavesTheDrawingAsItWas)
{
    BoardDocument doc;
    Component c;
    initComponent(kind::Resistor, doc.boardParts, kBoardMode,
                  ++doc.boardKindCounter(kindInfo(kind::Resistor)->boardSlot), 2, 3, c);
    doc.boardParts.append(c);
    Snapshot broken = boardSnapshot(doc);
    // The replacement text does not read back as a board, so this entry cannot be restored.
    broken.insert(QStringLiteral("操作文本"), QStringLiteral("Quenmoor|手绘|1|9‖"));
    doc.boardUndoStack.push(broken);
    doc.boardSelectedPart = 1;
    pushBoardSnapshot(doc);
    const QString present = boardDocumentText(doc);

    // The step back fails on the broken entry and keeps the drawing with selection 1; with one
    // entry left, the next step empties the drawing.
    EXPECT_EQ(undoBoard(doc), UndoResult::Unreadable);
    EXPECT_EQ(boardDocumentText(doc), present);
    EXPECT_EQ(doc.boardSelectedPart, 1);
    EXPECT_EQ(doc.boardUndoStack.size(), 1);
    EXPECT_EQ(undoBoard(doc), UndoResult::Emptied);
}

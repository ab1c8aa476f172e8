// OK's apply step on the panel's own controls, with a small session and neighbours that record
// what they are asked: which neighbour each kind of edit calls, and the undo snapshot only for
// a real change.
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "model/components.h"
#include "model/undo.h"
#include "panel/panel_neighbours.h"
#include "panel/panel_sets.h"
#include "panel/parameter_apply.h"
#include "panel/settings_panel.h"
#include "render/pictures.h"
#include "render/experiment_session.h"
#include "support/qstring_printer.h"

namespace qm::test {
namespace {

class RecordingSession : public ExperimentSession {
public:
    // The fixture builds the session before its body creates the panel, so the session holds a
    // reference to the fixture's pointer rather than a copy. It therefore sees the panel assigned
    // later instead of the null the pointer starts with.
    RecordingSession(ExperimentDocument& doc, SettingsPanel*& panel) : doc_(doc), panel_(panel) {}

    void solveCircuit() override { calls << QStringLiteral("solve"); }
    void redrawExperiment(int withHints) override { calls << QStringLiteral("redraw %1").arg(withHints); }
    // Unlike the recording steps, this pushes a real entry onto the document's undo stack, so
    // snapshots() counts exactly how many times apply asked for an experiment snapshot.
    void pushExperimentSnapshot() override { qm::pushExperimentSnapshot(doc_); }
    // Dereferences the panel through the shared pointer, so it only works once the fixture's
    // constructor body has set the panel.
    void showComponentSettings() override { panel_->showComponentSettings(1, doc_.selectedComponent); }
    void refreshPanelAfterEdit() override { calls << QStringLiteral("refresh"); }
    void commitNoteEdit() override {}
    void setHint(const QString& text) override { hint = text; }
    void refreshPartPalette() override {}
    // A refusal is recorded like any other call. RefusalWritesNothingAndCallsNoOne expects the
    // list to stay empty, so apply hands refusals back in its outcome rather than through this
    // method.
    void refuseEdit(const QString& text) override { calls << QStringLiteral("refused ") + text; }

    QStringList calls;
    QString hint;

private:
    ExperimentDocument& doc_;
    SettingsPanel*& panel_;
};

// Records only the neighbour calls the tests check, as text in order. Every other override does
// nothing and returns an empty string, zero, false or null.
class RecordingNeighbours : public PanelNeighbours {
public:
    void pushBoardSnapshot() override { calls << QStringLiteral("board snapshot"); }
    void drawBoard() override { calls << QStringLiteral("draw board"); }
    void meterRenamed(const QString& oldId, const QString& newId) override
    {
        calls << QStringLiteral("renamed %1 %2").arg(oldId, newId);
    }
    void closeDialWindowsOf(const QString& id) override { calls << QStringLiteral("close dials %1").arg(id); }
    void moveClipWires(const QString& terminal, int dx) override
    {
        calls << QStringLiteral("move %1 %2").arg(terminal).arg(dx);
    }
    void showBoardLabel(const QString& label) override { calls << QStringLiteral("board label %1").arg(label); }
    // Title and text are joined with no separator, so one entry holds both.
    void inform(const QString& title, const QString& text) override { calls << title + text; }
    void openParameterDialog() override {}
    void showResistanceBoxPanel(const QString&) override {}
    int paletteButtonCount() override { return 0; }
    void cancelPendingActions() override {}
    void toggleSettingsPanelSize() override {}
    void setReleasePushesSnapshot(bool) override {}
    void endNoteEditing() override {}
    void focusExperimentCanvas() override {}
    QWidget* hintBoxViewport() override { return nullptr; }
    QString shownHint() override { return {}; }
    bool circuitHintsHidden() override { return false; }
    void setCircuitHintsHidden(bool) override {}
    QString circuitHintText() override { return {}; }
    QString usageHint() override { return {}; }
    QWidget* partsBoxPageLabel() override { return nullptr; }
    void turnPartsBoxPage() override {}
    QString currentTool() override { return {}; }
    int currentColour() override { return 0; }
    void pickColour(int) override {}
    void chooseColourTool() override {}

    QStringList calls;
};

class ApplierTest : public ::testing::Test {
protected:
    ApplierTest()
    {
        // Both panel sets are made under root before the SettingsPanel, which is created last and
        // stored in panel for the session to read.
        makePanelSet({707, 62, 135, 528}, false, &root);
        makePanelSet({464, 40, 200, 528}, true, &root);
        panel = new SettingsPanel(&root, doc, pictures, session, &root);
    }

    // Each call makes a component of the given kind, appends it and selects it. The number it
    // returns is the list size after appending, so the first part is 1; part() reads it back with
    // at1 using that same count-from-one number.
    int addPart(const QString& kind)
    {
        Component c;
        initComponent(kind, doc.componentList, kExperimentMode, 1, 100, 100, c);
        doc.componentList.append(c);
        doc.selectedComponent = int(doc.componentList.size());
        return doc.selectedComponent;
    }
    Component& part(int n) { return doc.componentList.at1(n); }
    // Stands for a typed entry: the second flag set, list position -1 and the text as entered.
    ParameterInput typed(const QString& text) { return {false, true, -1, text}; }
    // Stands for a pick from the list: both flags clear, the given position and no text.
    ParameterInput item(int position) { return {false, false, position, QString()}; }
    // Counts only experiment undo entries. Board snapshots never land here; they show up as "board
    // snapshot" in the neighbours' calls.
    int snapshots() const { return int(doc.experimentUndoStack.size()); }
    QString box(const QString& stem) const
    {
        // Looks up the child named by the stem plus the suffix shown and reads its text property.
        // Returns "(none)" when the child is missing, so a failed comparison names the problem.
        auto* small = root.findChild<QWidget*>(stem + QStringLiteral("小"));
        return small ? small->property("text").toString() : QStringLiteral("(none)");
    }

    QWidget root;
    PictureCache pictures;
    ExperimentDocument doc;
    BoardDocument board;
    ParameterDialogState state;
    SettingsPanel* panel = nullptr;
    RecordingSession session{doc, panel};
    RecordingNeighbours neighbours;
    ParameterApplier applier{doc, board, state, &root, session, neighbours};
};

TEST_F(ApplierTest, TypedValueIsSolvedAndSnapshotOnlyWhenItReallyChanged)
{
    const int n = addPart(kind::Resistor);
    state.parameterKind = param::Resistance;
    state.parameterOldValue = part(n).resistance;
    // The blank inside "12 .5" is dropped, giving 12.5. That differs from the old value, so the
    // edit is solved, shown in the panel's box and snapshotted once.
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("12 .5"))).refused());
    EXPECT_EQ(part(n).resistance, 12.5);
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), QStringLiteral("12.5"));
    EXPECT_EQ(snapshots(), 1);
    EXPECT_TRUE(session.calls.contains(QStringLiteral("solve")));

    // Another spelling of the same value: written, solved, no snapshot.
    state.parameterOldValue = 12.5;
    session.calls.clear();
    // The exact typed number is stored, yet the snapshot count stays at 1. The changed-value check
    // therefore does not use exact equality: 12.50000005 counts as the old 12.5.
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("12.50000005"))).refused());
    EXPECT_EQ(part(n).resistance, 12.50000005);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_TRUE(session.calls.contains(QStringLiteral("solve")));
    // An experiment edit reaches no board neighbour at all.
    EXPECT_TRUE(neighbours.calls.isEmpty());
}

TEST_F(ApplierTest, RefusalWritesNothingAndCallsNoOne)
{
    const int n = addPart(kind::Resistor);
    const double before = part(n).resistance;
    state.parameterKind = param::Resistance;
    state.parameterOldValue = before;
    // "abc" is not a number, so the outcome carries the bad-input text and title. The resistance,
    // the undo stack and both recorders stay untouched.
    const ApplyOutcome outcome = applier.apply(typed(QStringLiteral("abc")));
    EXPECT_EQ(outcome.refusal, kBadInputText);
    EXPECT_EQ(outcome.title, kBadInputTitle);
    EXPECT_EQ(part(n).resistance, before);
    EXPECT_EQ(snapshots(), 0);
    EXPECT_TRUE(session.calls.isEmpty());
    EXPECT_TRUE(neighbours.calls.isEmpty());
}

TEST_F(ApplierTest, MeterTurnedIdealTellsTheDialWindowsItsNewId)
{
    const int n = addPart(kind::AmmeterSingle);
    // The part gets the real-meter form of its id first, so going ideal can be checked as adding
    // the prefix to exactly that id.
    part(n).id = realMeterId(part(n).id);
    part(n).resistance = 0.1;
    const QString real = part(n).id;
    state.parameterKind = param::AmmeterResistance;
    state.parameterOldValue = 0.1;
    // A resistance of 0 on a real ammeter makes it ideal. The id gains the prefix, and the rename
    // is the single neighbour call, carrying the old and new ids.
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("0"))).refused());
    EXPECT_EQ(part(n).id, QStringLiteral("理想") + real);
    EXPECT_EQ(neighbours.calls, QStringList{QStringLiteral("renamed %1 理想%1").arg(real)});
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(ApplierTest, MeterTurnedSingleRangeClosesItsDialWindowsFirst)
{
    const int n = addPart(kind::AmmeterDual);
    part(n).id = realMeterId(part(n).id);
    const QString real = part(n).id;
    state.parameterKind = param::Category;
    state.parameterOldText = kind::AmmeterDual;
    // Position 1 in the category list for a dual-range ammeter gives a single-range one. Its dial
    // windows are closed before the rename is announced, and the expected list checks that order.
    EXPECT_FALSE(applier.apply(item(1)).refused());
    EXPECT_EQ(part(n).kind, kind::AmmeterSingle);
    EXPECT_EQ(neighbours.calls,
              (QStringList{QStringLiteral("close dials %1").arg(real), QStringLiteral("renamed %1 理想%1").arg(real)}));
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(ApplierTest, WireLengthMovesTheSecondClipsWiresByTheClipsStep)
{
    const int n = addPart(kind::TestBench);
    const int clip2Before = part(n).state2;
    state.parameterKind = param::WireLength;
    // For this kind the old value is taken from voltageRating, not from resistance.
    state.parameterOldRating = part(n).voltageRating;
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("60"))).refused());
    // A length of 60 puts the second clip at 487. The wires on the part's negative terminal move
    // by the same step, 487 minus the clip's old place; the streamed text lists every recorded
    // call if the check fails.
    EXPECT_EQ(part(n).state2, 487);
    EXPECT_TRUE(
        neighbours.calls.contains(QStringLiteral("move %1 %2").arg(part(n).id + mark::Negative).arg(487 - clip2Before)))
        << neighbours.calls.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(ApplierTest, BoardPartNameGoesToTheBoardAloneWithItsOwnSnapshot)
{
    Component symbol;
    symbol.id = QStringLiteral("电灯1");
    symbol.label = QStringLiteral("L1");
    board.boardParts.append(symbol);
    board.boardSelectedPart = 1;
    state.parameterKind = param::BoardPartName;
    // The typed name is upper-cased ("l3" becomes "L3"). The expected order is: label shown, board
    // snapshot taken, board drawn.
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("l3"))).refused());
    EXPECT_EQ(board.boardParts.at1(1).label, QStringLiteral("L3"));
    EXPECT_EQ(neighbours.calls, (QStringList{QStringLiteral("board label L3"), QStringLiteral("board snapshot"),
                                             QStringLiteral("draw board")}));
    // The same name again: shown and drawn, no snapshot.
    neighbours.calls.clear();
    // Retyping the same name still shows and draws it but takes no board snapshot. The experiment
    // side (session calls and undo stack) is never touched by board names.
    EXPECT_FALSE(applier.apply(typed(QStringLiteral("L3"))).refused());
    EXPECT_EQ(neighbours.calls, (QStringList{QStringLiteral("board label L3"), QStringLiteral("draw board")}));
    EXPECT_TRUE(session.calls.isEmpty());
    EXPECT_EQ(snapshots(), 0);
}

}  // namespace
}  // namespace qm::test

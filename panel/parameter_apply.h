// The parameter dialog's OK: decides what the input means (a list choice, a common value, a
// typed number, a zero or an infinite text, a name), refuses what cannot be taken, writes the
// selected part and the panel's boxes, pushes an undo snapshot when the value really changed,
// and solves or repaints.
#pragma once

#include <QString>

#include "model/document.h"
#include "model/kind_rules.h"
#include "panel/parameter_dialog.h"

class QWidget;

namespace qm {

class ExperimentSession;
class PanelNeighbours;

// What OK reads from the dialog.
struct ParameterInput {
    bool commonChosen = false;  // the common-values radio is shown and on
    bool typedChosen = false;  // the typed-value radio is on
    int position = -1;  // 0-based list item, -1 none
    QString entered;  // the entry as typed
};

// A refusal: the message and its title; an empty text means the dialog closes. An edit the file
// could not keep has no title here: it is refused through the session, as every editor's is.
struct ApplyOutcome {
    QString refusal;
    QString title;
    bool refused() const { return !refusal.isEmpty(); }
};

inline ApplyOutcome editRefused(const QString& refusal) { return {refusal, QString()}; }

inline const QString kBadInputText = QStringLiteral("输入内容不正确，请重新输入。");
inline const QString kBadInputTitle = QStringLiteral("提示");
inline const QString kZeroText = QStringLiteral("参数值不能为零，请重新输入。");
inline const QString kRangeTitle = QStringLiteral("提示：");
inline const QString kTooLongText = QStringLiteral("测试台不支持长度大于82.4cm的金属丝，请重新输入。");
inline const QString kTooThickText = QStringLiteral("测试台不支持直径大于3mm的金属丝，请重新输入。");

// The test bench's limits.
inline constexpr double kLongestTestWire = 82.4;
inline constexpr double kThickestTestWire = 3.0;
inline constexpr int kRightmostClip2Offset = 525;

// A typed text as a number: its leading decimal number, 0 when it has none.
double leadingNumber(const QString& text);
// Latin letters a-z in upper case; nothing else changes.
QString upperLatin(const QString& text);

class ParameterApplier : public ParameterApplyStep {
public:
    // panelRoot holds both panel sets.
    ParameterApplier(ExperimentDocument& experiment, BoardDocument& board, ParameterDialogState& state,
                     QWidget* panelRoot, ExperimentSession& session, PanelNeighbours& neighbours);

    // OK of the dialog: applies and closes, or refuses with a message and lets the user retry.
    void applyParameter(ParameterDialog& dialog) override;
    // The decisions and writes alone; the caller closes or refuses.
    ApplyOutcome apply(const ParameterInput& input);

private:
    Component* part();
    ApplyOutcome applyListChoice(Component& c, int p);
    void applyCells(Component& c, int p);
    void applyDiodeColour(Component& c, int p);
    void applyPartState(Component& c, int p);
    ApplyOutcome applyCategory(Component& c, int p);
    void applyMetal(Component& c, int p);
    ApplyOutcome applyCommonChoice(Component& c, int p);
    ApplyOutcome applyZero(Component& c);
    ApplyOutcome applyTyped(Component& c, const QString& t, double v);
    void applyInfinite(Component& c);
    ApplyOutcome applyLength(Component& c, const QString& t, double v);
    ApplyOutcome applyDiameter(Component& c, double v);
    void setLength(Component& c, double length);
    void moveClip(Component& c, bool second, int offset);
    void setLabel(const QString& label);
    // Each renames the meter and its wires' ends, or gives the refusal of the new id.
    [[nodiscard]] QString makeMeterIdeal(Component& c);
    [[nodiscard]] QString makeMeterReal(Component& c);
    [[nodiscard]] QString renameMeter(Component& c, const QString& newId);
    // The rename itself, wires and windows following, for a new id already checked.
    void moveMeterId(Component& c, const QString& newId);
    // An undo snapshot of the experiment when the edited value reads differently from before.
    void snapshotIfChanged(double before, double after);
    void setBoxes(const QString& stem, const QString& text);
    void setResistanceColour(bool red);

    ExperimentDocument& experiment_;
    BoardDocument& board_;
    ParameterDialogState& state_;
    QWidget* root_;
    ExperimentSession& session_;
    PanelNeighbours& neighbours_;
};

}  // namespace qm

// The parameter dialog's OK: decides what the input means (a list choice, a common value, a
// typed number, a zero or an infinite text, a name), refuses what cannot be taken, writes the
// selected part and the panel's boxes, pushes an undo snapshot when the value really changed,
// and solves or repaints.
#pragma once

#include <QString>
#include <functional>

#include "model/document.h"
#include "model/kind_rules.h"
#include "panel/parameter_dialog.h"

class QWidget;

namespace qm {

class ExperimentSession;

// What OK reads from the dialog.
struct ParameterInput {
    bool commonChosen = false;  // the common-values radio is shown and on
    bool typedChosen = false;   // the typed-value radio is on
    int position = -1;          // 0-based list item, -1 none
    QString entered;            // the entry as typed
};

// A refusal: the message and its title; an empty text means the dialog closes.
struct ApplyOutcome {
    QString refusal;
    QString title;
    bool refused() const { return !refusal.isEmpty(); }
};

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

// Two reals differ when they are further apart than 1e-7.
bool differs(double a, double b);
// A typed text as a number: its leading decimal number, 0 when it has none.
double leadingNumber(const QString& text);
// Latin letters a-z in upper case; nothing else changes.
QString upperLatin(const QString& text);

// The neighbours called besides the session; an empty hook does nothing.
struct ParameterApplyHooks {
    std::function<void()> pushBoardSnapshot;
    std::function<void()> drawBoard;
    // The dial windows follow a meter whose id changed.
    std::function<void(const QString& oldId, const QString& newId)> meterRenamed;
    // The dial windows that show the meter close.
    std::function<void(const QString& id)> closeDialWindowsOf;
    // The wires on a test-bench clip's terminal move sideways with the clip, as in a drag of
    // that clip (a probe resting on it is lifted off).
    std::function<void(const QString& terminal, int dx)> moveClipWires;
    // The board window's name box shows a board part's new label.
    std::function<void(const QString& label)> showBoardLabel;
    // The refusal's message box (information icon, OK).
    std::function<void(const QString& title, const QString& text)> inform;
};

class ParameterApplier {
public:
    // panelRoot holds both panel sets.
    ParameterApplier(ExperimentDocument& experiment, BoardDocument& board, ParameterDialogState& state,
                     QWidget* panelRoot, ExperimentSession& session, ParameterApplyHooks hooks);

    // OK of the dialog: applies and closes, or refuses with a message and lets the user retry.
    void applyParameter(ParameterDialog& dialog);
    // The decisions and writes alone; the caller closes or refuses.
    ApplyOutcome apply(const ParameterInput& input);

    ParameterApplyHooks& hooks() { return hooks_; }

private:
    Component* part();
    void applyListChoice(Component& c, int p);
    void applyCells(Component& c, int p);
    void applyDiodeColour(Component& c, int p);
    void applyPartState(Component& c, int p);
    void applyCategory(Component& c, int p);
    void applyMetal(Component& c, int p);
    void applyCommonChoice(Component& c, int p);
    ApplyOutcome applyZero(Component& c);
    ApplyOutcome applyTyped(Component& c, const QString& t, double v);
    void applyInfinite(Component& c);
    ApplyOutcome applyLength(Component& c, const QString& t, double v);
    ApplyOutcome applyDiameter(Component& c, double v);
    void setLength(Component& c, double length);
    void moveClip(Component& c, bool second, int offset);
    void setLabel(const QString& label);
    void makeMeterIdeal(Component& c);
    void makeMeterReal(Component& c);
    void renameMeter(Component& c, const QString& newId);
    void snapshotIfChanged(double now, double before);
    void setBoxes(const QString& stem, const QString& text);
    void setResistanceColour(bool red);

    ExperimentDocument& experiment_;
    BoardDocument& board_;
    ParameterDialogState& state_;
    QWidget* root_;
    ExperimentSession& session_;
    ParameterApplyHooks hooks_;
};

}  // namespace qm

// The parameter dialog: the one modal editor of a single value of a part. An opener
// records which parameter it edits and the present value in the application's
// ParameterDialogState, then loads the dialog; OK hands over to the apply step, Cancel
// and the close box leave everything as it was.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm {

// The 22 parameter texts; each is also the dialog's caption.
namespace param {
inline const QString SourceVoltage = QStringLiteral("修改电源电压");
inline const QString DryCells = QStringLiteral("修改干电池数");
inline const QString StorageCells = QStringLiteral("修改蓄电池数");
inline const QString DiodeColour = QStringLiteral("修改二极管颜色");
inline const QString PartState = QStringLiteral("修改元件状态");
inline const QString Category = QStringLiteral("修改元件类别");
inline const QString WireMetal = QStringLiteral("修改金属丝类别");
inline const QString WireLength = QStringLiteral("修改金属丝长度");
inline const QString WireDiameter = QStringLiteral("修改金属丝直径");
inline const QString VoltmeterResistance = QStringLiteral("修改电压表内阻");
inline const QString GalvanometerResistance = QStringLiteral("修改电流计内阻");
inline const QString AmmeterResistance = QStringLiteral("修改电流表内阻");
inline const QString SourceResistance = QStringLiteral("修改电源内阻");
inline const QString Resistance = QStringLiteral("修改电阻值");
inline const QString ColdResistance = QStringLiteral("修改常温阻值");
inline const QString LampResistance = QStringLiteral("修改电灯阻值");
inline const QString LampRatedVoltage = QStringLiteral("修改电灯额定电压");
inline const QString RatedVoltage = QStringLiteral("修改额定电压");
inline const QString RatedCurrent = QStringLiteral("修改额定电流");
inline const QString RatedPower = QStringLiteral("修改额定功率");
inline const QString PartName = QStringLiteral("修改元件名称");
inline const QString BoardPartName = QStringLiteral("修改手绘元件名称");
}  // namespace param

// What the opener records before it loads the dialog; kept by the application and read
// again by the apply step. The values stay as they are after the dialog has closed.
struct ParameterDialogState {
    QString parameterKind;  // one of the param texts
    double parameterOldValue = 0;  // the edited field when the dialog opened
    double parameterOldRating = 0;  // the part's voltageRating (rated voltage or wire length)
    QString parameterOldText;  // the part's label or kind, for the name and category
};

// The four arrangements of the dialog's controls.
// clang-format off
enum class ParameterLayout {
    MeterResistance,  // a radio for the ideal value beside the entry
    CommonOrTyped,    // a list of common values or a typed value
    ListOnly,         // a list, its first item chosen
    EntryOnly,        // an entry only
};
// clang-format on

// The kind's number 1-22 in the kind table, 0 for any other text.
int parameterKindNumber(const QString& parameterKind);
ParameterLayout parameterLayout(const QString& parameterKind);
// The prompt above the controls.
QString parameterPrompt(const QString& parameterKind);
// The items of the list, for a part of the given kind (empty when the kind has no list).
QStringList parameterItems(const QString& parameterKind, const QString& partKind);
// True for the two names, whose entry takes any text; the others take a decimal number.
bool parameterTakesText(const QString& parameterKind);
// The entry's text with every blank (spaces, full-width spaces, tabs) removed: what a
// typed value is read from.
QString withoutBlanks(const QString& text);

class ParameterDialog;

// What OK of the parameter dialog runs: the program's apply step, or a test's own. It closes the
// dialog itself (closeDialog) when it has applied a value or had nothing to apply, and calls
// retryEntry after refusing one.
class ParameterApplyStep {
public:
    virtual ~ParameterApplyStep() = default;
    virtual void applyParameter(ParameterDialog& dialog) = 0;
};

struct ParameterDialogSetup {
    ParameterDialogState* state = nullptr;
    // The kind of the part edited: some kinds choose their items by it.
    QString partKind;
    int frameHeightCorrection = 0;
    QWidget* parent = nullptr;
    // Where the keyboard goes back to when the dialog closes: the board's canvas after a
    // board name, the experiment canvas otherwise.
    QPointer<QWidget> experimentCanvas;
    QPointer<QWidget> boardCanvas;
    // OK's apply step; without one OK closes.
    ParameterApplyStep* applyStep = nullptr;
};

// A drop-down list that reports the closing of its list.
class CommonValuesCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;
Q_SIGNALS:
    void listClosed();
};

class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and lays it out for the state's kind.
    explicit ParameterDialog(ParameterDialogSetup setup);
    ~ParameterDialog() override;

    ParameterDialogState& state() { return *setup_.state; }
    ParameterLayout layoutKind() const { return layout_; }

    // What the apply step reads.
    bool commonValueChosen() const;  // the common-values radio is shown and on
    bool typedValueChosen() const;  // the typed-value radio is on (also while hidden)
    int chosenPosition() const;  // 0-based item of the list, -1 for none
    QString enteredText() const;  // the entry's text as typed
    // After a refusal: the entry is emptied and gets the focus, in the typed-value state.
    void retryEntry();
    void closeDialog() { accept(); }

    // Handlers with their designed names.
    void onParameterDialogCreated();
    void onCommonValuesRadioClicked();
    void onEnterValueRadioClicked();
    void onParameterBoxFocused();
    void onCommonValuesComboFocused();
    void onCommonValuesListClosed();
    void applyParameter();
    void onParameterDialogCancel();
    void onParameterDialogClosing();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTyped();
    bool acceptsDecimalKey(const QString& typed) const;

    ParameterDialogSetup setup_;
    ParameterLayout layout_ = ParameterLayout::EntryOnly;
    QLabel* prompt_ = nullptr;
    QRadioButton* commonRadio_ = nullptr;
    CommonValuesCombo* combo_ = nullptr;
    QRadioButton* typedRadio_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closing_ = false;
};

// Loads the dialog modally for the state's kind and returns when it has closed.
void runParameterDialog(const ParameterDialogSetup& setup);

}  // namespace qm

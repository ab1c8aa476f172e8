/*
 * Builds and runs the modal parameter dialog. A table of the 22 parameter kinds gives each kind
 * its number, and that number picks the layout, the prompt and the list items. The constructor
 * places every control at a fixed position and connects it; onParameterDialogCreated then moves,
 * hides and fills the controls for the state's kind. Radio clicks, focus events caught by the
 * event filter, and the list's closing keep the checked radio matched to the control last used. OK
 * passes the dialog to the apply step, which reads it through the accessors, and done hands the
 * keyboard back to a canvas once.
 */
#include "panel/parameter_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/field_ranges.h"
#include "model/records.h"

namespace qm {

namespace {

// The designed window sizes are outer sizes of a window with the same 5 x 29 frame the
// main window's layout assumes; Qt sizes the client area.
constexpr int kDesignFrameWidth = 5;
constexpr int kDesignFrameHeight = 29;
constexpr int kDesignedWidth = 251;
// The tall height leaves room for a second row of choices, for the MeterResistance and
// CommonOrTyped layouts.
constexpr int kTallHeight = 158;  // layouts with two rows of choices
constexpr int kShortHeight = 130;  // a list or an entry alone

// Only the label's first text; onParameterDialogCreated replaces it with the kind's own prompt.
const QString kChoosePrompt = QStringLiteral("请选择或输入参数值：");

// The kind table, in the order of the kind numbers 1-22.
struct KindRow {
    // A reference to the param constant itself, so rows are matched by comparing texts.
    const QString& kind;
    const char* prompt;
};

// Built once, on the first call. A row's position plus one is its kind number, so the order must
// not change: parameterLayout's ranges and parameterItems' cases depend on it.
const QList<KindRow>& kindRows()
{
    static const QList<KindRow> rows = {
        {param::SourceVoltage, "请输入参数值："},
        {param::DryCells, "请选择干电池节数："},
        {param::StorageCells, "请选择蓄电池节数："},
        {param::DiodeColour, "请任选一种颜色："},
        {param::PartState, "请选择一种状态："},
        {param::Category, "请选择一种元件类别："},
        {param::WireMetal, "请选择一种金属丝："},
        {param::WireLength, "请输入0～82.4之间数值："},
        {param::WireDiameter, "请输入0.001～3之间数值："},
        {param::VoltmeterResistance, "请选择或输入参数值："},
        {param::GalvanometerResistance, "请选择或输入参数值："},
        {param::AmmeterResistance, "请选择或输入参数值："},
        {param::SourceResistance, "请选择或输入参数值："},
        {param::Resistance, "请选择或输入参数值："},
        {param::ColdResistance, "请选择或输入参数值："},
        {param::LampResistance, "请选择或输入参数值："},
        {param::LampRatedVoltage, "请选择或输入参数值："},
        {param::RatedVoltage, "请选择或输入参数值："},
        {param::RatedCurrent, "请选择或输入参数值："},
        {param::RatedPower, "请选择或输入参数值："},
        {param::PartName, "请输入元件新名称："},
        {param::BoardPartName, "请输入元件新名称："},
    };
    return rows;
}

QStringList texts(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Any other part kind gets an empty list; the ListOnly dialog then shows an empty list, and
// chosenPosition reads -1.
QStringList categoryItems(const QString& partKind)
{
    if (partKind == kind::PowerSource)
        return texts({"干电池", "蓄电池", "高能电池"});
    if (partKind == kind::AmmeterSingle || partKind == kind::AmmeterDual)
        return texts({"双量程电流表", "通用电流表"});
    if (partKind == kind::VoltmeterSingle || partKind == kind::VoltmeterDual)
        return texts({"双量程电压表", "通用电压表"});
    if (partKind == kind::Lamp || partKind == kind::TemperatureLamp)
        return texts({"常规电灯", "变阻电灯"});
    return {};
}

}  // namespace

// A linear search by text. For example, WireLength is the eighth row and returns 8; a text in no
// row returns 0.
int parameterKindNumber(const QString& parameterKind)
{
    const QList<KindRow>& rows = kindRows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].kind == parameterKind)
            return i + 1;
    return 0;
}

// Kinds 1, 8, 9, 21 and 22, and the unknown 0, fall through to EntryOnly.
ParameterLayout parameterLayout(const QString& parameterKind)
{
    const int n = parameterKindNumber(parameterKind);
    if (n >= 10 && n <= 12)
        return ParameterLayout::MeterResistance;
    if (n >= 13 && n <= 20)
        return ParameterLayout::CommonOrTyped;
    if (n >= 2 && n <= 7)
        return ParameterLayout::ListOnly;
    return ParameterLayout::EntryOnly;
}

QString parameterPrompt(const QString& parameterKind)
{
    const int n = parameterKindNumber(parameterKind);
    // An unknown kind (0) gets a general prompt instead of indexing row -1.
    return n == 0 ? QStringLiteral("请输入参数值：") : QString::fromUtf8(kindRows()[n - 1].prompt);
}

QStringList parameterItems(const QString& parameterKind, const QString& partKind)
{
    // Kinds 15 to 17 share one list. Kinds 1, 8 to 12, 21 and 22 have no list and get an empty
    // one.
    switch (parameterKindNumber(parameterKind)) {
    case 2:
        return texts({"1节", "2节", "3节", "4节"});
    case 3:
        return texts({"1节", "2节", "3节"});
    case 4:
        return texts({"红色", "黄色", "蓝色"});
    case 5:
        return texts({"正常", "断路", "短路"});
    case 6:
        return categoryItems(partKind);
    case 7:
        return texts({"镍铬合金丝", "铜镍合金丝", "铁丝", "铝丝", "铜丝"});
    case 13:
        return texts({"0Ω", "1Ω", "2Ω", "5Ω", "10Ω"});
    case 14:
        if (partKind == kind::Rheostat)
            return texts({"10Ω", "20Ω", "50Ω", "100Ω", "200Ω"});
        return texts({"1Ω", "2Ω", "5Ω", "10Ω", "20Ω"});
    case 15:
    case 16:
    case 17:
        return texts({"2.5V  8Ω", "3.8V  12Ω"});
    case 18:
        if (partKind == kind::VoltmeterSingle)
            return texts({"10V ", "15V", "30V ", "60V ", "300V"});
        return texts({"1.5V", "3.0V ", "4.5V", "6.0V ", "10V "});
    case 19:
        return texts({"0.003A", "1A", "3A", "6A", "10A"});
    case 20:
        return texts({"1W", "2W", "3W", "5W", "10W"});
    default:
        return {};
    }
}

bool parameterTakesText(const QString& parameterKind)
{
    return parameterKind == param::PartName || parameterKind == param::BoardPartName;
}

// QChar::isSpace also matches tabs and full-width spaces, so those are removed as well.
QString withoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

void CommonValuesCombo::hidePopup()
{
    // The base call runs first, so the list is already hidden when the listeners react to
    // listClosed.
    QComboBox::hidePopup();
    Q_EMIT listClosed();
}

ParameterDialog::ParameterDialog(ParameterDialogSetup setup) : QDialog(setup.parent), setup_(std::move(setup))
{
    Q_ASSERT(setup_.state);
    setObjectName(QStringLiteral("参数修改窗口"));
    // The fixed-size hint together with setFixedSize in onParameterDialogCreated keeps the window
    // from being resized.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);

    // Created in this order, so the entry lies over the unlabelled radio beside it.
    auto place = [](QWidget* w, const char* name, QRect r) {
        w->setObjectName(QString::fromUtf8(name));
        w->setGeometry(r);
    };
    prompt_ = new QLabel(kChoosePrompt, this);
    place(prompt_, "参数修改提示标签", {16, 5, 160, 16});
    commonRadio_ = new QRadioButton(this);
    place(commonRadio_, "常用参数单选框", {20, 28, 120, 24});
    combo_ = new CommonValuesCombo(this);
    place(combo_, "常用参数组合框", {120, 24, 100, 20});
    typedRadio_ = new QRadioButton(this);
    place(typedRadio_, "输入参数单选框", {20, 56, 80, 24});
    entry_ = new QLineEdit(this);
    place(entry_, "参数编辑框", {40, 54, 188, 26});
    // A longer name would be saved and then refused on opening.
    entry_->setMaxLength(int(limit::textLength));
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    place(ok_, "确定修改按钮", {48, 92, 60, 24});
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    place(cancel_, "取消修改按钮", {136, 92, 60, 24});
    // Enter applies from the entry and the list as from OK itself.
    ok_->setDefault(true);

    connect(commonRadio_, &QRadioButton::clicked, this, &ParameterDialog::onCommonValuesRadioClicked);
    connect(typedRadio_, &QRadioButton::clicked, this, &ParameterDialog::onEnterValueRadioClicked);
    connect(combo_, &CommonValuesCombo::listClosed, this, &ParameterDialog::onCommonValuesListClosed);
    connect(ok_, &QPushButton::clicked, this, &ParameterDialog::applyParameter);
    connect(cancel_, &QPushButton::clicked, this, &ParameterDialog::onParameterDialogCancel);
    // Focus events on these two widgets set the radios; key presses on the entry are filtered to a
    // decimal number.
    entry_->installEventFilter(this);
    combo_->installEventFilter(this);

    // The layout for the kind is applied last, after every control exists and is connected.
    onParameterDialogCreated();
}

// QDialog's destructor hides the open list, which reports its closing; by then this is no
// longer a ParameterDialog, so nothing may answer.
ParameterDialog::~ParameterDialog() { disconnect(combo_, nullptr, this, nullptr); }

void ParameterDialog::onParameterDialogCreated()
{
    const QString& kindText = setup_.state->parameterKind;
    setWindowTitle(kindText);
    layout_ = parameterLayout(kindText);
    const bool tall = layout_ == ParameterLayout::MeterResistance || layout_ == ParameterLayout::CommonOrTyped;
    const int height = (tall ? kTallHeight : kShortHeight) - setup_.frameHeightCorrection;
    // The client size is the designed outer size less the frame. For a tall layout with no
    // correction, that is 251 - 5 = 246 wide and 158 - 29 = 129 high.
    setFixedSize(kDesignedWidth - kDesignFrameWidth, height - kDesignFrameHeight);
    prompt_->setText(parameterPrompt(kindText));
    // The buttons sit below two rows of choices at 92, and below a single row at 64.
    const int buttonTop = tall ? 92 : 64;
    ok_->move(ok_->x(), buttonTop);
    cancel_->move(cancel_->x(), buttonTop);

    // Numeric kinds disable the input method and hint numbers only; the two name kinds keep the
    // input method so that any text can be typed.
    const bool decimal = !parameterTakesText(kindText);
    entry_->setInputMethodHints(decimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
    entry_->setAttribute(Qt::WA_InputMethodEnabled, !decimal);

    // Cleared first, so the list holds only the items added for this layout.
    combo_->clear();
    switch (layout_) {
    case ParameterLayout::MeterResistance:
        combo_->hide();
        // The list is hidden, and the entry sits at x 40 beside the typed radio. The common radio
        // stands for the ideal value: infinite for a voltmeter, about zero for the other meters.
        entry_->setGeometry(40, 54, 188, entry_->height());
        commonRadio_->setText(kindText == param::VoltmeterResistance ? QStringLiteral("无穷大")
                                                                     : QStringLiteral("约等于零"));
        break;
    case ParameterLayout::CommonOrTyped:
        combo_->setGeometry(100, 24, 120, combo_->height());
        entry_->setGeometry(100, 54, 120, entry_->height());
        commonRadio_->setText(QStringLiteral("常用规格"));
        typedRadio_->setText(QStringLiteral("输入参数"));
        combo_->addItems(parameterItems(kindText, setup_.partKind));
        // No common value is chosen until the user picks one.
        combo_->setCurrentIndex(-1);
        break;
    case ParameterLayout::ListOnly:
        // With OK focused, Enter applies the first item, which is already chosen.
        ok_->setFocus();
        combo_->addItems(parameterItems(kindText, setup_.partKind));
        combo_->setCurrentIndex(0);
        combo_->setGeometry(16, combo_->y(), 212, combo_->height());
        commonRadio_->hide();
        typedRadio_->hide();
        entry_->hide();
        // An early return skips chooseTyped. With both radios hidden and unchecked,
        // commonValueChosen and typedValueChosen both read false here.
        return;
    case ParameterLayout::EntryOnly:
        entry_->setGeometry(16, 24, 212, entry_->height());
        commonRadio_->hide();
        typedRadio_->hide();
        combo_->hide();
        break;
    }
    // The entry has the focus from the start, so the typed value is the choice, also
    // where its radio is hidden.
    chooseTyped();
}

void ParameterDialog::chooseTyped()
{
    // Focusing the entry alone only posts a focus event, which comes later or, before the window
    // is shown, not at all.
    entry_->setFocus();
    // Focus events reach a window only once it is shown; the choice holds before.
    onParameterBoxFocused();
}

// A hidden radio never counts as chosen, even if it is checked.
bool ParameterDialog::commonValueChosen() const { return !commonRadio_->isHidden() && commonRadio_->isChecked(); }

bool ParameterDialog::typedValueChosen() const { return typedRadio_->isChecked(); }

int ParameterDialog::chosenPosition() const { return combo_->currentIndex(); }

QString ParameterDialog::enteredText() const { return entry_->text(); }

// Used by the apply step after a refusal, so the user types again into an empty entry.
void ParameterDialog::retryEntry()
{
    entry_->clear();
    chooseTyped();
}

void ParameterDialog::onCommonValuesRadioClicked()
{
    commonRadio_->setChecked(true);
    // Clearing the entry leaves the list as the only source of a value.
    entry_->clear();
    // Only the CommonOrTyped layout shows its list; in the meter layout, the radio alone stands
    // for the ideal value.
    if (layout_ == ParameterLayout::CommonOrTyped)
        combo_->showPopup();
}

void ParameterDialog::onEnterValueRadioClicked()
{
    typedRadio_->setChecked(true);
    combo_->setCurrentIndex(-1);
    // An entry that still holds text keeps both its text and the present focus; only a blank entry
    // is given the focus.
    if (withoutBlanks(entry_->text()).isEmpty())
        chooseTyped();
}

void ParameterDialog::onParameterBoxFocused()
{
    typedRadio_->setChecked(true);  // the other one goes off with it
    // With no list item chosen, the typed text is the only value left.
    combo_->setCurrentIndex(-1);
}

void ParameterDialog::onCommonValuesComboFocused()
{
    commonRadio_->setChecked(true);
    entry_->clear();
}

// Moving the focus to OK lets Enter apply the item just picked.
void ParameterDialog::onCommonValuesListClosed() { ok_->setFocus(); }

void ParameterDialog::applyParameter()
{
    // The apply step either closes the dialog or refuses and calls retryEntry; without an apply
    // step, OK simply accepts.
    if (setup_.applyStep)
        setup_.applyStep->applyParameter(*this);
    else
        closeDialog();
}

void ParameterDialog::onParameterDialogCancel() { reject(); }

void ParameterDialog::onParameterDialogClosing()
{
    // A canvas that has been destroyed reads null through its QPointer, and then nothing gets the
    // focus.
    QWidget* target = setup_.state->parameterKind == param::BoardPartName ? setup_.boardCanvas.data()
                                                                          : setup_.experimentCanvas.data();
    if (!target)
        return;
    target->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

void ParameterDialog::done(int result)
{
    QDialog::done(result);
    // Hidden first: the canvas's window is no longer blocked when it takes the focus back.
    if (!closing_) {
        closing_ = true;
        onParameterDialogClosing();
    }
}

bool ParameterDialog::acceptsDecimalKey(const QString& typed) const
{
    // The key is checked against the text as if the selection were deleted and the keys appended
    // at the end; the cursor position is not considered. For example, with "3.5" in the entry, "."
    // is refused, but if all of "3.5" is selected, "." is accepted.
    QString kept = entry_->text();
    if (entry_->hasSelectedText())
        kept.remove(entry_->selectionStart(), entry_->selectedText().size());
    for (QChar c : typed) {
        if (c == QLatin1Char('.')) {
            // Only one decimal point may appear in the whole text; digits, blanks and signs are
            // not counted.
            if (kept.contains(c))
                return false;
        } else if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('+') && c != QLatin1Char('-')) {
            return false;
        }
        kept += c;
    }
    return true;
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == entry_)
            onParameterBoxFocused();
        else if (watched == combo_)
            onCommonValuesComboFocused();
    } else if (watched == entry_ && event->type() == QEvent::KeyPress && !parameterTakesText(state().parameterKind)) {
        // Typed keys are kept to a decimal number; editing keys and pasting pass.
        auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts with Ctrl, Alt or Meta pass, as do keys with empty or non-printable text, such
        // as Backspace and the arrow keys.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QString typed = key->text();
        if (!command && !typed.isEmpty() && typed.at(0).isPrint() && !acceptsDecimalKey(typed))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void runParameterDialog(const ParameterDialogSetup& setup)
{
    // The dialog may outlive an exec whose parent went away meanwhile.
    QPointer<ParameterDialog> dialog = new ParameterDialog(setup);
    dialog->exec();
    delete dialog.data();
}

}  // namespace qm

// The parameter dialog: its layout for each parameter kind, the choice between a common
// value and a typed one, the keyboard, modality, closing and where the focus goes back.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "model/records.h"
#include "panel/parameter_dialog.h"
#include "platform/back_image_widget.h"
#include "support/qstring_printer.h"

namespace qm::test {
namespace {

using L = ParameterLayout;

// Opens the dialog on its own (not modally), shown and active, as tests can drive it.
struct OpenDialog : ParameterApplyStep {
    // Every kind opens with the same old values (12.5, 3.8, "L1"). The layout test checks that the
    // entry still starts empty. Setting applyStep to this routes OK to applyParameter below.
    // Non-modal showing keeps the test in control, and waiting for activation makes the later
    // focus checks meaningful.
    explicit OpenDialog(const QString& kindText, const QString& partKind = {}, int frameHeightCorrection = 0)
    {
        state.parameterKind = kindText;
        state.parameterOldValue = 12.5;
        state.parameterOldRating = 3.8;
        state.parameterOldText = QStringLiteral("L1");
        ParameterDialogSetup setup;
        setup.state = &state;
        setup.partKind = partKind;
        setup.frameHeightCorrection = frameHeightCorrection;
        setup.applyStep = this;
        dialog = std::make_unique<ParameterDialog>(setup);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // OK records what the dialog hands over.
    void applyParameter(ParameterDialog& d) override
    {
        // Records one line per OK as common|typed|position|text, with the flags printed as 1 or 0.
        // For example, a pick of list item 2 with nothing typed gives "1|0|2|".
        applied << QStringLiteral("%1|%2|%3|%4")
                       .arg(d.commonValueChosen())
                       .arg(d.typedValueChosen())
                       .arg(d.chosenPosition())
                       .arg(d.enteredText());
        // closeOnApply is cleared by RefusedEntryStaysOpenForAnotherTry to act like an apply that
        // refuses and leaves the dialog open.
        if (closeOnApply)
            d.closeDialog();
    }
    template <typename W = QWidget>
    W* control(const char* name) const
    {
        // Controls are found by object name. A missing one fails the test with that name and comes
        // back null.
        W* w = dialog->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QRadioButton* commonRadio() const { return control<QRadioButton>("常用参数单选框"); }
    QRadioButton* typedRadio() const { return control<QRadioButton>("输入参数单选框"); }
    QComboBox* combo() const { return control<QComboBox>("常用参数组合框"); }
    QLineEdit* entry() const { return control<QLineEdit>("参数编辑框"); }
    QPushButton* ok() const { return control<QPushButton>("确定修改按钮"); }
    QPushButton* cancel() const { return control<QPushButton>("取消修改按钮"); }
    // The combo's item texts in list order, for comparison with a KindCase's items.
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < combo()->count(); ++i)
            out << combo()->itemText(i);
        return out;
    }
    // Picks the item at the position in the dropped-down list with the arrow keys and Enter.
    void pickFromList(int position)
    {
        QAbstractItemView* view = combo()->view();
        ASSERT_TRUE(view->isVisible());
        view->setCurrentIndex(view->model()->index(0, 0));
        for (int i = 0; i < position; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // The popup took the activation here; a window manager hands it back to the dialog.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    ParameterDialogState state;
    QStringList applied;
    bool closeOnApply = true;
    std::unique_ptr<ParameterDialog> dialog;
};

QStringList split(const char* items)
{
    // An empty string gives an empty list. QString::split would otherwise return one empty item,
    // which would never match a combo with no items.
    return items[0] ? QString::fromUtf8(items).split(QLatin1Char('|')) : QStringList();
}

// One row per kind text and part kind: the layout, prompt and list items the dialog must show, and
// whether its entry accepts any text.
struct KindCase {
    const char* kind;
    const char* partKind;
    L layout;
    const char* prompt;
    const char* items;  // joined by "|"
    const char* commonCaption;  // the first radio's caption in layouts A and B
    bool text;  // the entry takes any text
};

// 31 rows over 22 distinct kind texts. The category and wire texts repeat because their list
// depends on the part kind, and the plain resistor's category row has no items at all.
const KindCase kKindCases[] = {
    {"修改电源电压", "电源", L::EntryOnly, "请输入参数值：", "", "", false},
    {"修改干电池数", "电源", L::ListOnly, "请选择干电池节数：", "1节|2节|3节|4节", "", false},
    {"修改蓄电池数", "电源", L::ListOnly, "请选择蓄电池节数：", "1节|2节|3节", "", false},
    {"修改二极管颜色", "二极管", L::ListOnly, "请任选一种颜色：", "红色|黄色|蓝色", "", false},
    {"修改元件状态", "电灯", L::ListOnly, "请选择一种状态：", "正常|断路|短路", "", false},
    {"修改元件类别", "电源", L::ListOnly, "请选择一种元件类别：", "干电池|蓄电池|高能电池", "", false},
    {"修改元件类别", "流表单", L::ListOnly, "请选择一种元件类别：", "双量程电流表|通用电流表", "", false},
    {"修改元件类别", "流表双", L::ListOnly, "请选择一种元件类别：", "双量程电流表|通用电流表", "", false},
    {"修改元件类别", "压表单", L::ListOnly, "请选择一种元件类别：", "双量程电压表|通用电压表", "", false},
    {"修改元件类别", "压表双", L::ListOnly, "请选择一种元件类别：", "双量程电压表|通用电压表", "", false},
    {"修改元件类别", "温变电灯", L::ListOnly, "请选择一种元件类别：", "常规电灯|变阻电灯", "", false},
    {"修改元件类别", "电阻", L::ListOnly, "请选择一种元件类别：", "", "", false},
    {"修改金属丝类别", "电阻测试", L::ListOnly, "请选择一种金属丝：", "镍铬合金丝|铜镍合金丝|铁丝|铝丝|铜丝", "",
     false},
    {"修改金属丝长度", "电阻测试", L::EntryOnly, "请输入0～82.4之间数值：", "", "", false},
    {"修改金属丝直径", "电阻测试", L::EntryOnly, "请输入0.001～3之间数值：", "", "", false},
    {"修改电压表内阻", "压表双", L::MeterResistance, "请选择或输入参数值：", "", "无穷大", false},
    {"修改电流计内阻", "流计单", L::MeterResistance, "请选择或输入参数值：", "", "约等于零", false},
    {"修改电流表内阻", "流表单", L::MeterResistance, "请选择或输入参数值：", "", "约等于零", false},
    {"修改电源内阻", "电源", L::CommonOrTyped, "请选择或输入参数值：", "0Ω|1Ω|2Ω|5Ω|10Ω", "常用规格", false},
    {"修改电阻值", "变阻器", L::CommonOrTyped, "请选择或输入参数值：", "10Ω|20Ω|50Ω|100Ω|200Ω", "常用规格", false},
    {"修改电阻值", "电阻", L::CommonOrTyped, "请选择或输入参数值：", "1Ω|2Ω|5Ω|10Ω|20Ω", "常用规格", false},
    {"修改电阻值", "电热烧瓶", L::CommonOrTyped, "请选择或输入参数值：", "1Ω|2Ω|5Ω|10Ω|20Ω", "常用规格", false},
    {"修改常温阻值", "温变电灯", L::CommonOrTyped, "请选择或输入参数值：", "2.5V  8Ω|3.8V  12Ω", "常用规格", false},
    {"修改电灯阻值", "电灯", L::CommonOrTyped, "请选择或输入参数值：", "2.5V  8Ω|3.8V  12Ω", "常用规格", false},
    {"修改电灯额定电压", "电灯", L::CommonOrTyped, "请选择或输入参数值：", "2.5V  8Ω|3.8V  12Ω", "常用规格", false},
    {"修改额定电压", "压表单", L::CommonOrTyped, "请选择或输入参数值：", "10V |15V|30V |60V |300V", "常用规格", false},
    {"修改额定电压", "电铃", L::CommonOrTyped, "请选择或输入参数值：", "1.5V|3.0V |4.5V|6.0V |10V ", "常用规格", false},
    {"修改额定电流", "流计单", L::CommonOrTyped, "请选择或输入参数值：", "0.003A|1A|3A|6A|10A", "常用规格", false},
    {"修改额定功率", "电动机", L::CommonOrTyped, "请选择或输入参数值：", "1W|2W|3W|5W|10W", "常用规格", false},
    {"修改元件名称", "电灯", L::EntryOnly, "请输入元件新名称：", "", "", true},
    {"修改手绘元件名称", "", L::EntryOnly, "请输入元件新名称：", "", "", true},
};

// What each layout shows, where, and what it starts with.
struct LayoutCase {
    // The expected look of one layout. The places compare only left, top and width, so their
    // heights are left at 0.
    L layout;
    bool radios, combo, entry;
    QRect comboPlace, entryPlace;  // left, top, width of the shown ones (height from Qt)
    int buttonTop;
    int clientHeight;  // designed outer height less the design frame
    const char* focus;
    int selected;  // the list's position at the start
};

// Heights are the designed outer height minus a 29-pixel frame (158 − 29 = 129 for the two radio
// layouts, 130 − 29 = 101 for the others). Only ListOnly starts with item 0 chosen and the focus
// on OK; the rest start at -1 with the focus in the entry.
const LayoutCase kLayouts[] = {
    {L::MeterResistance, true, false, true, {}, {40, 54, 188, 0}, 92, 158 - 29, "参数编辑框", -1},
    {L::CommonOrTyped, true, true, true, {100, 24, 120, 0}, {100, 54, 120, 0}, 92, 158 - 29, "参数编辑框", -1},
    {L::ListOnly, false, true, false, {16, 24, 212, 0}, {}, 64, 130 - 29, "确定修改按钮", 0},
    {L::EntryOnly, false, false, true, {}, {16, 24, 212, 0}, 64, 130 - 29, "参数编辑框", -1},
};

void expectPlace(QWidget* w, QRect place, const QString& where)
{
    // Height is zeroed on the widget side too, because Qt picks it.
    EXPECT_EQ(QRect(w->x(), w->y(), w->width(), 0), place)
        << where.toStdString() << " " << w->objectName().toStdString();
}

TEST(ParameterDialog, EachKindOpensWithItsLayout)
{
    EXPECT_EQ(std::size(kKindCases), 31u);  // the 22 kinds, the list kinds once per part kind
    for (const KindCase& c : kKindCases) {
        const QString kindText = QString::fromUtf8(c.kind);
        const QString where = kindText + QLatin1Char('/') + QString::fromUtf8(c.partKind);
        SCOPED_TRACE(where.toStdString());
        OpenDialog d(kindText, QString::fromUtf8(c.partKind));
        // Finds the layout row for this kind's layout; the ASSERT stops the case if kLayouts lacks
        // one.
        const LayoutCase* lay = nullptr;
        for (const LayoutCase& l : kLayouts)
            if (l.layout == c.layout)
                lay = &l;
        ASSERT_NE(lay, nullptr);
        EXPECT_EQ(d.dialog->layoutKind(), c.layout);
        // Both the dialog and the free parameterLayout function must agree with the table for the
        // kind text.
        EXPECT_EQ(parameterLayout(kindText), c.layout);

        EXPECT_EQ(d.dialog->windowTitle(), kindText);
        // The width is fixed at 246 (251 − 5) for every layout; only the height depends on the
        // layout.
        EXPECT_EQ(d.dialog->size(), QSize(251 - 5, lay->clientHeight));
        EXPECT_EQ(d.control<QLabel>("参数修改提示标签")->text(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(d.commonRadio()->isVisible(), lay->radios);
        EXPECT_EQ(d.typedRadio()->isVisible(), lay->radios);
        EXPECT_EQ(d.combo()->isVisible(), lay->combo);
        EXPECT_EQ(d.entry()->isVisible(), lay->entry);
        EXPECT_TRUE(d.ok()->isVisible() && d.cancel()->isVisible());
        EXPECT_EQ(d.ok()->text(), QStringLiteral("确定"));
        EXPECT_EQ(d.cancel()->text(), QStringLiteral("取消"));
        EXPECT_EQ(d.ok()->geometry(), QRect(48, lay->buttonTop, 60, 24));
        EXPECT_EQ(d.cancel()->geometry(), QRect(136, lay->buttonTop, 60, 24));
        if (lay->combo)
            expectPlace(d.combo(), lay->comboPlace, where);
        if (lay->entry)
            expectPlace(d.entry(), lay->entryPlace, where);
        EXPECT_EQ(d.control("参数修改提示标签")->geometry(), QRect(16, 5, 160, 16));
        if (lay->radios) {
            EXPECT_EQ(d.commonRadio()->geometry(), QRect(20, 28, 120, 24));
            EXPECT_EQ(d.typedRadio()->geometry(), QRect(20, 56, 80, 24));
            EXPECT_EQ(d.commonRadio()->text(), QString::fromUtf8(c.commonCaption));
            EXPECT_EQ(d.typedRadio()->text(), c.layout == L::CommonOrTyped ? QStringLiteral("输入参数") : QString());
        }

        EXPECT_EQ(d.items(), split(c.items));
        // A list with no items reports -1 even in ListOnly, where position 0 is otherwise chosen
        // at the start.
        const int selected = d.items().isEmpty() ? -1 : lay->selected;
        EXPECT_EQ(d.dialog->chosenPosition(), selected);
        // The entry always starts empty, whatever the value it edits.
        EXPECT_EQ(d.entry()->text(), QString());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(lay->focus));
        // The typed value is the choice wherever the entry has the focus, even with its radio hidden.
        EXPECT_EQ(d.dialog->typedValueChosen(), lay->entry);
        EXPECT_FALSE(d.dialog->commonValueChosen());

        // Decimal entries keep what a number can hold; the names take any text.
        if (lay->entry) {
            d.entry()->setFocus();
            QTest::keyClicks(d.entry(), QStringLiteral("1a2.3.4 -x"));
            // For decimal entries "1a2.3.4 -x" becomes "12.34 -": the letters and the second point
            // are dropped, while the blank and the minus stay. Name entries keep all of it.
            EXPECT_EQ(d.entry()->text(), c.text ? QStringLiteral("1a2.3.4 -x") : QStringLiteral("12.34 -"));
        }
    }
}

TEST(ParameterDialog, KindTableNumbersTheTwentyTwoTexts)
{
    QSet<QString> seen;
    for (const KindCase& c : kKindCases)
        seen.insert(QString::fromUtf8(c.kind));
    // Kind numbers run from 1 for the source voltage to 22 for the board part name; any other text
    // numbers 0.
    EXPECT_EQ(seen.size(), 22);
    for (const QString& k : seen) {
        EXPECT_TRUE(k.startsWith(QStringLiteral("修改")));
        EXPECT_GE(parameterKindNumber(k), 1);
    }
    EXPECT_EQ(parameterKindNumber(param::SourceVoltage), 1);
    EXPECT_EQ(parameterKindNumber(param::BoardPartName), 22);
    // Any other text gets the plain decimal entry.
    EXPECT_EQ(parameterKindNumber(QStringLiteral("修改颜色")), 0);
    OpenDialog d(QStringLiteral("修改颜色"));
    EXPECT_EQ(d.dialog->layoutKind(), L::EntryOnly);
    EXPECT_EQ(d.control<QLabel>("参数修改提示标签")->text(), QStringLiteral("请输入参数值："));
}

TEST(ParameterDialog, HeightTakesTheFrameCorrection)
{
    OpenDialog tall(param::Resistance, kind::Resistor, 6);
    // The correction comes off the designed height before the frame: 158 − 6 − 29 = 123 here, and
    // 130 − 6 − 29 = 95 for the list layout.
    EXPECT_EQ(tall.dialog->height(), 158 - 6 - 29);
    OpenDialog shortOne(param::DryCells, kind::PowerSource, 6);
    EXPECT_EQ(shortOne.dialog->height(), 130 - 6 - 29);
}

TEST(ParameterDialog, CommonValueRadioDropsTheListAndPickingFocusesOk)
{
    OpenDialog d(param::Resistance, kind::Rheostat);
    // The typed text is there only to show that choosing the common value empties the entry.
    QTest::keyClicks(d.entry(), QStringLiteral("33"));
    QTest::mouseClick(d.commonRadio(), Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_TRUE(d.commonRadio()->isChecked());
    EXPECT_FALSE(d.typedRadio()->isChecked());
    EXPECT_EQ(d.entry()->text(), QString());
    EXPECT_TRUE(d.combo()->view()->isVisible());
    // Position 2 in the rheostat list (10Ω, 20Ω, 50Ω, …) is 50Ω. Picking moves the focus to OK, so
    // a second Enter applies.
    d.pickFromList(2);
    EXPECT_FALSE(d.combo()->view()->isVisible());
    EXPECT_EQ(d.dialog->chosenPosition(), 2);
    EXPECT_EQ(d.combo()->currentText(), QStringLiteral("50Ω"));
    EXPECT_EQ(QApplication::focusWidget(), d.ok());
    EXPECT_TRUE(d.dialog->commonValueChosen());
    // Enter on OK applies the common choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The common flag set, the typed flag clear, position 2 and no text. closeOnApply then hides
    // the dialog.
    EXPECT_EQ(d.applied, QStringList{QStringLiteral("1|0|2|")});
    EXPECT_FALSE(d.dialog->isVisible());
}

TEST(ParameterDialog, EntryAndListClearEachOther)
{
    OpenDialog d(param::RatedPower, kind::Motor);
    // Into the list: the entry empties and the common choice is on.
    QTest::keyClicks(d.entry(), QStringLiteral("7"));
    // Clicking the list alone empties the entry and turns the common choice on, before anything is
    // picked.
    QTest::mouseClick(d.combo(), Qt::LeftButton);
    EXPECT_EQ(d.entry()->text(), QString());
    EXPECT_TRUE(d.dialog->commonValueChosen());
    d.pickFromList(1);
    EXPECT_EQ(d.dialog->chosenPosition(), 1);
    // Into the entry: the list loses its choice.
    QTest::mouseClick(d.entry(), Qt::LeftButton);
    // Clicking into the entry drops the list's choice to -1 and blanks the combo's shown text.
    EXPECT_EQ(d.dialog->chosenPosition(), -1);
    EXPECT_TRUE(d.dialog->typedValueChosen());
    EXPECT_FALSE(d.dialog->commonValueChosen());
    EXPECT_EQ(d.combo()->currentText(), QString());
}

TEST(ParameterDialog, TypedValueRadioFocusesOnlyAnEmptyEntry)
{
    OpenDialog d(param::SourceResistance, kind::PowerSource);
    QTest::mouseClick(d.combo(), Qt::LeftButton);
    d.pickFromList(3);
    // Only blanks count as empty: the entry takes the focus.
    d.entry()->setText(QStringLiteral(" \u3000"));
    QTest::mouseClick(d.typedRadio(), Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(d.dialog->chosenPosition(), -1);
    EXPECT_TRUE(d.dialog->typedValueChosen());
    EXPECT_EQ(QApplication::focusWidget(), d.entry());

    // With text in it the focus stays on the radio.
    QTest::mouseClick(d.combo(), Qt::LeftButton);
    d.pickFromList(0);
    d.entry()->setText(QStringLiteral("4"));
    // Either way the list choice is cleared and the typed value chosen; only the focus differs
    // with text present.
    QTest::mouseClick(d.typedRadio(), Qt::LeftButton, {}, QPoint(6, 12));
    EXPECT_EQ(d.dialog->chosenPosition(), -1);
    EXPECT_TRUE(d.dialog->typedValueChosen());
    EXPECT_EQ(QApplication::focusWidget(), d.typedRadio());
}

TEST(ParameterDialog, IdealMeterRadioIsTheCommonChoice)
{
    OpenDialog d(param::VoltmeterResistance, kind::VoltmeterDual);
    QTest::keyClicks(d.entry(), QStringLiteral("100"));
    // In the meter layout the first radio stands for the ideal meter and has no list behind it, so
    // OK hands over position -1 with no text.
    QTest::mouseClick(d.commonRadio(), Qt::LeftButton, {}, QPoint(6, 12));
    // No list drops down in this layout.
    EXPECT_FALSE(d.combo()->view()->isVisible());
    EXPECT_EQ(d.entry()->text(), QString());
    QTest::mouseClick(d.ok(), Qt::LeftButton);
    EXPECT_EQ(d.applied, QStringList{QStringLiteral("1|0|-1|")});
}

TEST(ParameterDialog, EnterAppliesAndEscapeCancels)
{
    {
        OpenDialog d(param::SourceVoltage, kind::PowerSource);
        QTest::keyClicks(d.entry(), QStringLiteral("4.5"));
        QTest::keyClick(d.entry(), Qt::Key_Return);
        // Enter in the entry applies the typed 4.5 and accepts the dialog.
        EXPECT_EQ(d.applied, QStringList{QStringLiteral("0|1|-1|4.5")});
        EXPECT_FALSE(d.dialog->isVisible());
        EXPECT_EQ(d.dialog->result(), QDialog::Accepted);
    }
    {
        OpenDialog d(param::DryCells, kind::PowerSource);
        // In a list layout the focus starts on OK, so Enter applies the list's opening choice,
        // position 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.applied, QStringList{QStringLiteral("0|0|0|")});  // 1节, as opened
    }
    {
        OpenDialog d(param::PartName, kind::Lamp);
        QTest::keyClicks(d.entry(), QStringLiteral("l 2"));
        // Escape rejects without calling the apply step.
        QTest::keyClick(d.entry(), Qt::Key_Escape);
        EXPECT_TRUE(d.applied.isEmpty());
        EXPECT_FALSE(d.dialog->isVisible());
        EXPECT_EQ(d.dialog->result(), QDialog::Rejected);
    }
}

TEST(ParameterDialog, RefusedEntryStaysOpenForAnotherTry)
{
    OpenDialog d(param::LampResistance, kind::Lamp);
    d.closeOnApply = false;
    QTest::mouseClick(d.combo(), Qt::LeftButton);
    d.pickFromList(1);
    // Apply does not close here, so the dialog stays up as it would after a refused value.
    QTest::mouseClick(d.ok(), Qt::LeftButton);
    EXPECT_TRUE(d.dialog->isVisible());
    // retryEntry resets the dialog to a typed value: entry focused and emptied, list choice -1.
    d.dialog->retryEntry();
    EXPECT_EQ(QApplication::focusWidget(), d.entry());
    EXPECT_EQ(d.entry()->text(), QString());
    EXPECT_EQ(d.dialog->chosenPosition(), -1);
    EXPECT_TRUE(d.dialog->typedValueChosen());
    QTest::mouseClick(d.cancel(), Qt::LeftButton);
    EXPECT_FALSE(d.dialog->isVisible());
}

TEST(ParameterDialog, TheBlanksOfATypedValue)
{
    // Spaces, tabs and U+3000 are removed wherever they stand, including inside the number; a
    // string of blanks comes back empty.
    EXPECT_EQ(withoutBlanks(QStringLiteral(" 12 .5\t\u3000")), QStringLiteral("12.5"));
    EXPECT_EQ(withoutBlanks(QStringLiteral("   ")), QString());
}

// A window with the experiment canvas, and the board window with its canvas.
struct Windows {
    // The button at (0, 100) in the main window shows whether a click can get past a modal dialog.
    // The board window is a second top-level window with its own canvas for focus checks.
    Windows()
    {
        main.setObjectName(QStringLiteral("主窗口"));
        canvas = new QWidget(&main);
        canvas->setObjectName(QStringLiteral("显示画板"));
        other = new QPushButton(QStringLiteral("other"), &main);
        other->move(0, 100);
        main.resize(300, 200);
        main.show();
        board.setObjectName(QStringLiteral("电路图手绘板"));
        boardCanvas = new QWidget(&board);
        boardCanvas->setObjectName(QStringLiteral("前绘画板"));
        board.show();
    }
    QWidget main, board;
    QWidget* canvas;
    QWidget* boardCanvas;
    QPushButton* other;
};

// Runs the dialog modally; `whileOpen` acts on it from inside its event loop. The dialog
// is closed afterwards if the action left it open, so a test never waits for a person.
void runModal(ParameterDialogSetup setup, std::function<void(ParameterDialog&)> whileOpen)
{
    // The zero-delay timer fires only once runParameterDialog's modal loop is running, so the
    // active modal widget is the dialog. A failed ASSERT here leaves only the lambda, and the
    // reject below it is then skipped.
    QTimer::singleShot(0, [whileOpen] {
        auto* d = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        whileOpen(*d);
        // Rejecting when the action left the dialog open lets runParameterDialog return.
        if (d->isVisible())
            d->reject();
    });
    runParameterDialog(setup);
}

TEST(ParameterDialog, DestroyedWithItsListDroppedDown)
{
    // The list closes while the dialog is being destroyed; its report must reach nothing.
    OpenDialog d(param::Resistance, kind::Rheostat);
    QTest::mouseClick(d.commonRadio(), Qt::LeftButton, {}, QPoint(6, 12));
    ASSERT_TRUE(d.combo()->view()->isVisible());
    // QPointer turns null once the list view is deleted along with the combo, which is how the
    // test sees that destruction took the list too.
    QPointer<QWidget> list = d.combo()->view();
    int reports = 0;
    // Counts listClosed reports. reports lives until the test ends, so a report during destruction
    // lands on a live counter.
    QObject::connect(static_cast<CommonValuesCombo*>(d.combo()), &CommonValuesCombo::listClosed, [&] { ++reports; });
    d.dialog.reset();
    EXPECT_TRUE(list.isNull());
    EXPECT_GE(reports, 1);  // the list did close on the way out
}

TEST(ParameterDialog, ModalUntilOkClosesItWithoutAnApplyStep)
{
    Windows w;
    // The setup has no applyStep; OK must still close the dialog.
    ParameterDialogState state{.parameterKind = param::Resistance, .parameterOldValue = 10};
    ParameterDialogSetup setup{
        .state = &state, .partKind = kind::Rheostat, .parent = &w.main, .experimentCanvas = w.canvas};
    int otherClicks = 0;
    QObject::connect(w.other, &QPushButton::clicked, [&] { ++otherClicks; });
    bool wasOpen = false;
    runModal(setup, [&](ParameterDialog& d) {
        wasOpen = true;
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowTitle(), param::Resistance);
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("常用参数组合框"))->itemText(4), QStringLiteral("200Ω"));
        // The window behind takes no input.
        QTest::mouseClick(w.main.windowHandle(), Qt::LeftButton, {}, w.other->geometry().center());
        EXPECT_EQ(otherClicks, 0);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The state outlives the dialog for whoever reads it next.
    EXPECT_EQ(state.parameterKind, param::Resistance);
    EXPECT_EQ(state.parameterOldValue, 10);
    QTest::mouseClick(w.main.windowHandle(), Qt::LeftButton, {}, w.other->geometry().center());
    EXPECT_EQ(otherClicks, 1);
}

TEST(ParameterDialog, ClosingReturnsTheFocusToTheCanvasItCameFrom)
{
    Windows w;
    struct Case {
        QString kind;
        QWidget* expected;
        const char* closeWith;
    } cases[] = {
        {param::PartName, w.canvas, "取消修改按钮"},
        {param::DiodeColour, w.canvas, "确定修改按钮"},
        {param::BoardPartName, w.boardCanvas, "取消修改按钮"},
        {param::BoardPartName, w.boardCanvas, ""},  // the close box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + c.closeWith);
        // Focus is set on the main window and then the board window before each case, so the check
        // below sees a focus that closing the dialog moved.
        w.main.setFocus();
        w.board.setFocus();
        ParameterDialogState state{.parameterKind = c.kind};
        ParameterDialogSetup setup{
            .state = &state, .parent = &w.main, .experimentCanvas = w.canvas, .boardCanvas = w.boardCanvas};
        runModal(setup, [&](ParameterDialog& d) {
            if (c.closeWith[0])
                QTest::mouseClick(d.findChild<QPushButton*>(QString::fromUtf8(c.closeWith)), Qt::LeftButton);
            else
                d.close();
        });
        // Lets the pending focus changes land before reading the window's focus widget.
        QApplication::processEvents();
        // Experiment kinds return the focus to the experiment canvas; the board part name returns
        // it to the board canvas. This holds for Cancel, OK and the close box alike.
        EXPECT_EQ(c.expected->window()->focusWidget(), c.expected);
    }
}

}  // namespace
}  // namespace qm::test

/*
 * Runs the note font controls on both panel sets: the bold, italic and underline labels, and the
 * two drop-down lists for face name and size. The constructor puts its event filter on whichever
 * labels and lists exist, fills each size list, and connects clicks and Enter on list items to the
 * setters. Each change copies the editor's current NoteFont, changes one field, writes the caption
 * on both panel sets through PanelTwins, and passes the font to applyFont, so NoteEditor stays the
 * only holder of the font. A list hides when it loses focus.
 */
#include "panel/note_font_page.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>

#include "panel/note_editor.h"
#include "panel/settings_panel.h"

namespace qm {

namespace {

const QString kSmall = QStringLiteral("小");
const QString kLarge = QStringLiteral("大");
const QString kNameList = QStringLiteral("实物字体名列表框");
const QString kSizeList = QStringLiteral("实物字体大小列表框");
const QString kNameCaption = QStringLiteral("实物字体名标签");
const QString kSizeCaption = QStringLiteral("实物字体大小标签");
const QString kYes = QStringLiteral("是");
const QString kNo = QStringLiteral("否");

// The value caption each style's two labels (value and item) read.
struct StyleLabels {
    const char* value;
    const char* item;
};
// toggleStyle indexes this table by int(style) and eventFilter builds Style(i) from the row index,
// so the row order and the values of Style must agree.
const StyleLabels kStyleLabels[] = {
    {"粗体标签", "粗体项目标签"}, {"倾斜标签", "倾斜项目标签"}, {"下划线标签", "下划线项目标签"}};

// A drop-down: the two labels that open it and the list.
struct DropControls {
    const char* caption;
    const char* button;
    const QString& list;
};

}  // namespace

const QString& noteUsageText()
{
    static const QString text = QStringLiteral(
        "  单击实验区可在相应位置输入注释文字。\n"
        "  注释文字字体可在注释字体设置面板中预先设置或在输入过程中设置。\n"
        "  注释文字颜色可通过点击彩条设置，可预先设置也可在输入过程中设置。\n"
        "  右击实验区可结束注释，并切换到选择工具。");
    return text;
}

const QStringList& noteFontSizes()
{
    // The sizes offered; setNoteFontSize parses the chosen text back to a number.
    static const QStringList sizes = {
        QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("42"), QStringLiteral("48")};
    return sizes;
}

NoteFontPage::NoteFontPage(QWidget* root, NoteEditor& editor, QObject* parent)
    : QObject(parent), root_(root), editor_(editor)
{
    const DropControls drops[] = {{"实物字体名标签", "实物字体名下拉标签", kNameList},
                                  {"实物字体大小标签", "实物字大小下拉标签", kSizeList}};
    for (const QString& s : {kSmall, kLarge}) {
        for (const StyleLabels& l : kStyleLabels)
            for (const char* name : {l.value, l.item})
                if (QWidget* w = find(QString::fromUtf8(name) + s))
                    w->installEventFilter(this);
        for (const DropControls& d : drops)
            for (const char* name : {d.caption, d.button})
                if (QWidget* w = find(QString::fromUtf8(name) + s))
                    w->installEventFilter(this);
        // Only the size lists are filled here; the name lists get their items from
        // showFontFamilies.
        if (auto* sizes = root_->findChild<QListWidget*>(kSizeList + s)) {
            sizes->clear();
            sizes->addItems(noteFontSizes());
        }
        for (const QString& stem : {kNameList, kSizeList}) {
            auto* list = root_->findChild<QListWidget*>(stem + s);
            if (!list)
                continue;
            list->installEventFilter(this);
            // The stem decides which setter an item choice goes to.
            const bool names = stem == kNameList;
            // A click or Enter on an item chooses it.
            auto choose = [this, list, names] { names ? setAnnotationFontName(list) : setNoteFontSize(list); };
            connect(list, &QListWidget::itemClicked, this, choose);
            // itemActivated covers Enter, so the keyboard chooses exactly as a click does.
            connect(list, &QListWidget::itemActivated, this, choose);
        }
    }
    // The captions start out showing the editor's current font.
    const NoteFont& font = editor_.noteFont();
    PanelTwins twins(root_);
    twins.setText(QStringLiteral("注释说明标签"), noteUsageText());
    twins.setText(kNameCaption, font.faceName);
    twins.setText(kSizeCaption, QString::number(font.size));
}

QWidget* NoteFontPage::find(const QString& name) const { return root_->findChild<QWidget*>(name); }

void NoteFontPage::toggleNoteBold(const QString& caption) { toggleStyle(Style::Bold, caption); }
void NoteFontPage::toggleNoteItalic(const QString& caption) { toggleStyle(Style::Italic, caption); }
void NoteFontPage::toggleAnnotationUnderline(const QString& caption) { toggleStyle(Style::Underline, caption); }

void NoteFontPage::toggleStyle(Style style, const QString& caption)
{
    // The caption is the current value: 否 turns the style on, and any other text, 是 included,
    // turns it off.
    const int on = caption == kNo ? 1 : 0;
    PanelTwins(root_).setText(QString::fromUtf8(kStyleLabels[int(style)].value), on ? kYes : kNo);
    NoteFont font = editor_.noteFont();
    switch (style) {
    case Style::Bold:
        font.bold = on;
        break;
    case Style::Italic:
        font.italic = on;
        break;
    case Style::Underline:
        font.underline = on;
        break;
    }
    applyFont(font);
}

void NoteFontPage::setNoteFontSize(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    const int n = int(item->text().toDouble());
    if (n <= 0)
        return;  // the list offers only sizes; anything else would make an unreadable note
    NoteFont font = editor_.noteFont();
    font.size = n;
    PanelTwins(root_).setText(kSizeCaption, QString::number(n));
    // Both panel sets' size lists close, not only the one that was clicked.
    hideLists(kSizeList);
    applyFont(font);
}

void NoteFontPage::setAnnotationFontName(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    NoteFont font = editor_.noteFont();
    font.faceName = item->text();
    PanelTwins(root_).setText(kNameCaption, font.faceName);
    hideLists(kNameList);
    applyFont(font);
}

void NoteFontPage::showFontFamilies(const QStringList& families)
{
    const QString face = editor_.noteFont().faceName;
    for (const QString& s : {kSmall, kLarge}) {
        auto* list = root_->findChild<QListWidget*>(kNameList + s);
        if (!list)
            continue;
        list->clear();
        list->addItems(families);
        // With duplicate family names the last match becomes current.
        const QList<QListWidgetItem*> current = list->findItems(face, Qt::MatchExactly);
        if (!current.isEmpty())
            list->setCurrentItem(current.last());
    }
}

void NoteFontPage::hideLists(const QString& stem)
{
    for (const QString& s : {kSmall, kLarge})
        if (QWidget* list = find(stem + s))
            list->hide();
}

void NoteFontPage::applyFont(const NoteFont& font)
{
    // The editor measures itself in its new font and takes the measured size.
    editor_.setNoteFont(font);
    QTextEdit* editor = editor_.editor();
    // Focus and caret are only set on an open editor; the caret moves to the end so typing goes on
    // after the existing text.
    if (editor->isHidden())
        return;
    editor->setFocus();
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    editor->setTextCursor(end);
}

void NoteFontPage::toggleFontList(QListWidget* list, QWidget* label)
{
    if (!list || !label)
        return;
    list->setFocus();
    if (list->isHidden()) {
        // It opens on the face the caption shows, whichever panel set chose it.
        const QList<QListWidgetItem*> current = list->findItems(controlText(label), Qt::MatchExactly);
        if (!current.isEmpty())
            list->setCurrentItem(current.last());
        // The list appears 10 pixels left of its caption and 20 below it, above sibling widgets.
        list->move(label->x() - 10, label->y() + 20);
        list->raise();
        list->show();
        list->setFocus();
    } else {
        list->hide();
    }
}

bool NoteFontPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched);
    // A list that loses focus closes; the event still goes on to the list.
    if (list && event->type() == QEvent::FocusOut) {
        list->hide();
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    const QString name = watched->objectName();
    // The last character is the size suffix, so the controls found are those of the panel set that
    // was pressed.
    const QString s = name.right(1);
    for (int i = 0; i < 3; ++i) {
        const StyleLabels& l = kStyleLabels[i];
        if (name == QString::fromUtf8(l.value) + s || name == QString::fromUtf8(l.item) + s) {
            // Value label and item label both pass the value label's text, so either one toggles
            // from the same state.
            toggleStyle(Style(i), controlText(find(QString::fromUtf8(l.value) + s)));
            return true;
        }
    }
    if (name == kNameCaption + s || name == QStringLiteral("实物字体名下拉标签") + s) {
        toggleFontList(root_->findChild<QListWidget*>(kNameList + s), find(kNameCaption + s));
        return true;
    }
    if (name == kSizeCaption + s || name == QStringLiteral("实物字大小下拉标签") + s) {
        toggleDropList(root_->findChild<QListWidget*>(kSizeList + s), find(kSizeCaption + s));
        return true;
    }
    return false;
}

}  // namespace qm

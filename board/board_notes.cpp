// The board's note editor and the arrow settings page.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "board/board_window.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "model/undo.h"
#include "platform/text_box_limit.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/settings_store.h"
#include "render/note_box.h"

namespace qm {

namespace {
QFont qFontOf(const NoteFont& note)
{
    QFont font(note.faceName, note.size);
    font.setBold(note.bold);
    font.setItalic(note.italic);
    font.setUnderline(note.underline);
    return font;
}
}  // namespace

NoteBoxSize BoardWindow::measureBoardNote(const QString& text)
{
    PainterCanvas scratch(1, 1);
    return measureNoteBox(text, scratch, noteFont_);
}

// Measures the empty text to get one character's width and one line's height with the current note
// font. The editor opens one character wide and 8 pixels taller than a line, and it is lifted half
// a line so that it is centred on y. For example, with a line height of 20 at y = 100, the top of
// the box is at 90 and the box is 28 tall.
void BoardWindow::openBoardNoteEditor(int x, int y)
{
    const NoteBoxSize m = measureBoardNote({});
    boardNoteCharWidth = m.charWidth;
    boardNoteLineHeight = m.lineHeight;
    noteEditor_->clear();
    noteEditor_->setFont(qFontOf(noteFont_));
    noteEditor_->setCurrentFont(qFontOf(noteFont_));
    noteEditor_->setTextColor(colourFromBgr(boardColour));
    noteEditor_->setGeometry(x, y - boardNoteLineHeight / 2, boardNoteCharWidth, boardNoteLineHeight + 8);
    noteEditor_->show();
    noteEditor_->setFocus();
    // The caret's top-left at the start of the document is where the text begins inside the
    // widget. commitBoardNoteEdit adds this offset, so the stored note sits where its text was
    // drawn and not at the widget's corner.
    boardNoteCaretPoint = noteEditor_->cursorRect(QTextCursor(noteEditor_->document())).topLeft();
}

void BoardWindow::onBoardNoteTextChanged()
{
    // A longer note would be saved and then refused on opening; a line break is saved as CR LF.
    if (holdTextBoxWithin(*noteEditor_, limit::noteLength, 2))
        return;  // the box changed again and was measured then
    // clear() in openBoardNoteEditor runs before show() and lands here while the editor is hidden;
    // openBoardNoteEditor sizes the box itself.
    if (!noteEditor_->isVisible())
        return;
    // The whole text is measured in its saved CR LF form, so the box grows as the note is typed.
    const NoteBoxSize m = measureBoardNote(noteEditorText());
    noteEditor_->resize(m.width, m.height);
}

QString BoardWindow::noteEditorText() const
{
    // QTextEdit separates lines with \n only, so "a\nb" becomes "a\r\nb", which is 4 characters.
    // The same form is measured, limited and saved.
    return noteEditor_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void BoardWindow::commitBoardNoteEdit()
{
    // Once the editor is hidden, a repeated call does nothing.
    if (!noteEditor_ || !noteEditor_->isVisible())
        return;
    noteEditor_->hide();
    const QString text = noteEditorText();
    // Only spaces are removed before the test, so a note of nothing but spaces is dropped while a
    // note of only line breaks is kept.
    if (!QString(text).remove(QLatin1Char(' ')).isEmpty()) {
        Annotation note;
        // Widget position minus the board origin plus the caret offset gives board coordinates.
        // For example, an editor at x = 150 with the origin at 50 and a caret x of 4 gives 104.
        note.x = noteEditor_->x() - grid_.boardOriginX + boardNoteCaretPoint.x();
        note.y = noteEditor_->y() - grid_.boardOriginY + boardNoteCaretPoint.y();
        // For example, a width of 120 with a character width of 8 and a caret x of 4 gives 116.
        note.width = noteEditor_->width() - boardNoteCharWidth + boardNoteCaretPoint.x();
        // Removes the 8 pixels of padding added in openBoardNoteEditor.
        note.height = noteEditor_->height() - 8;
        note.text = text;
        note.font = noteFont_;
        note.charWidth = boardNoteCharWidth;
        note.lineHeight = boardNoteLineHeight;
        note.colour = boardColour;
        // The lambda counts the note against the board's limits. A non-empty message means a limit
        // would be passed, so the note is not added and no snapshot is pushed.
        if (const QString refusal = refusalOfAddition(board_, [&](LimitUsage& u) { addNote(u, note); });
            !refusal.isEmpty()) {
            inform(refusal);
        } else {
            board_.boardAnnotations.append(note);
            drawBoard();
            pushBoardSnapshot(board_);
        }
    }
    // Runs whether the note was kept, refused or dropped. Blocking signals keeps the clear from
    // reaching onBoardNoteTextChanged.
    noteEditor_->blockSignals(true);
    noteEditor_->clear();
    noteEditor_->blockSignals(false);
}

void BoardWindow::buildNoteFontPage(QWidget* page)
{
    auto label = [page](const char* name, const QString& text, QRect r) {
        auto* l = new QLabel(text, page);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(r);
        return l;
    };
    fontNameLabel_ = label("手绘字体名标签", {}, {4, 8, 100, 20});
    label("手绘字体名下拉标签", QStringLiteral("▼"), {106, 8, 16, 20});
    fontSizeLabel_ = label("手绘字体大小标签", {}, {4, 34, 100, 20});
    label("手绘字大小下拉标签", QStringLiteral("▼"), {106, 34, 16, 20});
    const char* flagNames[][2] = {
        {"粗体项标签", "粗体标签"}, {"倾斜项标签", "倾斜标签"}, {"下划线项标签", "下划线标签"}};
    const char* flagCaptions[] = {"粗体", "倾斜", "下划线"};
    for (int i = 0; i < 3; ++i) {
        QLabel* item = label(flagNames[i][0], QString::fromUtf8(flagCaptions[i]), {4, 60 + 24 * i, 60, 20});
        QLabel* value = label(flagNames[i][1], QStringLiteral("否"), {70, 60 + 24 * i, 30, 20});
        // Both the caption label and the value label map to the value label, so a lookup from
        // either one reaches the label that shows the flag.
        fontFlagLabels_.insert(item, value);
        fontFlagLabels_.insert(value, value);
        item->installEventFilter(this);
        value->installEventFilter(this);
    }
    // The four name and size labels created above share this name prefix. The flag labels got
    // their filter in the loop.
    for (QObject* o : page->findChildren<QLabel*>())
        if (o->objectName().startsWith(QStringLiteral("手绘字")))
            o->installEventFilter(this);
    fontList_ = new QListWidget(page);
    fontList_->setObjectName(QStringLiteral("手绘字体名列表框"));
    // The lists start just under their label rows (8 + 20 and 34 + 20); toggleBoardFontList moves
    // them again when it shows them.
    fontList_->setGeometry(0, 28, 130, 200);
    fontList_->hide();
    sizeList_ = new QListWidget(page);
    sizeList_->setObjectName(QStringLiteral("手绘字体大小列表框"));
    sizeList_->setGeometry(0, 54, 130, 200);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 42, 48})
        sizeList_->addItem(QString::number(size));
    sizeList_->hide();
    // A click or Enter on an item chooses it; losing the focus (eventFilter) only hides the list.
    for (QListWidget* list : {fontList_, sizeList_}) {
        list->installEventFilter(this);
        connect(list, &QListWidget::itemClicked, this,
                [this, list](QListWidgetItem* item) { chooseBoardFontItem(list, item); });
        connect(list, &QListWidget::itemActivated, this,
                [this, list](QListWidgetItem* item) { chooseBoardFontItem(list, item); });
    }
}

void BoardWindow::chooseBoardFontItem(QListWidget* list, QListWidgetItem* item)
{
    // The first of the two signals hides the list, so the second one returns here. A null item is
    // ignored.
    if (!item || list->isHidden())
        return;  // a style that activates on a single click sends both signals
    if (list == fontList_) {
        noteFont_.faceName = item->text();
        fontNameLabel_->setText(item->text());
    } else {
        // The size is parsed from the item's text.
        noteFont_.size = settingNumber(item->text());
        fontSizeLabel_->setText(item->text());
    }
    list->hide();
    onBoardNoteFontChanged();
}

void BoardWindow::setBoardNoteDefaultFont()
{
    // Only the font and the metrics are reset; the editor's own font is left unchanged. The font
    // list selects the row with the default face if there is one, and no size row is selected.
    noteFont_ = NoteFont{};
    fontNameLabel_->setText(noteFont_.faceName);
    for (int i = 0; i < fontList_->count(); ++i)
        if (fontList_->item(i)->text() == noteFont_.faceName)
            fontList_->setCurrentRow(i);
    fontSizeLabel_->setText(QString::number(noteFont_.size));
    for (QLabel* value : fontFlagLabels_)
        value->setText(QStringLiteral("否"));
    const NoteBoxSize m = measureBoardNote({});
    boardNoteCharWidth = m.charWidth;
    boardNoteLineHeight = m.lineHeight;
}

void BoardWindow::toggleBoardNoteFlag(QLabel* value)
{
    // 否 marks an off flag, so clicking it switches the flag on and shows 是.
    const bool on = value->text() == QStringLiteral("否");
    value->setText(on ? QStringLiteral("是") : QStringLiteral("否"));
    const QString name = value->objectName();
    // Any object name other than the first two selects underline.
    int& flag = name == QStringLiteral("粗体标签")   ? noteFont_.bold
                : name == QStringLiteral("倾斜标签") ? noteFont_.italic
                                                     : noteFont_.underline;
    flag = on ? 1 : 0;
    onBoardNoteFontChanged();
}

void BoardWindow::toggleBoardFontList(QListWidget* list, QLabel* label)
{
    if (list->isHidden()) {
        // The list opens 10 pixels left of its label, never past the page's left edge, and 20
        // pixels below it. For example, a label at x = 4 puts the list at x = 0.
        list->move(label->x() - 10 < 0 ? 0 : label->x() - 10, label->y() + 20);
        // The keys start from the item the label shows.
        if (QListWidgetItem* shown = list->findItems(label->text(), Qt::MatchExactly).value(0))
            list->setCurrentItem(shown);
        list->show();
        list->raise();
        list->setFocus();  // only a shown list can take it
    } else {
        list->hide();
    }
}

void BoardWindow::onBoardNoteFontChanged()
{
    // Remeasures with the current text so that the stored character width and line height follow
    // the new font.
    const NoteBoxSize m = measureBoardNote(noteEditorText());
    boardNoteCharWidth = m.charWidth;
    boardNoteLineHeight = m.lineHeight;
    const QFont font = qFontOf(noteFont_);
    // A hidden editor only needs the widget font; openBoardNoteEditor sets the formats when it
    // opens.
    if (!noteEditor_->isVisible()) {
        noteEditor_->setFont(font);
        return;
    }
    QTextCharFormat format;
    format.setFont(font);
    formatBoardNoteText(format);
    noteEditor_->resize(m.width, m.height);
    noteEditor_->setFocus();
    // A new font moves the text inside the widget, so the caret offset used by commitBoardNoteEdit
    // is taken again. The cursor then goes to the end so typing continues after the text.
    boardNoteCaretPoint = noteEditor_->cursorRect(QTextCursor(noteEditor_->document())).topLeft();
    noteEditor_->moveCursor(QTextCursor::End);
}

void BoardWindow::formatBoardNoteText(const QTextCharFormat& format)
{
    // The editor is one note in one font and colour: what is typed already and what comes next.
    noteEditor_->blockSignals(true);
    QTextCursor all(noteEditor_->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    // Sets the format for the characters typed next.
    noteEditor_->mergeCurrentCharFormat(format);
    noteEditor_->blockSignals(false);
}

void BoardWindow::storeArrowSetting(const QString& key) { storeSetting(host_.settingsStore(), host_.settings(), key); }

SettingsValues& BoardWindow::values() { return host_.settings(); }

void BoardWindow::setBoardArrowType(int step)
{
    int& type = values().boardArrowType;
    // The type wraps within 0..1: a step of +1 from 1 gives 0, and a step of -1 from 0 gives 1.
    type += step;
    if (type > 1)
        type = 0;
    else if (type < 0)
        type = 1;
    storeArrowSetting(QStringLiteral("SHJLX"));
    drawArrowPreview();
}

void BoardWindow::setBoardArrowHead(int step)
{
    // Typed value plus step, clamped to 10..30. The long long sum keeps a huge typed number from
    // overflowing. For example, "29" with a step of 3 gives 30.
    const int v = int(std::clamp(settingNumber(arrowHeadBox_->text()) + (long long)step, 10LL, 30LL));
    values().boardArrowHead = v;
    arrowHeadBox_->setText(QString::number(v));
    storeArrowSetting(QStringLiteral("SHJRC"));
    // The shaft may be at most half the head minus 3: a head of 10 allows 2, and a head of 30
    // allows 12.
    const int m = v / 2 - 3;
    // A shaft above the new limit is cut down to it.
    if (settingNumber(arrowShaftBox_->text()) > m) {
        arrowShaftBox_->setText(QString::number(m));
        values().boardArrowShaft = m;
    }
    setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(m) + QStringLiteral("。"));
    drawArrowPreview();
}

void BoardWindow::setBoardArrowShaft(int step)
{
    const long long typed = settingNumber(arrowShaftBox_->text()) + (long long)step;
    const int m = values().boardArrowHead / 2 - 3;
    // Takes its limit from the stored head. A sum of zero or less gives 1. For example, with a
    // head of 20 the limit is 7, so a typed 9 gives 7.
    const int v = typed > 0 ? int(std::min<long long>(typed, m)) : 1;
    values().boardArrowShaft = v;
    arrowShaftBox_->setText(QString::number(v));
    storeArrowSetting(QStringLiteral("SHJBC"));
    setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(m) + QStringLiteral("。"));
    drawArrowPreview();
}

}  // namespace qm

// The note font page of the settings panel: face and size from drop-down lists, bold, italic
// and underline by clicking their "否" / "是" captions. Every change goes to the note editor's
// font, which re-measures the editor (and resizes it at once while a note is being typed).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "model/records.h"

class QListWidget;
class QWidget;

namespace qm {

class NoteEditor;

// The note page's usage text (lines joined by LF, as the label breaks them).
const QString& noteUsageText();
// The sizes the size lists offer.
const QStringList& noteFontSizes();

class NoteFontPage : public QObject {
    Q_OBJECT
public:
    // root holds both panel sets.
    NoteFontPage(QWidget* root, NoteEditor& editor, QObject* parent = nullptr);

    // caption: the value caption of the panel variant pressed ("否" switches the style on).
    void toggleNoteBold(const QString& caption);
    void toggleNoteItalic(const QString& caption);
    void toggleAnnotationUnderline(const QString& caption);
    void setNoteFontSize(QListWidget* list);
    void setAnnotationFontName(QListWidget* list);
    // Shows the list below its label, or hides it when shown; the list gets the focus.
    void toggleFontList(QListWidget* list, QWidget* label);
    void toggleDropList(QListWidget* list, QWidget* label) { toggleFontList(list, label); }
    // Both name lists offer these families; the editor's face is the chosen item when a list opens.
    void showFontFamilies(const QStringList& families);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Style { Bold, Italic, Underline };
    void toggleStyle(Style style, const QString& caption);
    // The editor takes the font; a note being typed is resized and keeps its caret at the end.
    void applyFont(const NoteFont& font);
    void hideLists(const QString& stem);
    QWidget* find(const QString& name) const;

    QWidget* root_;
    NoteEditor& editor_;
};

}  // namespace qm

// A note's font on a canvas and the box its text takes: shared by the experiment's and the
// board's note editors and the repaint that draws the notes.
#pragma once

#include <QString>

#include "model/records.h"
#include "platform/canvas.h"

namespace qm {

// The size a note's text takes in a font.
struct NoteBoxSize {
    int width = 0;
    int height = 0;
    int charWidth = 0;  // width of "aaa"
    int lineHeight = 0;  // height of "f"
};

CanvasFont canvasFontOf(const NoteFont& font);

// Measures a note's text (lines joined by CR LF) on the canvas in the font: the widest line
// is the one with the most GBK bytes, its drawn width plus charWidth; the height is the
// lines times lineHeight plus 8. The canvas's font is left set to the note's font.
NoteBoxSize measureNoteBox(const QString& text, Canvas& canvas, const NoteFont& font);

}  // namespace qm

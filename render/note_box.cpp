#include "render/note_box.h"

#include "model/gbk.h"

namespace qm {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

CanvasFont canvasFontOf(const NoteFont& font)
{
    CanvasFont f;
    f.face = font.faceName;
    f.pointSize = font.size;
    f.bold = font.bold != 0;
    f.italic = font.italic != 0;
    f.underline = font.underline != 0;
    f.strikeOut = font.strikeOut != 0;
    f.angle = font.angle;
    return f;
}

NoteBoxSize measureNoteBox(const QString& text, Canvas& canvas, const NoteFont& font)
{
    canvas.setFont(canvasFontOf(font));
    NoteBoxSize size;
    size.charWidth = canvas.textWidth(QStringLiteral("aaa"));
    size.lineHeight = canvas.textHeight();
    if (text.isEmpty()) {
        size.width = size.charWidth;
        size.height = size.lineHeight + 8;
        return size;
    }
    QStringList textLines = text.split(kLineBreak);
    const bool endsWithBreak = text.endsWith(kLineBreak);
    if (endsWithBreak)
        textLines.removeLast();  // empty after a trailing break: no width, but its line counts below
    const int lines = std::max<int>(1, textLines.size()) + (endsWithBreak ? 1 : 0);
    size.height = size.lineHeight * lines + 8;
    // The widest line is counted in GBK bytes, not drawn pixels: the first with the most bytes.
    int widest = -1, widestBytes = 0;
    for (int i = 0; i < textLines.size(); ++i) {
        const int bytes = gbkByteLength(textLines[i]);
        if (bytes > widestBytes) {
            widestBytes = bytes;
            widest = i;
        }
    }
    size.width = widest < 0 ? size.charWidth : canvas.textWidth(textLines[widest]) + size.charWidth;
    return size;
}

}  // namespace qm

// The box a note's text takes: lines, the widest line by GBK bytes, the font.
#include <gtest/gtest.h>

#include "model/gbk.h"
#include "render/note_box.h"

namespace qm {
namespace {

// Each test measures against the fixture's default NoteFont on a 10×10 canvas. charWidth() and
// lineHeight() measure empty text to get the one-character and one-line units the other tests
// build their expected sizes from.
class NoteMeasureTest : public ::testing::Test {
protected:
    PainterCanvas canvas{10, 10};
    NoteFont font;
    int charWidth() { return measureNoteBox(QString(), canvas, font).charWidth; }
    int lineHeight() { return measureNoteBox(QString(), canvas, font).lineHeight; }
};

TEST_F(NoteMeasureTest, EmptyTextIsOneCharWideAndOneLineHigh)
{
    const NoteBoxSize s = measureNoteBox(QString(), canvas, font);
    canvas.setFont(canvasFontOf(font));
    // The one-character unit is the canvas's width of the three-character string "aaa" in the
    // note's font, so the font must be set on the canvas before comparing.
    EXPECT_EQ(s.charWidth, canvas.textWidth(QStringLiteral("aaa")));
    EXPECT_GT(s.charWidth, 0);
    EXPECT_EQ(s.width, s.charWidth);
    // The box height is the lines' total height plus 8 padding pixels; for empty text that is one
    // line, and the width is the bare character unit.
    EXPECT_EQ(s.height, s.lineHeight + 8);
}

TEST_F(NoteMeasureTest, LinesCountTrailingBreaks)
{
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"ab", 1}, {"ab\r\n", 2}, {"ab\r\nc", 2}, {"ab\r\n\r\n", 3}, {"\r\n", 2}, {"a\r\n\r\nb", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(measureNoteBox(QString::fromUtf8(c.text), canvas, font).height, lineHeight() * c.lines + 8);
    }
}

TEST_F(NoteMeasureTest, WidestLineIsChosenByGbkBytes)
{
    const QString chinese = QStringLiteral("中文字符");  // 8 bytes
    const QString latin = QStringLiteral("WWWWWWW");  // 7 bytes, drawn wider
    canvas.setFont(canvasFontOf(font));
    ASSERT_EQ(gbkByteLength(chinese), 8);
    ASSERT_GT(canvas.textWidth(latin), canvas.textWidth(chinese));
    // The box width is the chosen line's drawn width plus one character unit. The 8-byte line is
    // chosen over the 7-byte line, although the 7-byte line draws wider, whichever order the two
    // lines come in.
    const int expected = canvas.textWidth(chinese) + charWidth();
    EXPECT_EQ(measureNoteBox(latin + QStringLiteral("\r\n") + chinese, canvas, font).width, expected);
    EXPECT_EQ(measureNoteBox(chinese + QStringLiteral("\r\n") + latin, canvas, font).width, expected);
    // Equal byte counts: the first such line wins.
    const QString narrow = QStringLiteral("iiiiiiii");
    canvas.setFont(canvasFontOf(font));
    // "iiiiiiii" also counts 8 bytes, so it ties with the Chinese line and, coming first, sets the
    // width.
    EXPECT_EQ(measureNoteBox(narrow + QStringLiteral("\r\n") + chinese, canvas, font).width,
              canvas.textWidth(narrow) + charWidth());
}

TEST_F(NoteMeasureTest, OnlyLineBreaksAreOneCharWide)
{
    // Lines that hold only breaks have no text width, so the width is the character unit alone.
    EXPECT_EQ(measureNoteBox(QStringLiteral("\r\n\r\n"), canvas, font).width, charWidth());
}

TEST_F(NoteMeasureTest, TheFontDecidesTheMeasures)
{
    NoteFont large;
    large.size = 24;
    large.bold = 1;
    const NoteBoxSize small = measureNoteBox(QStringLiteral("abc"), canvas, font);
    const NoteBoxSize big = measureNoteBox(QStringLiteral("abc"), canvas, large);
    EXPECT_GT(big.charWidth, small.charWidth);
    EXPECT_GT(big.lineHeight, small.lineHeight);
    EXPECT_GT(big.width, small.width);
}

}  // namespace
}  // namespace qm

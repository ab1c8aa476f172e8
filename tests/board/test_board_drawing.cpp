#include <QRegularExpression>
#include <climits>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QSet>

#include "board/board_drawing.h"
#include "board/shape_codes.h"
#include "model/field_ranges.h"
#include "platform/canvas.h"

namespace qm {
namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;

int pixel(const Canvas& c, int x, int y) { return bgrFromColour(c.image()->pixelColor(x, y)); }

// The board writes its names in 宋体; the program stands Noto Serif CJK SC in for it at start-up,
// whose line box is taller than 宋体's. Set before any test uses a font, so no cached face differs.
class ProgramFaces : public ::testing::Environment {
public:
    void SetUp() override { QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")); }
};
[[maybe_unused]] const auto* const kProgramFaces = ::testing::AddGlobalTestEnvironment(new ProgramFaces);

bool anyOf(const Canvas& c, QRect box, int colour)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (pixel(c, x, y) == colour)
                return true;
    return false;
}

QImage imageOf(int code)
{
    PainterCanvas c(kBoardSymbolSize, kBoardSymbolSize);
    c.drawPicture(0, 0, boardSymbolImage(code));
    return *c.image();
}

// A lead reaches the picture's edge on exactly the sides that carry a terminal, so every
// orientation, blade and wiring variant is drawn where its terminals are.
TEST(BoardSymbols, LeadsReachTheEdgesWhereTheTerminalsAre)
{
    const BoardSymbolImages images = makeBoardSymbolImages();
    ASSERT_EQ(images.size(), kShapeCodeCount);
    for (int code = 1; code <= kShapeCodeCount; ++code) {
        SCOPED_TRACE(code);
        PainterCanvas c(kBoardSymbolSize, kBoardSymbolSize);
        ASSERT_EQ(images.at(code - 1).size(), QSize(kBoardSymbolSize, kBoardSymbolSize));
        c.drawPicture(0, 0, images.at(code - 1));
        SideTerminals marks = sideTerminalMarks(code);
        if (code == 59 || code == 60 || code >= 61) {
            const bool vertical = code == 60 || code == 63 || code == 64;
            marks = vertical ? SideTerminals{"", "", "x", "x"} : SideTerminals{"x", "x", "", ""};
        }
        EXPECT_EQ(anyOf(c, {0, 28, 1, 3}, kBlack), !marks.left.isEmpty());
        EXPECT_EQ(anyOf(c, {57, 28, 1, 3}, kBlack), !marks.right.isEmpty());
        EXPECT_EQ(anyOf(c, {28, 0, 3, 1}, kBlack), !marks.top.isEmpty());
        EXPECT_EQ(anyOf(c, {28, 57, 3, 1}, kBlack), !marks.bottom.isEmpty());
        EXPECT_EQ(pixel(c, 57, 0), kWhite);  // the background stays white (transparent)
    }
}

TEST(BoardSymbols, MeterSignsSitWhereTheBoardPaintsThemOver)
{
    // Picture pixels are board pixels minus (1, 1): the plus's upright of code 35 at board x + 9.
    EXPECT_EQ(bgrFromColour(imageOf(35).pixelColor(8, 24)), kBlack);
    EXPECT_EQ(bgrFromColour(imageOf(36).pixelColor(49, 24)), kBlack);
    EXPECT_EQ(bgrFromColour(imageOf(37).pixelColor(34, 8)), kBlack);
    EXPECT_EQ(bgrFromColour(imageOf(38).pixelColor(34, 49)), kBlack);
    EXPECT_EQ(bgrFromColour(imageOf(35).pixelColor(49, 24)), kWhite);
}

// Picture pixels of the switches, in the frame of codes 5, 6 and 9-11: leads left and right on
// row 29, the double throw's common lead from the top.
TEST(BoardSymbols, SwitchesShowHollowContactsAndABladeOffTheLine)
{
    auto ink = [](int code, int x, int y) { return bgrFromColour(imageOf(code).pixelColor(x, y)) == kBlack; };
    const struct {
        int code;
        QList<QPoint> hollow;  // contact centres: white inside a black rim
        QList<QPoint> black;
        QList<QPoint> white;
    } cases[] = {
        // Open: the blade rises from the left contact, well clear of the right one.
        {5, {{17, 29}, {41, 29}}, {{29, 22}}, {{29, 29}, {38, 24}}},
        // Closed: the blade rests on the right contact above the line; the line itself stays
        // broken between the contacts, so the symbol is no wire.
        {6, {{17, 29}, {41, 29}}, {{29, 26}, {40, 25}}, {{29, 29}, {24, 29}, {34, 29}, {29, 22}}},
        // Middle: the blade hangs from the common contact between the throws and touches neither.
        {9, {{17, 29}, {41, 29}, {29, 19}}, {{29, 30}}, {{22, 29}, {36, 29}, {29, 37}, {24, 26}, {34, 26}}},
        // Thrown to one side: the blade reaches that contact and leaves the other.
        {10, {{17, 29}, {41, 29}, {29, 19}}, {{23, 24}}, {{29, 30}, {35, 24}}},
        {11, {{17, 29}, {41, 29}, {29, 19}}, {{35, 24}}, {{29, 30}, {23, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (QPoint p : c.hollow) {
            EXPECT_FALSE(ink(c.code, p.x(), p.y())) << p.x() << "," << p.y();
            EXPECT_TRUE(ink(c.code, p.x() - 3, p.y()) && ink(c.code, p.x() + 3, p.y())) << p.x() << "," << p.y();
        }
        for (QPoint p : c.black)
            EXPECT_TRUE(ink(c.code, p.x(), p.y())) << p.x() << "," << p.y();
        for (QPoint p : c.white)
            EXPECT_FALSE(ink(c.code, p.x(), p.y())) << p.x() << "," << p.y();
    }
}

// Synthetic pictures: picture n is white with an n-coloured square in its corner, so a pixel
// tells which picture was drawn.
BoardSymbolImages markedPictures()
{
    BoardSymbolImages images;
    for (int n = 1; n <= kShapeCodeCount; ++n) {
        QImage img(kBoardSymbolSize, kBoardSymbolSize, QImage::Format_RGB888);
        img.fill(Qt::white);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                img.setPixelColor(x, y, colourFromBgr(n * 3));
        images.append(img);
    }
    return images;
}

class BoardDrawing : public ::testing::Test {
protected:
    BoardDrawing() : back(621, 502), front(621, 502) {}

    void draw(Canvas& canvas)
    {
        BoardPainter painter(canvas, board, grid, display, gesture, pictures, NoteFont{});
        painter.drawBoard(&front);
    }
    void draw() { draw(back); }
    QPoint node(int c, int r) const { return {40 + 30 * c, 41 + 30 * r}; }  // 621 x 502 grid
    int addPart(const QString& id, const QString& label, int code, int x, int y)
    {
        Component c;
        c.id = id;
        c.label = label;
        c.labelIsAscii = label.toLatin1() == label.toUtf8() ? 1 : 0;
        c.picture = code;
        c.x = x;
        c.y = y;
        board.boardParts.append(c);
        return int(board.boardParts.size());
    }
    // Which marked picture lies at the symbol drawn at pixel p (0 for none).
    int pictureAt(QPoint p) const { return pixel(back, p.x() + 2, p.y() + 2) / 3; }

    PainterCanvas back;
    PainterCanvas front;
    BoardDocument board;
    BoardGrid grid;
    BoardDisplay display;
    BoardGestureView gesture;
    BoardSymbolImages pictures = markedPictures();
};

TEST_F(BoardDrawing, GridLinesAlternateGreysAndStayUnderThePan)
{
    draw();
    EXPECT_EQ(grid.boardGridColumns, 18);
    EXPECT_EQ(grid.boardGridRows, 14);
    const int grey = 0xC0C0C0;
    const int light = 0xECECEC;
    EXPECT_TRUE(anyOf(back, {40, 41, 30, 1}, grey));
    EXPECT_TRUE(anyOf(back, {40, 71, 30, 1}, light));
    EXPECT_TRUE(anyOf(back, {40, 101, 30, 1}, grey));
    EXPECT_TRUE(anyOf(back, {70, 41, 1, 30}, light));
    EXPECT_FALSE(anyOf(back, {41, 42, 28, 28}, grey));
    EXPECT_FALSE(anyOf(back, {0, 0, 621, 40}, grey));  // nothing above the top border
    EXPECT_EQ(front.image()->pixelColor(40, 41), back.image()->pixelColor(40, 41));

    gesture.boardPanOffset = {7, 5};
    grid.boardGridShown = 0;
    draw();
    EXPECT_FALSE(anyOf(back, {0, 0, 621, 502}, grey));
}

TEST_F(BoardDrawing, WiresReachPastTheirUpperLeftNodeSoCornersClose)
{
    Wire w;
    w.colour = 0x0000FF;
    w.points = {{1, 1}, {4, 1}, {4, 3}};
    board.boardWires.append(w);
    draw();
    const QPoint a = node(1, 1);
    const QPoint corner = node(4, 1);
    EXPECT_EQ(pixel(back, a.x() - 1, a.y()), w.colour);
    EXPECT_EQ(pixel(back, a.x() - 2, a.y()), kWhite);
    EXPECT_EQ(pixel(back, corner.x(), corner.y()), w.colour);
    EXPECT_EQ(pixel(back, corner.x(), corner.y() - 1), w.colour);
    EXPECT_EQ(pixel(back, corner.x(), node(4, 3).y() - 1), w.colour);

    gesture.boardPanOffset = {7, 0};
    draw();
    EXPECT_EQ(pixel(back, a.x() + 6, a.y()), w.colour);
    EXPECT_EQ(pixel(back, a.x() - 2, a.y()), kWhite);
}

TEST_F(BoardDrawing, OnlyJunctionsWithADotDrawOne)
{
    JunctionNode j;
    j.point = {3, 3};
    j.dot = 1;
    board.boardJunctions.append(j);
    j.point = {6, 3};
    j.dot = 0;
    board.boardJunctions.append(j);
    grid.boardGridShown = 0;
    draw();
    const QPoint p = node(3, 3);
    EXPECT_EQ(pixel(back, p.x(), p.y()), kBlack);
    EXPECT_EQ(pixel(back, p.x() + 2, p.y() - 2), kBlack);
    EXPECT_EQ(pixel(back, p.x() + 5, p.y()), kWhite);
    EXPECT_FALSE(anyOf(back, {node(6, 3).x() - 4, node(6, 3).y() - 4, 9, 9}, kBlack));
}

TEST_F(BoardDrawing, SymbolsShowThroughTheirWhiteAndGetLeadsOnTerminalSides)
{
    back.resize(621, 502);
    addPart(QStringLiteral("电阻1"), QStringLiteral("R1"), 26, 2, 2);  // vertical: top and bottom leads
    display.boardShowNames = 0;
    draw();
    const QPoint p = node(2, 2);
    EXPECT_EQ(pictureAt(p), 26);
    // The picture's white lets the grid line through the block's middle row show.
    EXPECT_TRUE(anyOf(back, {p.x() + 10, p.y() + 30, 10, 1}, 0xECECEC));
    EXPECT_EQ(pixel(back, p.x() + 30, p.y() - 1), kBlack);
    EXPECT_EQ(pixel(back, p.x() + 30, p.y() + 59), kBlack);
    EXPECT_NE(pixel(back, p.x() - 1, p.y() + 30), kBlack);
}

TEST_F(BoardDrawing, MetersAndMotorsWriteShortNamesInsideTheirCircle)
{
    struct Row {
        const char* label;
        int picture;  // drawn picture: lettered 39, or the empty circle 61
        const char* textCall;  // a text call expected, empty for none
    };
    const Row rows[] = {
        {"A1", 61, "text "},  // centred on the circle: TextInsideCirclesIsCentredOnIt
        {"A", 39, ""},
        {"X", 61, "text "},
        {"电流表", 39, "text 41 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        board.boardParts.clear();
        addPart(QStringLiteral("电流表1"), QString::fromUtf8(r.label), 39, 0, 0);
        draw();
        EXPECT_EQ(pictureAt(node(0, 0)), r.picture);

        RecordingCanvas rec(621, 502);
        BoardPainter painter(rec, board, grid, display, gesture, pictures, NoteFont{});
        painter.drawBoardPart(1, 0, 0);
        const QString texts = rec.calls().filter(QStringLiteral("text ")).join(QLatin1Char('|'));
        if (*r.textCall)
            EXPECT_TRUE(texts.startsWith(QString::fromUtf8(r.textCall))) << texts.toStdString();
        else
            EXPECT_TRUE(texts.isEmpty()) << texts.toStdString();
        if (QString::fromUtf8(r.label) == QStringLiteral("X")) {
            EXPECT_TRUE(rec.calls().contains(QStringLiteral("font 华文中宋 17 0")));
        }
    }

    display.boardShowNames = 0;
    board.boardParts.clear();
    addPart(QStringLiteral("电流表1"), QStringLiteral("A1"), 39, 0, 0);
    draw();
    EXPECT_EQ(pictureAt(node(0, 0)), 39);
}

// The names inside meter and motor circles, the large single letter and the pictures' own letters
// lie inside the circle with a pixel to spare and are centred on it, whatever the face's line box.
TEST_F(BoardDrawing, TextInsideCirclesIsCentredOnIt)
{
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Serif CJK SC"));
    pictures = makeBoardSymbolImages();
    grid.boardGridShown = 0;
    struct Row {
        int code;
        const char* label;
        int emptyCircle;  // the letterless circle of the same orientation
    };
    const Row rows[] = {
        {39, "A1", 61}, {43, "V1", 61}, {35, "G1", 61}, {33, "M1", 59}, {34, "M2", 60}, {41, "A3", 63}, {46, "V2", 64},
        {40, "A1", 62}, {39, "X", 61},  {39, "A", 61},  {33, "M", 59},  {43, "V", 61},  {36, "G", 62},  {45, "V", 63},
    };
    const QPoint at = node(4, 4);
    const QRect box(at.x() + 2, at.y() + 2, 56, 56);  // the picture, without the leads at the nodes
    auto isInk = [](const Canvas& c, QPoint p) { return pixel(c, p.x(), p.y()) != kWhite; };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " " + r.label);
        board.boardParts.clear();
        addPart(QStringLiteral("表1"), QString::fromUtf8(r.label), r.code, 4, 4);
        draw();
        PainterCanvas labelled(back.width(), back.height());
        labelled.copyFrom(back);
        board.boardParts.clear();
        addPart(QStringLiteral("表1"), QString(), r.emptyCircle, 4, 4);
        draw();

        // The circle's inside: the white pixels reached from its middle without crossing the ring.
        QSet<QPoint> inside;
        QList<QPoint> todo{at + QPoint(30, 30)};
        while (!todo.isEmpty()) {
            const QPoint p = todo.takeLast();
            if (!box.contains(p) || inside.contains(p) || isInk(back, p))
                continue;
            inside.insert(p);
            todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
        }
        ASSERT_LT(inside.size(), 600);  // a closed ring
        QRect circle, ink;
        for (const QPoint& p : inside)
            circle |= QRect(p, QSize(1, 1));
        int outside = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint p(x, y);
                if (!isInk(labelled, p) || isInk(back, p))
                    continue;
                ink |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        outside += inside.contains(p + QPoint(dx, dy)) ? 0 : 1;
            }
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(outside, 0) << "ink " << ink.left() - at.x() << "," << ink.top() - at.y() << " " << ink.width() << "x"
                              << ink.height();
        // Middles as twice the coordinate, so that half pixels compare exactly: within 1.5 px.
        EXPECT_LE(std::abs((ink.left() + ink.right()) - (circle.left() + circle.right())), 3)
            << ink.left() - at.x() << ".." << ink.right() - at.x();
        EXPECT_LE(std::abs((ink.top() + ink.bottom()) - (circle.top() + circle.bottom())), 3)
            << ink.top() - at.y() << ".." << ink.bottom() - at.y();
    }
}

TEST_F(BoardDrawing, LabelPositionsByGroupAndNoneForTheSource)
{
    struct Row {
        int code;
        QPoint at;  // relative to the symbol's pixel; (-1, -1) for no label
    };
    const Row rows[] = {{25, {20, 1}}, {26, {40, 20}}, {23, {20, 40}}, {24, {0, 20}},
                        {5, {41, 1}},  {1, {-1, -1}},  {29, {20, 40}}, {58, {0, 20}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        board.boardParts.clear();
        addPart(QStringLiteral("电阻1"), QStringLiteral("Q1"), r.code, 0, 0);
        RecordingCanvas rec(621, 502);
        BoardPainter painter(rec, board, grid, display, gesture, pictures, NoteFont{});
        painter.drawBoardPart(1, 100, 200);
        const QStringList texts = rec.calls().filter(QStringLiteral("text "));
        if (r.at.x() < 0) {
            EXPECT_TRUE(texts.isEmpty());
        } else {
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_TRUE(
                texts.first().startsWith(QStringLiteral("text %1 %2 Q").arg(100 + r.at.x()).arg(200 + r.at.y())))
                << texts.first().toStdString();
        }
    }
}

TEST_F(BoardDrawing, HiddenPolarityPaintsTheSignsWhite)
{
    pictures = makeBoardSymbolImages();
    grid.boardGridShown = 0;
    addPart(QStringLiteral("电流表1"), QStringLiteral("A1"), 39, 2, 2);
    display.boardShowNames = 0;
    const QPoint p = node(2, 2);
    draw();
    EXPECT_EQ(pixel(back, p.x() + 9, p.y() + 25), kBlack);
    display.boardShowPolarity = 0;
    draw();
    EXPECT_FALSE(anyOf(back, {p.x() + 7, p.y() + 21, 6, 6}, kBlack));  // plus
    EXPECT_FALSE(anyOf(back, {p.x() + 47, p.y() + 21, 7, 6}, kBlack));  // minus
    EXPECT_TRUE(anyOf(back, {p.x() + 3, p.y() + 29, 1, 3}, kBlack));  // the lead stays
}

TEST_F(BoardDrawing, TheDraggedSymbolIsDrawnOnlyAtTheDragPositionOverNotes)
{
    addPart(QStringLiteral("电阻1"), QStringLiteral("R1"), 25, 2, 2);
    board.boardSelectedPart = 1;
    Annotation note;
    note.x = 300;
    note.y = 300;
    note.lineHeight = 14;
    note.text = QStringLiteral("ab\r\ncd");
    board.boardAnnotations.append(note);
    gesture.boardPartDragging = 1;
    gesture.boardDragPosition = {340, 341};

    RecordingCanvas rec(621, 502);
    BoardPainter painter(rec, board, grid, display, gesture, pictures, NoteFont{});
    painter.drawBoard();
    const QStringList pics = rec.calls().filter(QStringLiteral("picture"));
    ASSERT_EQ(pics.size(), 1);
    EXPECT_TRUE(pics.first().contains(QStringLiteral("341 342"))) << pics.first().toStdString();
    const int notePos = int(rec.calls().indexOf(QStringLiteral("text 340 355 cd")));
    ASSERT_GE(notePos, 0);  // the note's second line, one lineHeight down
    EXPECT_LT(notePos, int(rec.calls().indexOf(pics.first())));
}

// A note of 3,000 lines at the largest line height a file may hold: the lines run on down and
// the farthest ones stop at the end of int instead of wrapping back above the note.
TEST_F(BoardDrawing, ANoteWithAMillionPixelLinesNeverWrapsAboveItself)
{
    Annotation note;
    note.x = 10;
    note.y = 10;
    note.lineHeight = kFarthestCoordinate;
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("行");
    note.text = lines.join(QStringLiteral("\r\n"));
    board.boardAnnotations.append(note);

    RecordingCanvas rec(621, 502);
    BoardPainter painter(rec, board, grid, display, gesture, pictures, NoteFont{});
    painter.drawBoard();
    const QStringList texts = rec.calls().filter(QRegularExpression(QStringLiteral("^text .* 行$")));
    ASSERT_EQ(texts.size(), 3000);
    qint64 last = INT_MIN;
    for (const QString& call : texts) {
        const qint64 y = call.section(QLatin1Char(' '), 2, 2).toLongLong();
        ASSERT_GE(y, last) << call.toStdString();
        last = y;
    }
    EXPECT_EQ(last, INT_MAX);
}

TEST_F(BoardDrawing, ArrowsAndThePendingWireMoveWithThePanButTheDraggedArrowOnlyWithTheMouse)
{
    grid.boardGridShown = 0;
    Arrow arrow;
    arrow.colour = 0x0000FF;
    arrow.x = 100;
    arrow.y = 100;
    arrow.dx = 80;
    board.boardArrows.append(arrow);
    board.boardPendingWire.colour = 0x00FF00;
    board.boardPendingWire.points = {{1, 8}, {5, 8}};
    gesture.boardPanOffset = {0, 20};
    draw();
    EXPECT_EQ(pixel(back, 40 + 120, 41 + 120), arrow.colour);
    EXPECT_NE(pixel(back, 40 + 120, 41 + 100), arrow.colour);
    EXPECT_EQ(pixel(back, node(3, 8).x(), node(3, 8).y() + 20), board.boardPendingWire.colour);

    gesture.boardPanOffset = {};
    gesture.boardArrowDragging = 1;
    gesture.boardArrowHit = 1;
    gesture.boardDragPosition = {300, 400};
    draw();
    EXPECT_NE(pixel(back, 40 + 120, 41 + 100), arrow.colour);
    EXPECT_EQ(pixel(back, 320, 400), arrow.colour);

    gesture.boardArrowDragging = 0;
    gesture.boardArrowDrawing = 1;
    gesture.boardColour = 0xFF0000;
    gesture.boardPressPoint = {50, 450};
    gesture.boardArrowEnd = {150, 450};
    draw();
    EXPECT_EQ(pixel(back, 70, 450), 0xFF0000);
}

}  // namespace
}  // namespace qm

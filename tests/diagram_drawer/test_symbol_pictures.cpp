#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>

#include "diagram/drawer/diagram_symbols.h"

namespace qm {
namespace {

bool isInk(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

TEST(DiagramSymbolPictures, EveryPictureIs34By24BlackOnWhite)
{
    for (int i = 1; i < kDiagramSymbolCount; ++i) {
        const auto symbol = static_cast<DiagramSymbol>(i);
        const QImage img = renderDiagramSymbol(symbol);
        SCOPED_TRACE(diagramSymbolName(symbol).toStdString());
        ASSERT_EQ(img.size(), QSize(kDiagramSymbolWidth, kDiagramSymbolHeight));
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;  // no colour
                ink += isInk(img, x, y);
            }
        EXPECT_GT(ink, 30);
    }
}

// The drawer's leads stop one pixel inside the picture (its left lead's last pixel is column 1,
// its right lead starts at column 32, on row 12), and a fully wired three-terminal part's middle
// lead reaches row 1 from above or row 22 from below: the art must meet them there.
TEST(DiagramSymbolPictures, LeadsMeetTheDrawersLeads)
{
    using S = DiagramSymbol;
    for (int i = 1; i < kDiagramSymbolCount; ++i) {
        const auto symbol = static_cast<S>(i);
        SCOPED_TRACE(diagramSymbolName(symbol).toStdString());
        const QImage img = renderDiagramSymbol(symbol);
        EXPECT_TRUE(isInk(img, 1, 12));
        if (symbol != S::TTopNeutral && symbol != S::TTopRight) {
            EXPECT_TRUE(isInk(img, 32, 12));
        }
    }
    for (S up : {S::TUpNeutral, S::TUpLeft, S::TUpRight, S::RheostatSliderUp}) {
        SCOPED_TRACE(diagramSymbolName(up).toStdString());
        EXPECT_TRUE(isInk(renderDiagramSymbol(up), 17, 1));
        EXPECT_FALSE(isInk(renderDiagramSymbol(up), 17, 22));
    }
    for (S down : {S::TDownNeutral, S::TDownLeft, S::TDownRight, S::RheostatSliderDown}) {
        SCOPED_TRACE(diagramSymbolName(down).toStdString());
        EXPECT_TRUE(isInk(renderDiagramSymbol(down), 17, 22));
        EXPECT_FALSE(isInk(renderDiagramSymbol(down), 17, 1));
    }
}

// Rows of ink in one column of a picture.
int inkRows(const QImage& img, int x)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += isInk(img, x, y);
    return n;
}

// A closed switch must not read as a plain wire: its pivot is an open ring standing out above
// and below the lead, and its blade is drawn heavier than the leads on either side.
TEST(DiagramSymbolPictures, ClosedSwitchShowsItsPivotAndBladeApartFromTheLead)
{
    for (DiagramSymbol s : {DiagramSymbol::SwitchClosed, DiagramSymbol::SwitchOpen}) {
        SCOPED_TRACE(diagramSymbolName(s).toStdString());
        const QImage img = renderDiagramSymbol(s);
        EXPECT_TRUE(isInk(img, 10, 9) && isInk(img, 10, 15));  // the ring, 3 px over and under the lead
        EXPECT_FALSE(isInk(img, 10, 12));  // open inside
    }
    const QImage closed = renderDiagramSymbol(DiagramSymbol::SwitchClosed);
    EXPECT_EQ(inkRows(closed, 3), 1);  // left lead
    EXPECT_EQ(inkRows(closed, 30), 1);  // right lead
    for (int x = 16; x <= 22; ++x)
        EXPECT_GE(inkRows(closed, x), 2) << x;  // the blade
}

// Mirrored pictures are mirrored about column 17, where the symbol's centre is.
TEST(DiagramSymbolPictures, MirrorPairsAreMirrorImagesAboutTheCentreColumn)
{
    using S = DiagramSymbol;
    // clang-format off
    const std::pair<S, S> pairs[] = {{S::CellPositiveLeft, S::CellPositiveRight},
                                     {S::DiodeRight, S::DiodeLeft},
                                     {S::SBothLeftThrown, S::SBothRightThrown},
                                     {S::SLowLeftUp, S::SLowRightUp},
                                     {S::RheostatVerticalRight, S::RheostatVerticalLeft},
                                     {S::RheostatOutLeft, S::RheostatOutRight}};
    // clang-format on
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(diagramSymbolName(a).toStdString());
        const QImage left = renderDiagramSymbol(a), right = renderDiagramSymbol(b);
        EXPECT_NE(left, right);
        for (int y = 0; y < kDiagramSymbolHeight; ++y)
            for (int x = 1; x < kDiagramSymbolWidth; ++x)
                EXPECT_EQ(isInk(left, x, y), isInk(right, 34 - x, y)) << x << "," << y;
    }
}

TEST(DiagramSymbolPictures, NamesAreDistinctAndTheSetIsLoadedAndReleased)
{
    QSet<QString> names;
    for (int i = 1; i < kDiagramSymbolCount; ++i)
        names.insert(diagramSymbolName(static_cast<DiagramSymbol>(i)));
    EXPECT_EQ(names.size(), kDiagramSymbolCount - 1);
    EXPECT_EQ(diagramSymbolName(DiagramSymbol::RheostatOutRight), QStringLiteral("r-out-right"));
    EXPECT_EQ(diagramSymbolName(DiagramSymbol::TUpNeutral), QStringLiteral("t-up-neutral"));

    DiagramSymbolPictures pictures;
    EXPECT_TRUE(pictures.picture(DiagramSymbol::Lamp).isNull());
    pictures.load();
    EXPECT_EQ(pictures.picture(DiagramSymbol::Lamp), renderDiagramSymbol(DiagramSymbol::Lamp));
    EXPECT_TRUE(pictures.picture(DiagramSymbol::None).isNull());
    pictures.release();
    EXPECT_FALSE(pictures.isLoaded());
    EXPECT_TRUE(pictures.picture(DiagramSymbol::Lamp).isNull());
}

// QM_DIAGRAM_SHEET=/tmp/sheet.png writes every picture, enlarged, onto one sheet for looking at.
TEST(DiagramSymbolPictures, ContactSheet)
{
    const QString path = qEnvironmentVariable("QM_DIAGRAM_SHEET");
    if (path.isEmpty())
        GTEST_SKIP() << "set QM_DIAGRAM_SHEET to write the sheet";
    constexpr int zoom = 4, columns = 8;
    const int rows = (kDiagramSymbolCount + columns - 1) / columns;
    QImage sheet(columns * (kDiagramSymbolWidth + 4) * zoom, rows * (kDiagramSymbolHeight + 4) * zoom,
                 QImage::Format_RGB32);
    sheet.fill(QColor(200, 220, 255));
    QPainter p(&sheet);
    for (int i = 1; i < kDiagramSymbolCount; ++i) {
        const QImage img = renderDiagramSymbol(static_cast<DiagramSymbol>(i));
        const int cx = (i % columns) * (kDiagramSymbolWidth + 4) * zoom,
                  cy = (i / columns) * (kDiagramSymbolHeight + 4) * zoom;
        p.drawImage(QRect(cx, cy, kDiagramSymbolWidth * zoom, kDiagramSymbolHeight * zoom), img);
    }
    p.end();
    ASSERT_TRUE(sheet.save(path));
}

}  // namespace
}  // namespace qm

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "diagram/drawer/diagram_symbols.h"

namespace qm {
namespace {

bool isInk(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 160;
}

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
        const int cx = (i % columns) * (kDiagramSymbolWidth + 4) * zoom, cy = (i / columns) * (kDiagramSymbolHeight + 4) * zoom;
        p.drawImage(QRect(cx, cy, kDiagramSymbolWidth * zoom, kDiagramSymbolHeight * zoom), img);
    }
    p.end();
    ASSERT_TRUE(sheet.save(path));
}

}  // namespace
}  // namespace qm

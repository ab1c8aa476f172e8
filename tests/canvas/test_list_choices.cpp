// A diode's colour chosen as a pupil does: the diode pressed on the experiment canvas, the
// panel's colour box pressed, an item of the parameter dialog's list chosen and OK clicked.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "canvas_fixture.h"
#include "panel/parameter_dialog.h"
#include "panel/settings_panel.h"

namespace qm::test {
namespace {

class ListChoiceTest : public CanvasTest {
protected:
    ListChoiceTest() { realRepaint = true; }

    // Presses the panel control, which opens the parameter dialog modally, picks the list's
    // item and clicks OK. False when no dialog came up or it stayed open.
    bool chooseFromList(const QString& control, int item)
    {
        bool closed = false;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            opened = true;
            d->findChild<QComboBox*>(QStringLiteral("常用参数组合框"))->setCurrentIndex(item);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
            closed = !d->isVisible();
            if (!closed)
                d->reject();
        });
        QTest::mousePress(this->control(control), Qt::LeftButton);
        QApplication::processEvents();
        return opened && closed;
    }
    // The mean colour of a box of the shown canvas.
    QColor meanColour(QRect box)
    {
        const QImage& image = canvasWidget()->backImage();
        long long r = 0, g = 0, b = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        const long long n = qMax<long long>(1, (long long)box.width() * box.height());
        return QColor(int(r / n), int(g / n), int(b / n));
    }
};

// The list's position becomes the diode's value (0 red, 1 yellow, 2 blue), both colour boxes
// name it, the canvas shows the dome in it, and a change is one undo step while choosing the
// colour it already has is none. The colour is not electrical: nothing is solved.
TEST_F(ListChoiceTest, ChoosingADiodeColourRecoloursItsDomeAndNamesItInBothBoxes)
{
    const int diode = place(QStringLiteral("二极管"), 300, 160);
    chooseTool("实物_选择");
    const Component& d = doc().componentList.at1(diode);
    click(d.x + 50, d.y + 120);  // its foot: selects it
    ASSERT_EQ(doc().selectedComponent, diode);
    const QRect dome(d.x + 52, d.y + 40, 6, 20);

    struct Row {
        int item;
        const char* name;
        bool changes;
        bool (*looks)(const QColor&);
    };
    const auto reddish = [](const QColor& c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; };
    const auto yellowish = [](const QColor& c) { return c.red() > c.blue() + 50 && c.green() > c.blue() + 50; };
    const auto bluish = [](const QColor& c) { return c.blue() > c.red() + 60; };
    const Row rows[] = {{1, "黄色", true, yellowish},
                        {2, "蓝色", true, bluish},
                        {2, "蓝色", false, bluish},
                        {0, "红色", true, reddish}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const qsizetype snaps = snapshots();
        const int solvesBefore = solves;
        ASSERT_TRUE(chooseFromList(QStringLiteral("电压编辑框小"), r.item));
        EXPECT_EQ(doc().componentList.at1(diode).value, double(r.item));
        EXPECT_EQ(controlText(control(QStringLiteral("电压编辑框小"))), QString::fromUtf8(r.name));
        EXPECT_EQ(controlText(control(QStringLiteral("电压编辑框大"))), QString::fromUtf8(r.name));
        EXPECT_EQ(snapshots(), snaps + (r.changes ? 1 : 0));
        EXPECT_EQ(solves, solvesBefore);
        const QColor shown = meanColour(dome);
        EXPECT_TRUE(r.looks(shown)) << shown.name().toStdString();
    }
}

}  // namespace
}  // namespace qm::test

// The main window's controls, their designed places and the layout on resize.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QResource>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "shell_fixture.h"
#include "platform/back_image_widget.h"
#include "platform/svg_pictures.h"
#include "render/pictures.h"

namespace qm::test {
namespace {

struct Placed {
    const char* name;
    QRect geometry;  // within its parent
};

// Before the first layout every control stands where it was designed.
TEST_F(ShellTest, ControlsStartAtTheirDesignedPlaces)
{
    start({QStringLiteral("quenmoor")}, /*show=*/false);
    // With the designed client size and both frame corrections zero, the other tests' formulas
    // (outer width = client + 5, outer height = client + 29) hold without adjustment.
    EXPECT_EQ(window().client()->size(), QSize(842, 621));
    EXPECT_EQ(window().frameWidthCorrection, 0);
    EXPECT_EQ(window().frameHeightCorrection, 0);
    // clang-format off
    const Placed designed[] = {
        {"实物_选择", {5, 98, 77, 24}},       {"实物_删除", {5, 122, 77, 24}},
        {"实物_导线", {5, 146, 77, 24}},      {"实物导线标签", {14, 156, 30, 2}},
        {"实物父按钮", {5, 220, 77, 24}},     {"显示画板", {84, 69, 621, 502}},
        {"实物选择夹小", {707, 62, 135, 528}}, {"实物选择夹大", {464, 40, 200, 528}},
        // Within their group boxes, small and large twins.
        {"元件设置分组框小", {0, 0, 132, 506}}, {"元件设置分组框大", {0, 0, 197, 506}},
        {"名称编辑框小", {40, 32, 88, 20}},    {"名称编辑框大", {53, 44, 139, 30}},
        {"实物问对框大", {173, 50, 19, 20}},   {"触点位编辑框小", {81, 112, 47, 20}},
        {"小减标签", {99, 112, 15, 20}},       {"大加标签", {174, 164, 18, 30}},
        {"额流编辑框大", {106, 224, 86, 30}},  {"标签3", {4, 172, 124, 4}},
        {"说明标签小", {6, 208, 120, 272}},    {"实物元件彩条框大", {0, 470, 195, 36}},
        {"实物字体名列表框小", {16, 168, 100, 120}}, {"实物字体大小列表框大", {52, 324, 128, 144}},
        {"下划线标签小", {76, 112, 52, 20}},   {"注释说明标签大", {6, 242, 186, 172}},
        {"实物箭头画板小", {52, 32, 57, 32}},  {"实物箭头画板大", {67, 44, 101, 32}},
        {"实物箭类调节器大", {169, 46, 23, 27}}, {"实物箭粗调节器小", {110, 85, 16, 20}},
        {"标签7", {4, 136, 189, 2}},           {"箭头说明标签大", {6, 182, 186, 272}},
    };
    // clang-format on
    for (const Placed& p : designed) {
        // findChildren searches recursively by object name, so requiring exactly one match catches
        // a small and a large twin sharing a name; the compared geometry is relative to the direct
        // parent, which for the twins is their group box.
        const auto all = window().client()->findChildren<QWidget*>(QString::fromUtf8(p.name));
        ASSERT_EQ(all.size(), 1) << p.name;
        EXPECT_EQ(all.first()->geometry(), p.geometry) << p.name;
    }
    // The pages' group boxes and their texts.
    auto* small = control<QTabWidget>(QStringLiteral("实物选择夹小"));
    // The small tab widget must have three pages, and the third page's tab text is checked by
    // index 2.
    ASSERT_EQ(small->count(), 3);
    EXPECT_EQ(small->tabText(2), QStringLiteral("3"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("触点位标签大"))->text(), QStringLiteral("触点位置(%)："));
    EXPECT_EQ(control<QLabel>(QStringLiteral("画箭头设置标签小"))->text(), QStringLiteral("画箭头设置"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("工具箱顶标签"))->text(), QStringLiteral("工具箱"));
    // Only the ending is checked: the text must finish with a line break followed by the label's
    // last line.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("元件箱顶标签"))->text().endsWith(QStringLiteral("\n元件箱")));
    // The step labels wait for a rheostat.
    EXPECT_TRUE(control(QStringLiteral("大减标签"))->isHidden());
}

TEST_F(ShellTest, StartShowsPowerSourceToolSmallPanelAndUsageHint)
{
    start();
    // With default start options the current tool is the first kind a pupil places, while the
    // selection radio button stays unchecked.
    EXPECT_EQ(app->partsBox().currentTool, QStringLiteral("电源"));
    EXPECT_EQ(app->partsBox().paletteKinds.size(), 20);
    // Index 7 (entry 8) is the kind the paging test expects from row 3 when the box is paged by 5,
    // since 2 + 5 = 7.
    EXPECT_EQ(app->partsBox().paletteKinds.at(7), QStringLiteral("变阻器"));
    EXPECT_TRUE(window().paletteButtons().first()->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("实物_选择"))->isChecked());
    EXPECT_TRUE(control(QStringLiteral("实物选择夹小"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("实物选择夹大"))->isVisible());
    EXPECT_TRUE(app->usageHint().contains(QStringLiteral("。\r\n停止放置：")));
    EXPECT_TRUE(window().hintBox()->toPlainText().startsWith(QStringLiteral("放置元件：如果该元件按钮未按下")));
    // The undo stack already holds one entry right after start, so a first undo has a state to
    // return to.
    EXPECT_EQ(app->experiment().experimentUndoStack.size(), 1);  // the first snapshot
    // The large font-name list is filled at start even though the large panel is hidden.
    EXPECT_FALSE(control<QListWidget>(QStringLiteral("实物字体名列表框大"))->count() == 0);
}

// One layout case: the client size to resize to and whether the large settings panel is shown.
struct LayoutCase {
    QSize client;
    bool large;
};

// gtest calls this PrintTo overload to describe the parameter in failure messages, e.g. "1000x700
// small".
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.client.width() << "x" << c.client.height() << (c.large ? " large" : " small");
}

// Parameterised over LayoutCase, so each case gets its own started shell from ShellTest.
class LayoutTest : public ShellTest, public ::testing::WithParamInterface<LayoutCase> {};

// The formulas, with W and H the outer size (client + 5, + 29) and no frame corrections.
TEST_P(LayoutTest, PanelCanvasHintAndPartsBoxFollowTheWindow)
{
    start();
    const LayoutCase c = GetParam();
    if (c.large)
        window().setPanelSize(0);
    resizeClient(c.client.width(), c.client.height());
    ASSERT_EQ(window().client()->size(), c.client);
    // Worked example for 1000x700: W = 1005, H = 729, G = 586, so the small set sits at x = 865
    // with height 586 and the canvas is 779 x 581.
    const int W = c.client.width() + 5, H = c.client.height() + 29, G = H - 143;
    // The suffix picks the small or large twin of every panel control checked below.
    const QString s = c.large ? QStringLiteral("大") : QStringLiteral("小");
    auto* set = control(QStringLiteral("实物选择夹") + s);
    // The large set is 65 pixels wider (200 against 135) and starts 65 further left (W - 205
    // against W - 140).
    EXPECT_EQ(set->geometry(), QRect(W - (c.large ? 205 : 140), 62, c.large ? 200 : 135, G));
    for (const char* group : {"元件设置分组框", "实物注释分组框", "实物箭头分组框"})
        EXPECT_EQ(control(QString::fromUtf8(group) + s)->height(), G) << group;
    for (const char* strip : {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"})
        EXPECT_EQ(control(QString::fromUtf8(strip) + s)->y(), G - (c.large ? 36 : 24)) << strip;
    auto* canvas = window().experimentCanvas();
    EXPECT_EQ(canvas->geometry(), QRect(84, 69, W - (c.large ? 291 : 226), H - 148));
    // The back image is resized along with the canvas, so drawing always covers the whole visible
    // canvas.
    EXPECT_EQ(canvas->backImage().size(), canvas->size());
    // The help ends where the colour strip begins (large: 302 + G - 338 = G - 36), never under it.
    EXPECT_EQ(control(QStringLiteral("说明标签") + s)->height(), G - (c.large ? 338 : 235));
    // For 1000x700 the hint box starts at y = 652 and is 990 wide.
    EXPECT_EQ(window().hintBox()->y(), H - 77);
    EXPECT_EQ(window().hintBox()->width(), W - 15);

    // The palette rows start at y = 220; for 1000x700, (729 - 148 - 160) / 24 = 421 / 24 = 17
    // rows, and for 1200x860, 581 / 24 = 24, capped to 20.
    const int rows = std::min(20, (H - 148 - 160) / 24);
    const auto& buttons = window().paletteButtons();
    ASSERT_EQ(buttons.size(), rows);
    // The first copy keeps the designed button's object name, and control() must find that same
    // object.
    EXPECT_EQ(buttons.first()->objectName(), QStringLiteral("实物父按钮"));
    EXPECT_EQ(buttons.first(), control<QRadioButton>(QStringLiteral("实物父按钮")));
    for (int i = 1; i <= rows; ++i) {
        // Rows stack down from the designed button's place, 24 apart: row 17 sits at y = 220 + 24
        // * 16 = 604.
        EXPECT_EQ(buttons[i - 1]->geometry(), QRect(5, 220 + 24 * (i - 1), 77, 24)) << i;
        // The tag property holds the 1-based row number as text.
        EXPECT_EQ(buttons[i - 1]->property("tag").toString(), QString::number(i));
        // With no paging, row i shows entry i, so its tooltip is kind i - 1.
        EXPECT_EQ(buttons[i - 1]->toolTip(), app->partsBox().paletteKinds.at(i - 1));
    }
    // For 17 rows the bottom label is 17 * 24 + 36 = 444 high.
    EXPECT_EQ(control(QStringLiteral("元件箱底标签"))->height(), rows * 24 + 36);
    // The paging label shows only while some of the 20 kinds do not fit.
    EXPECT_EQ(control(QStringLiteral("实物上下标签"))->isVisible(), rows < 20);
}

// 845x621 is the smallest client size the window allows, as the too-small test shows.
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
                         ::testing::Values(LayoutCase{{1000, 700}, false}, LayoutCase{{1000, 700}, true},
                                           LayoutCase{{1200, 860}, false}, LayoutCase{{845, 621}, true},
                                           LayoutCase{{1100, 650}, false}),
                         [](const auto& info) {
                             // Test names must be letters, digits and underscores, so the name is
                             // built without spaces, e.g. "1000x700large".
                             return std::to_string(info.param.client.width()) + "x" +
                                    std::to_string(info.param.client.height()) + (info.param.large ? "large" : "small");
                         });

TEST_F(ShellTest, PointerMovesKeepTheHintBoxWhereThePupilScrolledIt)
{
    start();
    QTextEdit* box = window().hintBox();
    // A large face, so the hint needs scrolling whatever face stands in for 宋体.
    QFont large = box->font();
    // A 24-pixel face makes the hint overflow the box whatever font is actually used.
    large.setPixelSize(24);
    box->setFont(large);
    auto* bar = box->verticalScrollBar();
    // Moving the pointer over the canvas while the placing tool is active puts the placing hint
    // into the box.
    QTest::mouseMove(window().experimentCanvas(), {100, 100});
    const QString hint = box->toPlainText();
    ASSERT_GT(bar->maximum(), 0) << "the placing hint should need scrolling in the small box";
    // Scrolled to the end, as a pupil reading the whole hint would leave it.
    bar->setValue(bar->maximum());
    // A second move that yields the same hint must not reset the text, so the scroll position
    // survives.
    QTest::mouseMove(window().experimentCanvas(), {120, 110});
    EXPECT_EQ(box->toPlainText(), hint);
    EXPECT_EQ(bar->value(), bar->maximum());
    window().setHint(QStringLiteral("另一条提示"));  // a new text starts at its top
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ShellTest, TooSmallWindowIsCorrectedHeightFirstThenWidth)
{
    start();
    resizeClient(700, 500);
    // 650 outer height and 850 outer width: client 845 x 621.
    EXPECT_EQ(window().client()->size(), QSize(845, 621));
    // The canvas follows the corrected outer size: 850 - 226 by 650 - 148, i.e. 624 x 502.
    EXPECT_EQ(window().experimentCanvas()->size(), QSize(850 - 226, 650 - 148));
}

TEST_F(ShellTest, PartsBoxCopiesAreMadeAndDestroyedWithTheirHandlers)
{
    start();
    resizeClient(1200, 860);
    // At 1200x860 all 20 kinds fit, so 20 copies exist.
    ASSERT_EQ(window().paletteButtons().size(), 20);
    resizeClient(1000, 700);
    ASSERT_EQ(window().paletteButtons().size(), 17);
    // Counting by name through findChildren shows the three surplus copies were destroyed, not
    // just hidden.
    EXPECT_EQ(window().client()->findChildren<QRadioButton*>(QStringLiteral("实物父按钮")).size(), 17);

    // Row 3 with the box paged by 5 chooses entry 8.
    app->partsBox().paletteOffset = 5;
    window().refreshPartPalette();
    QSignalSpy chosen(&window(), &MainWindow::paletteEntryChosen);
    QTest::mouseClick(window().paletteButtons().at(2), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    // The signal carries the chosen kind, entry 8, which is kind index 7.
    EXPECT_EQ(chosen.first().first().toString(), QStringLiteral("变阻器"));
    EXPECT_EQ(app->partsBox().currentTool, QStringLiteral("变阻器"));
    EXPECT_TRUE(window().paletteButtons().at(2)->isChecked());
    // Choosing a row unchecks the previously checked first row.
    EXPECT_FALSE(window().paletteButtons().at(0)->isChecked());

    // A paged box stays on its last page when the rows change; all rows fitting resets it.
    resizeClient(1000, 676);
    // At 1000x676, H = 705 and (705 - 308) / 24 = 16 rows.
    EXPECT_EQ(window().paletteButtons().size(), 16);
    // The offset is kept on the last page: 20 kinds - 16 rows = 4, not the earlier 5.
    EXPECT_EQ(app->partsBox().paletteOffset, 4);
    resizeClient(1200, 860);
    // All 20 rows fit again, so the offset returns to 0 and paging is hidden.
    EXPECT_EQ(app->partsBox().paletteOffset, 0);
    EXPECT_FALSE(control(QStringLiteral("实物上下标签"))->isVisible());
}

TEST_F(ShellTest, PanelSizeSwitchKeepsContentAndStoresTheChoice)
{
    start();
    resizeClient(1000, 700);
    // The same text goes into both twins before the switch.
    control<QLineEdit>(QStringLiteral("名称编辑框小"))->setText(QStringLiteral("L1"));
    control<QLineEdit>(QStringLiteral("名称编辑框大"))->setText(QStringLiteral("L1"));
    const int canvasWidth = window().experimentCanvas()->width();
    window().toggleSettingsPanelSize();
    EXPECT_EQ(app->settings().largePanel, 1);
    // Reading with "unset" as the default distinguishes an absent key from one written with an
    // empty value: choosing the large panel stores an empty value.
    EXPECT_EQ(store_->read(QStringLiteral("XSDMB"), QStringLiteral("unset")), QString());
    EXPECT_TRUE(control(QStringLiteral("实物选择夹大"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("实物选择夹小"))->isVisible());
    EXPECT_TRUE(window().action(QStringLiteral("大面板"))->isChecked());
    EXPECT_FALSE(window().action(QStringLiteral("小面板"))->isChecked());
    // The canvas gives up exactly the 65 pixels the large set is wider (291 - 226).
    EXPECT_EQ(window().experimentCanvas()->width(), canvasWidth - 65);
    EXPECT_EQ(control(QStringLiteral("实物选择夹大"))->x(), 1005 - 205);
    window().toggleSettingsPanelSize();
    // Switching back to the small panel stores "1" under the same key.
    EXPECT_EQ(store_->read(QStringLiteral("XSDMB")), QStringLiteral("1"));
    EXPECT_EQ(window().experimentCanvas()->width(), canvasWidth);
    EXPECT_TRUE(window().action(QStringLiteral("小面板"))->isChecked());
}

TEST_F(ShellTest, StoredLargePanelIsShownAtStart)
{
    // An empty stored value is what the switch writes for the large panel, so start must show it.
    presetSettings = {{QStringLiteral("XSDMB"), QString()}};
    start();
    EXPECT_EQ(app->settings().largePanel, 1);
    EXPECT_TRUE(control(QStringLiteral("实物选择夹大"))->isVisible());
    // windowWidth is the outer width W, so this is the large-panel canvas formula W - 291.
    EXPECT_EQ(window().experimentCanvas()->width(), window().windowWidth() - 291);
}

TEST_F(ShellTest, CanvasShowsItsBackImage)
{
    start();
    BackImageWidget* canvas = window().experimentCanvas();
    canvas->backImage().fill(QColor(200, 10, 10));
    canvas->backImage().setPixel(7, 9, qRgb(0, 0, 255));
    // grab renders the widget, so this checks what is painted, not just the stored image.
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(200, 10, 10));
    EXPECT_EQ(shown.pixelColor(7, 9), QColor(0, 0, 255));
}

TEST_F(ShellTest, PanelsDockBesideTheCanvas)
{
    start();
    // Panels belong to the main window, as the instrument panels do.
    QWidget multimeter(&window(), Qt::Dialog), resistanceBox(&window(), Qt::Dialog);
    multimeter.resize(300, 200);
    resistanceBox.resize(250, 150);
    window().dockMultimeterPanel(&multimeter);
    window().dockResistanceBoxPanel(&resistanceBox);
    BackImageWidget* canvas = window().experimentCanvas();
    // The canvas's width and height give the point just past its last pixel, in screen
    // coordinates.
    const QPoint bottomRight = canvas->mapToGlobal(QPoint(canvas->width(), canvas->height()));
    const int top = window().frameGeometry().top();
    // Not shown yet, a panel has no frame: it docks by its own size.
    EXPECT_EQ(multimeter.pos(), QPoint(bottomRight.x() - multimeter.width(), top));
    EXPECT_EQ(resistanceBox.pos(),
              QPoint(bottomRight.x() - resistanceBox.width(), bottomRight.y() - resistanceBox.height()));
    // Shown, by its frame.
    multimeter.show();
    resistanceBox.show();
    window().dockMultimeterPanel(&multimeter);
    window().dockResistanceBoxPanel(&resistanceBox);
    // QRect corners are inclusive, so topRight is one pixel left of the edge and adding 1 reaches
    // the canvas's right edge.
    EXPECT_EQ(multimeter.frameGeometry().topRight() + QPoint(1, 0), QPoint(bottomRight.x(), top));
    // Both coordinates of bottomRight are inclusive, hence the (1, 1) to meet the canvas corner.
    EXPECT_EQ(resistanceBox.frameGeometry().bottomRight() + QPoint(1, 1), bottomRight);
    // A panel wider than the space left of the canvas's edge stops at the screen's edge.
    QWidget wide;
    wide.resize(5000, 100);
    window().dockMultimeterPanel(&wide);
    // Docking at the canvas's right edge would put this 5000-wide widget at a negative x; it is
    // held at 0.
    EXPECT_EQ(wide.x(), 0);
    window().dockMultimeterPanel(nullptr);  // no panel open: nothing happens
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(ShellTest, PartsBoxButtonsShowTheEntryPictures)
{
    // build() without start, so the picture-loading hook can be set before start runs.
    build();
    int loads = 0;
    seam.onPicturesLoading = [&loads] { ++loads; };
    StartOptions options;
    options.maximise = false;
    app->start(options);
    // The pictures are loaded exactly once during start.
    EXPECT_EQ(loads, 1);
    const auto& buttons = window().paletteButtons();
    ASSERT_GE(buttons.size(), 4);
    // Row 4 (index 3) shows a picture and no text.
    EXPECT_TRUE(buttons[3]->text().isEmpty());
    // The icon fills the button's designed 77 x 24 size.
    EXPECT_EQ(buttons[3]->iconSize(), QSize(77, 24));
    EXPECT_EQ(buttons[3]->icon().pixmap(77, 24).toImage(),
              app->pictures().paletteButton(4).convertToFormat(buttons[3]->icon().pixmap(77, 24).toImage().format()));
    EXPECT_EQ(buttons[3]->toolTip(), QStringLiteral("电灯"));
    // The chosen part's button looks pressed although its picture fills it: shaded, dark edge.
    const QImage before = buttons[3]->grab().toImage();
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    ASSERT_TRUE(buttons[3]->isChecked());
    const QImage after = buttons[3]->grab().toImage();
    ASSERT_EQ(before.size(), after.size());
    // Sum of grey levels over all pixels; a darker image gives a smaller sum.
    auto lightness = [](const QImage& image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        return sum;
    };
    // Checking must darken the whole button by more than 5 percent.
    EXPECT_LT(lightness(after), lightness(before) * 95 / 100);
    // The picture is centred in the grabbed button, so this is its top-left corner there.
    const QPoint picture = QPoint((after.width() - 77) / 2, (after.height() - 24) / 2);
    // The pixel one inside the picture's corner must be dark, the pressed edge.
    EXPECT_LT(qGray(after.pixel(picture + QPoint(1, 1))), 80);
    // The page label points down on the first page and up on the second.
    auto* page = control<QLabel>(QStringLiteral("实物上下标签"));
    // pageTriangle(true) is the picture for the first page.
    EXPECT_EQ(page->pixmap().toImage(),
              app->pictures().pageTriangle(true).convertToFormat(page->pixmap().toImage().format()));
    // The large panel's strip already has a picture even while hidden.
    EXPECT_FALSE(control<QLabel>(QStringLiteral("实物元件彩条框大"))->pixmap().isNull());
}

// The parts-box pictures are drawn when the program is built: what it shows must be what the art
// draws now, entry by entry, however paging, resizing and choosing move the entries over the buttons.
TEST_F(ShellTest, PartsBoxShowsThePicturesDrawnAtBuildTimeAsTheArtDrawsThem)
{
    // The sheet stacks the entries vertically, one button-sized picture every 24 rows.
    const QImage sheet = paletteSheetFromBytes(QResource(QStringLiteral(":/palette_sheet.rgba")).uncompressedData());
    ASSERT_FALSE(sheet.isNull());
    PictureCache drawn;
    // Entry n occupies rows 24 * (n - 1) onward, so entry 3 starts at y = 48.
    for (int entry = 1; entry <= kPaletteEntries; ++entry)
        EXPECT_TRUE(sheet.copy(QRect(QPoint(0, 24 * (entry - 1)), kPaletteButtonSize)) == drawn.paletteButton(entry))
            << entry;

    start();
    // Checks that rows show entries firstEntry onward, comparing each checked row with the pressed
    // look of its picture.
    auto expectEntries = [&](int firstEntry, int count) {
        const auto& buttons = window().paletteButtons();
        ASSERT_EQ(buttons.size(), count);
        for (int row = 0; row < count; ++row) {
            const int entry = firstEntry + row;
            QAbstractButton* b = buttons[row];
            EXPECT_EQ(b->toolTip(), paletteKinds().value(entry - 1)) << row;
            const QImage plain = drawn.paletteButton(entry);
            const QImage shown = b->icon().pixmap(kPaletteButtonSize).toImage();
            const QImage expected = b->isChecked() ? pressedButtonLook(plain) : plain;
            EXPECT_TRUE(shown == expected.convertToFormat(shown.format())) << "row " << row << " entry " << entry;
        }
    };
    resizeClient(1000, 700);
    // 17 rows at 1000x700, unpaged.
    expectEntries(1, 17);
    QTest::mousePress(control<QLabel>(QStringLiteral("实物上下标签")), Qt::LeftButton);
    // One press on the paging label moves to the last page: 20 - 17 = 3, so row 0 shows entry 4.
    expectEntries(4, 17);
    // Row 1 on this page is entry 5.
    QTest::mouseClick(window().paletteButtons().at(1), Qt::LeftButton);
    ASSERT_TRUE(window().paletteButtons().at(1)->isChecked());
    expectEntries(4, 17);
    // With 20 rows the offset returns to 0, so the chosen entry 5 now sits at row 4 and is still
    // checked.
    resizeClient(1200, 860);
    expectEntries(1, 20);
    EXPECT_TRUE(window().paletteButtons().at(4)->isChecked());
}

}  // namespace
}  // namespace qm::test

// Files whose every integer field holds an end of int, opened into the real windows: the
// experiment is solved and drawn, the board drawn, and the mouse swept and dragged over both.
// The loader holds each field to its range, so under the sanitizer build nothing overflows.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "board/board_window.h"
#include "model/components.h"
#include "model/field_ranges.h"
#include "model/files.h"
#include "platform/back_image_widget.h"
#include "platform/settings_store.h"

namespace qm::test {
namespace {

// clang-format off
const QStringList kKinds = {
    kind::PowerSource,   kind::Switch,          kind::DoubleThrow,  kind::Lamp,          kind::TemperatureLamp,
    kind::Bell,          kind::Resistor,        kind::Rheostat,     kind::ResistanceBox, kind::Motor,
    kind::Diode,         kind::TerminalPost,    kind::AmmeterSingle, kind::AmmeterDual,  kind::VoltmeterSingle,
    kind::VoltmeterDual, kind::Galvanometer,    kind::Multimeter,   kind::TestBench,     kind::Flask,
};
// clang-format on

// INT_MAX for even records, INT_MIN for odd ones.
int extreme(qsizetype i) { return i % 2 ? INT_MIN : INT_MAX; }

void makeExtreme(Component& c, int v)
{
    c.state = c.state2 = c.x = c.y = c.picture = v;
    c.probe1X = c.probe1Y = c.probe2X = c.probe2Y = v;
}

Annotation extremeNote(int v)
{
    Annotation n;
    n.x = n.y = n.width = n.height = n.charWidth = n.lineHeight = n.colour = v;
    n.font.angle = n.font.size = v;
    n.text = QStringLiteral("注释");
    return n;
}

Arrow extremeArrow(int v)
{
    return Arrow{.style = v, .colour = v, .headLength = v, .shaftWidth = v, .x = v, .y = v, .dx = v, .dy = v};
}

template <typename List>
void addParts(List& parts, int mode)
{
    for (const QString& k : kKinds) {
        Component c;
        initComponent(k, parts, mode, int(parts.size()) + 1, 0, 0, c);
        makeExtreme(c, extreme(parts.size()));
        parts.append(c);
    }
}

// Drags and moves across the whole widget, corner to corner and back.
void sweep(QWidget* w)
{
    const QPoint corners[] = {{1, 1}, {w->width() - 2, w->height() - 2}, {w->width() - 2, 1}, {1, w->height() - 2}};
    for (const QPoint& from : corners) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(w, from + (QPoint(w->width(), w->height()) / 2 - from) * step / 8);
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseMove(w, from);
        QApplication::processEvents();
    }
}

struct RealShell {
    explicit RealShell(const QString& path)
    {
        app = std::make_unique<Application>(std::make_unique<MemorySettingsStore>(), modelDocumentServices(), nullptr,
                                            runDirectory.path());
        app->desktop().setMessageHook([this](const MessageRequest& r) {
            messages << r.text;
            return MessageAnswer::Ok;
        });
        StartOptions options;
        options.arguments = {QStringLiteral("quenmoor"), path};
        options.maximise = false;
        app->start(options);
        QApplication::processEvents();
    }
    QTemporaryDir runDirectory;
    std::unique_ptr<Application> app;
    QStringList messages;
};

TEST(HostileFiles, AnExperimentWithEveryIntegerAtTheEndsOfIntOpensAndDraws)
{
    ExperimentDocument doc;
    addParts(doc.componentList, kExperimentMode);
    for (qsizetype i = 0; i < 4; ++i) {
        const int v = extreme(i);
        doc.wireList.append(Wire{.points = {QPoint(v, v), QPoint(extreme(i + 1), v)},
                                 .colour = v,
                                 .startTerminal = doc.componentList.at1(1).id + mark::Positive,
                                 .endTerminal = doc.componentList.at1(4).id + mark::Negative});
        doc.annotationList.append(extremeNote(v));
        doc.arrowList.append(extremeArrow(v));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("极端.aie"));
    ASSERT_TRUE(saveExperimentFile(path, doc, defaultPassPhrase()));

    RealShell shell(path);
    ASSERT_EQ(shell.app->experiment().componentList.size(), kKinds.size()) << shell.messages.join('\n').toStdString();
    for (const Component& c : shell.app->experiment().componentList)
        EXPECT_LE(std::abs(qint64(c.x)), kFarthestCoordinate) << c.id.toStdString();
    BackImageWidget* canvas = shell.app->window().experimentCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(shell.app->window().grab().isNull());
    sweep(canvas);
    EXPECT_EQ(shell.app->experiment().componentList.size(), kKinds.size());
}

TEST(HostileFiles, AHandDrawingWithEveryIntegerAtTheEndsOfIntOpensAndDraws)
{
    BoardDocument doc;
    addParts(doc.boardParts, kBoardMode);
    for (qsizetype i = 0; i < 4; ++i) {
        const int v = extreme(i);
        doc.boardWires.append(Wire{.number = int(i) + 1, .points = {QPoint(v, v), QPoint(v, 0)}, .colour = v});
        JunctionNode j;
        j.point = QPoint(v, v);
        j.startingWires = {int(i) + 1};
        doc.boardJunctions.append(j);
        doc.boardAnnotations.append(extremeNote(v));
        doc.boardArrows.append(extremeArrow(v));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("极端.aip"));
    ASSERT_TRUE(saveBoardFile(path, doc, defaultPassPhrase()));

    RealShell shell(path);
    ASSERT_EQ(shell.app->board().boardParts.size(), kKinds.size()) << shell.messages.join('\n').toStdString();
    BoardWindow* board = shell.app->boardWindow();
    ASSERT_NE(board, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(board->grab().isNull());
    for (const Component& c : shell.app->board().boardParts)
        EXPECT_LE(std::abs(qint64(c.x)), kFarthestCoordinate) << c.id.toStdString();
    sweep(board->frontCanvas());
    EXPECT_FALSE(shell.app->board().boardParts.isEmpty());
}

}  // namespace
}  // namespace qm::test

// The experiment at the reader's limits: an edit that would pass one is refused with a message
// naming it, so every state the canvas shows can be saved, opened and undone to; and an undo
// never empties the experiment because a step could not be read back.
#include <functional>

#include "canvas_fixture.h"
#include "model/components.h"
#include "model/document_text.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "model/undo.h"

namespace qm::test {

namespace {

// Parts as a file would bring them: `n` resistors numbered from 1, the counter at the last.
void resistors(ExperimentDocument& d, int n)
{
    Component c;
    initComponent(kind::Resistor, d.componentList, kExperimentMode, 1, 40, 400, c);
    for (int i = 1; i <= n; ++i) {
        c.id = QStringLiteral("电阻%1").arg(i);
        c.label = QStringLiteral("R%1").arg(i);
        d.componentList.append(c);
    }
    d.kindCounter(kindInfo(kind::Resistor)->slot) = n;
}

void part(ExperimentDocument& d, const QString& k, int serial, int x, int y)
{
    Component c;
    initComponent(k, d.componentList, kExperimentMode, serial, x, y, c);
    d.componentList.append(c);
    int& counter = d.kindCounter(kindInfo(k)->slot);
    counter = std::max(counter, serial);
}

// Notes that take the experiment's texts up to what a file keeps.
void fillText(ExperimentDocument& d)
{
    for (qsizetype left = limit::allText - limitUsage(d).text; left > 0; left = limit::allText - limitUsage(d).text)
        d.annotationList.append(
            Annotation{.x = 700, .y = 500, .text = QString(std::min(left - 2, limit::noteLength), QLatin1Char('a'))});
}

// A single-range ammeter that is not ideal, as a file may hold one.
void realAmmeter(ExperimentDocument& d, int x, int y)
{
    part(d, kind::AmmeterSingle, 1, x, y);
    d.componentList.last().id = QStringLiteral("电流表1");
}

QList<QPoint> points(int n)
{
    QList<QPoint> p(n);
    for (int i = 0; i < n; ++i)
        p[i] = QPoint(700 + i % 50, 500 + i / 5000);
    return p;
}

}  // namespace

class LimitsTest : public CanvasTest {
protected:
    // The experiment as if just opened from a file: the history holds it alone, as its floor.
    void open(const std::function<void(ExperimentDocument&)>& fill)
    {
        app->clearExperiment();
        fill(doc());
        startExperimentHistory(doc());
    }
    bool reopens()
    {
        ExperimentDocument reread;
        return parseDocument(experimentDocumentText(doc()), reread);
    }
    void drawWireBetweenTheTwoParts()
    {
        canvas().selectWireTool();
        const int n = int(doc().componentList.size());
        wire(anchor(n - 1, QStringLiteral("∧")), anchor(n, QStringLiteral("∧")));
    }
    void rightClick(int x, int y) { QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow({x, y})); }
    void doubleClick(int x, int y) { QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow({x, y})); }
};

TEST_F(LimitsTest, AnEditPastALimitIsRefusedWithAMessageNamingIt)
{
    using Doc = ExperimentDocument;
    struct Row {
        const char* name;
        QString named;  // what the message must name
        std::function<void(Doc&)> fill;  // the experiment at the limit
        std::function<void()> edit;
    };
    const auto twoLamps = [](Doc& d) {
        part(d, kind::Lamp, 1, 100, 100);
        part(d, kind::Lamp, 2, 300, 100);
    };
    const auto placeLamp = [this] { place(kind::Lamp, 600, 300); };
    const QList<Row> rows = {
        {"parts", QStringLiteral("5000"), [](Doc& d) { resistors(d, limit::parts); }, placeLamp},
        {"part number", QStringLiteral("1000000"), [](Doc& d) { part(d, kind::Lamp, limit::serial, 100, 100); },
         placeLamp},
        {"wires", QStringLiteral("10000"),
         [&](Doc& d) {
             twoLamps(d);
             for (int i = 0; i < limit::wires; ++i)
                 d.wireList.append(Wire{.points = {QPoint(700, i % 400), QPoint(720, i % 400)}});
         },
         [this] { drawWireBetweenTheTwoParts(); }},
        {"points of all wires", QStringLiteral("200000"),
         [&](Doc& d) {
             twoLamps(d);
             for (int i = 0; i < limit::allWirePoints / limit::wirePoints; ++i)
                 d.wireList.append(Wire{.points = points(limit::wirePoints)});
         },
         [this] { drawWireBetweenTheTwoParts(); }},
        {"notes", QStringLiteral("1000"),
         [](Doc& d) {
             for (int i = 0; i < limit::notes; ++i)
                 d.annotationList.append(
                     Annotation{.x = 700, .y = 500, .width = 20, .height = 10, .text = QStringLiteral("注")});
         },
         [this] {
             canvas().selectPartTool(kToolNote);
             click(200, 200);
             QTest::keyClicks(canvasWidget()->findChild<QTextEdit*>(QStringLiteral("实物注释编辑框")),
                              QStringLiteral("abc"));
             rightClick(400, 400);
         }},
        {"arrows", QStringLiteral("1000"),
         [](Doc& d) {
             for (int i = 0; i < limit::arrows; ++i)
                 d.arrowList.append(Arrow{.x = 700, .y = 500, .dx = 10});
         },
         [this] {
             canvas().selectPartTool(kToolArrow);
             press(100, 100);
             move(160, 130);
             release(160, 130);
         }},
        {"a meter made ideal at all text", QStringLiteral("100 万字"),
         [](Doc& d) {
             realAmmeter(d, 100, 100);
             fillText(d);
         },
         [this] {
             chooseTool("实物_选择");
             doubleClick(120, 120);
         }},
        {"a meter made ideal under another part's id", QStringLiteral("“理想电流表1”"),
         [](Doc& d) {
             realAmmeter(d, 100, 100);
             part(d, kind::AmmeterSingle, 2, 400, 100);
             d.componentList.last().id = QStringLiteral("理想电流表1");
         },
         [this] {
             chooseTool("实物_选择");
             doubleClick(120, 120);
         }},
        {"a wire at all text", QStringLiteral("100 万字"),
         [&](Doc& d) {
             twoLamps(d);
             fillText(d);
         },
         [this] { drawWireBetweenTheTwoParts(); }},
        {"all text", QStringLiteral("100 万字"),
         [](Doc& d) {
             // Every text at the limit but the few characters a lamp's id, label and kind need.
             qsizetype left = limit::allText - 2 - 3;
             while (left > 0) {
                 const qsizetype n = std::min(left - 2, limit::noteLength);
                 d.annotationList.append(Annotation{.x = 700, .y = 500, .text = QString(n, QLatin1Char('a'))});
                 left -= n + 2;  // the font's name counts too
             }
         },
         placeLamp},
    };
    for (const Row& row : rows) {
        open(row.fill);
        ASSERT_TRUE(reopens()) << row.name;
        const QString before = experimentDocumentText(doc());
        const qsizetype snapshotsBefore = snapshots();
        messages.clear();
        row.edit();
        EXPECT_EQ(experimentDocumentText(doc()), before) << row.name;
        EXPECT_EQ(snapshots(), snapshotsBefore) << row.name;
        EXPECT_EQ(messages.size(), 1) << row.name;
        if (messages.isEmpty())
            continue;
        EXPECT_TRUE(messages.first().contains(row.named)) << row.name << ": " << messages.first().toStdString();
        EXPECT_TRUE(reopens()) << row.name;
    }
}

// A probe put down where a link would pass a limit rests there unlinked, and says why; put down
// where it links nothing, it rests there and nothing is said, however full the experiment.
TEST_F(LimitsTest, AProbeLinksNothingPastALimit)
{
    const auto atWires = [](ExperimentDocument& d) {
        for (int i = 0; i < limit::wires; ++i)
            d.wireList.append(Wire{.points = {QPoint(700, i % 400), QPoint(720, i % 400)}});
    };
    // A wire with a free end at (100, 430).
    const auto looseWire = [](ExperimentDocument& d) {
        d.wireList.append(Wire{.points = {QPoint(100, 480), QPoint(100, 430)}});
    };
    struct Row {
        const char* name;
        QString named;  // empty: nothing is said
        std::function<void(ExperimentDocument&)> fill;
        std::function<QPoint()> where;
    };
    const auto lampTerminal = [this] { return anchor(1, QStringLiteral("∧")); };
    const auto otherTip = [this] {
        const Component& m = doc().componentList.at1(2);
        return QPoint(m.probe2X, m.probe2Y);
    };
    const auto emptyCanvas = [] { return QPoint(300, 450); };
    const QList<Row> rows = {
        {"on a terminal at the wires' limit", QStringLiteral("10000"), atWires, lampTerminal},
        {"on a terminal at all text", QStringLiteral("100 万字"), fillText, lampTerminal},
        {"on a free wire end at all text", QStringLiteral("100 万字"),
         [&](ExperimentDocument& d) {
             looseWire(d);
             fillText(d);
         },
         [] { return QPoint(100, 430); }},
        {"on the other probe's tip at all text", QStringLiteral("100 万字"), fillText, otherTip},
        {"on the empty canvas at the wires' limit", QString(), atWires, emptyCanvas},
        {"on the empty canvas at all text", QString(), fillText, emptyCanvas},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open([&](ExperimentDocument& d) {
            part(d, kind::Lamp, 1, 200, 200);
            part(d, kind::Multimeter, 1, 480, 100);
            d.multimeterIndex = 2;
            row.fill(d);
        });
        ASSERT_TRUE(reopens());
        const auto wiresBefore = doc().wireList;
        chooseTool("实物_选择");
        const Component& meter = doc().componentList.at1(2);
        click(meter.probe1X + 40, meter.probe1Y - 40);
        ASSERT_EQ(gesture().heldProbe, 1);
        messages.clear();
        const QPoint at = row.where();
        click(at.x(), at.y());
        EXPECT_EQ(gesture().heldProbe, 0);
        EXPECT_EQ(QPoint(doc().componentList.at1(2).probe1X, doc().componentList.at1(2).probe1Y), at);
        EXPECT_TRUE(doc().wireList == wiresBefore);
        if (row.named.isEmpty()) {
            EXPECT_EQ(messages, QStringList());
        } else {
            EXPECT_EQ(messages.size(), 1);
            if (messages.isEmpty())
                continue;
            EXPECT_TRUE(messages.first().startsWith(QStringLiteral("提示：|"))) << messages.first().toStdString();
            EXPECT_TRUE(messages.first().contains(row.named)) << messages.first().toStdString();
        }
        EXPECT_TRUE(reopens());
    }
}

// A free wire end dropped on a terminal takes one point more: with all wires' points at their
// limit it stays free, and a message says why.
TEST_F(LimitsTest, AWireEndJoinsNoTerminalPastThePointsLimit)
{
    open([](ExperimentDocument& d) {
        part(d, kind::Lamp, 1, 200, 200);
        part(d, kind::Lamp, 2, 450, 200);
    });
    const QPoint from = anchor(1, QStringLiteral("∨"));
    Wire loose{.startTerminal = doc().componentList.at1(1).id + QStringLiteral("∨")};
    for (int dy = 0; dy <= 90; dy += 5)
        loose.points.append(from + QPoint(0, dy));
    qsizetype left = limit::allWirePoints - loose.points.size();
    while (left > 0) {
        const int n = int(std::min<qsizetype>(left, limit::wirePoints));
        doc().wireList.append(Wire{.points = points(n)});
        left -= n;
    }
    doc().wireList.append(loose);
    const int w = int(doc().wireList.size());
    ASSERT_TRUE(reopens());
    chooseTool("实物_选择");
    const QPoint end = loose.points.last();
    click(end.x() - 3, end.y() - 20);
    ASSERT_EQ(gesture().grabbedWire, w);
    press(end.x() + 5, end.y() - 2);
    ASSERT_EQ(gesture().draggingWireEnd, 1);
    messages.clear();
    const QPoint target = anchor(2, QStringLiteral("∧"));
    move(end.x() + 100, end.y() - 30);
    move(target.x() + 5, target.y() - 12);
    release(target.x(), target.y());
    EXPECT_EQ(doc().wireList.at1(w).endTerminal, QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("200000"))) << messages.first().toStdString();
    EXPECT_TRUE(reopens());
}

// Opened at the part-count or at the part-number limit, edited twice and undone: each step goes
// back one edit and none empties the experiment, not even one taken after a refused edit or
// past the opened experiment.
TEST_F(LimitsTest, UndoAtTheLimitsGoesBackOneEditAtATime)
{
    struct Opening {
        std::function<void(ExperimentDocument&)> fill;
        QString placedAfterADeletion;  // a lamp still has no number left at the part-number limit
    };
    const QList<Opening> openings = {
        {[](ExperimentDocument& d) { resistors(d, limit::parts); }, kind::Lamp},
        {[](ExperimentDocument& d) {
             resistors(d, 20);
             part(d, kind::Lamp, limit::serial, 300, 100);
         },
         kind::Resistor},
    };
    for (const Opening& o : openings) {
        open(o.fill);
        const QString opened = experimentDocumentText(doc());
        // A lamp is refused at either limit; deleting a part, then placing one, is not.
        place(kind::Lamp, 600, 300);
        EXPECT_EQ(experimentDocumentText(doc()), opened);
        app->undoExperiment();
        EXPECT_EQ(experimentDocumentText(doc()), opened);
        chooseTool("实物_删除");
        click(50, 410);
        const QString afterDelete = experimentDocumentText(doc());
        ASSERT_NE(afterDelete, opened);
        place(o.placedAfterADeletion, 600, 300);
        ASSERT_NE(experimentDocumentText(doc()), afterDelete);
        EXPECT_TRUE(reopens());

        app->undoExperiment();
        EXPECT_EQ(experimentDocumentText(doc()), afterDelete);
        app->undoExperiment();
        EXPECT_EQ(experimentDocumentText(doc()), opened);
        app->undoExperiment();
        EXPECT_EQ(experimentDocumentText(doc()), opened);
    }
}

// A step that cannot be read back: the experiment stays on the canvas as it was, and a message
// says so; the next step goes on past it.
TEST_F(LimitsTest, AnUnreadableStepLeavesTheExperimentAndSaysSo)
{
    open([](ExperimentDocument& d) { part(d, kind::Lamp, 1, 100, 100); });
    const QString opened = experimentDocumentText(doc());
    place(kind::Resistor, 300, 100);
    Snapshot broken = experimentSnapshot(doc());
    broken.insert(snapshot_key::Text, experimentDocumentText(doc()).chopped(1));
    doc().experimentUndoStack.pop();
    doc().experimentUndoStack.push(broken);
    place(kind::Switch, 300, 300);
    const QString present = experimentDocumentText(doc());
    messages.clear();

    app->undoExperiment();
    EXPECT_EQ(experimentDocumentText(doc()), present);
    EXPECT_EQ(doc().selectedComponent, 3);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("无法读回"))) << messages.first().toStdString();
    app->undoExperiment();
    EXPECT_EQ(experimentDocumentText(doc()), opened);
}

}  // namespace qm::test

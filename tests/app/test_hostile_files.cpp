// Files whose every integer field holds an end of int, opened into the real windows: the
// experiment is solved and drawn, the board drawn, and the mouse swept and dragged over both.
// The loader holds each field to its range, so under the sanitizer build nothing overflows.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "shell_fixture.h"
#include "board/board_window.h"
#include "model/components.h"
#include "model/field_ranges.h"
#include "model/cipher.h"
#include "model/document_text.h"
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

// Where the kind gives a state field a range on the experiment canvas, the end of the range
// nearest to v: a value outside it refuses the file.
int extremeState(const Component& c, bool second, int mode, int v)
{
    for (const KindState& k : kindStates)
        if (mode == kExperimentMode && k.second == second && c.kind == k.kind)
            return v < 0 ? k.low : k.high;
    return v;
}

void makeExtreme(Component& c, int v, int mode)
{
    c.state = extremeState(c, false, mode, v);
    c.state2 = extremeState(c, true, mode, v);
    c.x = c.y = c.picture = v;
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
        makeExtreme(c, extreme(parts.size()), mode);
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

// The application opening a file named on its command line (none when empty).
struct RealShell : ModelShell {
    explicit RealShell(const QString& path)
        : ModelShell(std::make_unique<MemorySettingsStore>(), {QStringLiteral("quenmoor"), path}, Told::Text)
    {}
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

// ---- sizes no experiment needs ----

ExperimentDocument resistors(int n)
{
    ExperimentDocument doc;
    for (int i = 1; i <= n; ++i) {
        Component c;
        initComponent(kind::Resistor, doc.componentList, kExperimentMode, i, 10, 10, c);
        doc.componentList.append(c);
    }
    return doc;
}

Wire wireOf(int points)
{
    Wire w;
    for (int i = 0; i < points; ++i)
        w.points.append(QPoint(i % 1000, i / 1000));
    return w;
}

// Wires of the most points each, as many as all wires may hold together, and `more` points besides.
QString wiresOfAllPoints(int more)
{
    ExperimentDocument d;
    for (qsizetype n = 0; n < limit::allWirePoints; n += limit::wirePoints)
        d.wireList.append(wireOf(limit::wirePoints));
    if (more > 0)
        d.wireList.append(wireOf(more));
    return experimentDocumentText(d);
}

QString withNote(qsizetype length)
{
    ExperimentDocument doc;
    Annotation note;
    note.text = QString(length, QChar(u'注'));
    doc.annotationList.append(note);
    return experimentDocumentText(doc);
}

QString withLabel(const QString& label)
{
    ExperimentDocument doc = resistors(1);
    doc.componentList.first().label = label;
    return experimentDocumentText(doc);
}

// A text of one resistor whose id carries this number.
QString numbered(const QString& number)
{
    ExperimentDocument doc = resistors(1);
    doc.componentList.first().id = kindInfo(kind::Resistor)->idStem + number;
    return experimentDocumentText(doc);
}

// A text of one part of the kind whose state (or state2) holds v.
QString partInState(const QString& kindText, bool second, int v)
{
    ExperimentDocument doc;
    Component c;
    initComponent(kindText, doc.componentList, kExperimentMode, 1, 10, 10, c);
    (second ? c.state2 : c.state) = v;
    doc.componentList.append(c);
    return experimentDocumentText(doc);
}

// A text whose part record has `more` fields past the resistor's own.
QString partOfMoreFields(qsizetype more)
{
    QString t = experimentDocumentText(resistors(1));
    t.insert(t.lastIndexOf(QStringLiteral("‖")), QStringLiteral("|0").repeated(more));
    return t;
}

struct SizeCase {
    std::string name;
    std::function<QString()> text;
    std::optional<LoadFault> fault;  // none: the file opens
    QStringList says = {};  // what the message of a refused file holds
};

// Each limit once at its value, where the file opens, and once past it, where it is refused with
// a message naming that limit and its number; the texts are made here, a few megabytes at most.
// Then what no editor writes: two parts of one id, a state the part's kind gives no meaning.
TEST(HostileFiles, FilesPastTheLimitsAreRefusedAndThoseAtThemOpen)
{
    const QString escapedLabel = QString(limit::textLength + 1, QChar(char16_t(0x2603)));  // ☃ is escaped as \u{2603}
    const QStringList textTooLong{QStringLiteral("一项文字"), QStringLiteral("超过 1000 字")};
    std::vector<SizeCase> cases = {
        {"the most parts", [] { return experimentDocumentText(resistors(limit::parts)); }, std::nullopt},
        {"one part more",
         [] { return experimentDocumentText(resistors(limit::parts + 1)); },
         LoadFault::BeyondLimits,
         {QStringLiteral("元件超过 5000 个")}},
        {"one wire more",
         [] {
             ExperimentDocument d;
             d.wireList.resize(limit::wires + 1);
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("导线超过 10000 条")}},
        {"one arrow more",
         [] {
             ExperimentDocument d;
             d.arrowList.resize(limit::arrows + 1);
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("箭头超过 1000 个")}},
        {"a wire of the most points",
         [] {
             ExperimentDocument d;
             d.wireList.append(wireOf(limit::wirePoints));
             return experimentDocumentText(d);
         },
         std::nullopt},
        {"a wire of one point more",
         [] {
             ExperimentDocument d;
             d.wireList.append(wireOf(limit::wirePoints + 1));
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("一条导线的点超过 50000 个")}},
        {"a wire of two million points",  // beyond the most fields a record has, before any is read
         [] {
             ExperimentDocument d;
             d.wireList.append(wireOf(2'000'000));
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("一条导线的点超过 50000 个")}},
        {"a part of more fields than any record",
         [] { return partOfMoreFields(limit::fields); },
         LoadFault::BeyondLimits,
         {QStringLiteral("一条记录超过 100005 项")}},
        {"wires of the most points together", [] { return wiresOfAllPoints(0); }, std::nullopt},
        {"one point more over all the wires",
         [] { return wiresOfAllPoints(1); },
         LoadFault::BeyondLimits,
         {QStringLiteral("所有导线的点"), QStringLiteral("合计超过 200000 个")}},
        {"notes of more text together than any experiment",
         [] {
             ExperimentDocument d;
             for (qsizetype n = 0; n <= limit::allText; n += limit::noteLength)
                 d.annotationList.append(Annotation{.text = QString(limit::noteLength, QChar(u'注'))});
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("所有文字合计超过 100 万字")}},
        {"the longest label", [] { return withLabel(QString(limit::textLength, QChar(u'长'))); }, std::nullopt},
        {"a label one letter longer", [] { return withLabel(QString(limit::textLength + 1, QChar(u'长'))); },
         LoadFault::BeyondLimits, textTooLong},
        {"a label of escapes one longer", [escapedLabel] { return withLabel(escapedLabel); }, LoadFault::BeyondLimits,
         textTooLong},
        {"the longest note", [] { return withNote(limit::noteLength); }, std::nullopt},
        {"a note one letter longer",
         [] { return withNote(limit::noteLength + 1); },
         LoadFault::BeyondLimits,
         {QStringLiteral("一条注释超过 100000 字")}},
        {"the highest part number", [] { return numbered(QString::number(limit::serial)); }, std::nullopt},
        {"a part numbered one past the highest",
         [] { return numbered(QString::number(limit::serial + 1)); },
         LoadFault::BeyondLimits,
         {QStringLiteral("元件“电阻1000001”的编号超过 1000000")}},
        {"a part numbered near the end of int",
         [] { return numbered(QStringLiteral("2147483646")); },
         LoadFault::BeyondLimits,
         {QStringLiteral("编号超过 1000000")}},
        {"more notes than any experiment",
         [] {
             ExperimentDocument d;
             for (int i = 0; i <= limit::notes; ++i)
                 d.annotationList.append(Annotation{});
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits,
         {QStringLiteral("注释超过 1000 条")}},
        {"more part records than the header announces",
         [] {
             QString t = experimentDocumentText(resistors(3));
             return t.replace(QStringLiteral("Quenmoor|实验|1|3|"), QStringLiteral("Quenmoor|实验|1|2|"));
         },
         LoadFault::Damaged,
         {QStringLiteral("文件已损坏")}},
        {"every kind as it is placed",
         [] {
             ExperimentDocument d;
             for (const QString& k : kKinds) {  // the meters of one and two ranges share their ids' stems
                 Component c;
                 initComponent(k, d.componentList, kExperimentMode, int(d.componentList.size()) + 1, 10, 10, c);
                 d.componentList.append(c);
             }
             return experimentDocumentText(d);
         },
         std::nullopt},
        {"two lamps of one id",  // their terminals would be one: the solver would find a short not drawn
         [] {
             ExperimentDocument d;
             for (int i = 0; i < 2; ++i) {
                 Component c;
                 initComponent(kind::Lamp, d.componentList, kExperimentMode, 1, 10 + 100 * i, 10, c);
                 d.componentList.append(c);
             }
             return experimentDocumentText(d);
         },
         LoadFault::Damaged,
         {QStringLiteral("文件已损坏"), QStringLiteral("有两个元件的编号都是“电灯1”")}},
        {"a rheostat's contact at 150",
         [] { return partInState(kind::Rheostat, false, 150); },
         LoadFault::Damaged,
         {QStringLiteral("元件“变阻器1”的滑片位置不在 0 到 100 之间")}},
        {"a resistor in state 9",
         [] { return partInState(kind::Resistor, false, 9); },
         LoadFault::Damaged,
         {QStringLiteral("元件“电阻1”的元件状态不在 -1 到 1 之间")}},
    };
    // Every state field a kind gives a range, stated here as the editors set them (three storage
    // cells are source type 7, a lamp burnt out -1, a contact at the rheostat's end 100): its ends
    // open, one past either end is refused naming the part and the field.
    struct StateRange {
        QString kindText;
        bool second;
        int low;
        int high;
        const char* name;
    };
    // clang-format off
    const StateRange ranges[] = {
        {kind::PowerSource,     false, 0,  7,   "电池类型"},
        {kind::PowerSource,     true,  0,  1,   "极性"},
        {kind::Switch,          false, 0,  1,   "开合状态"},
        {kind::DoubleThrow,     false, 0,  3,   "开合状态"},
        {kind::Lamp,            false, -1, 7,   "元件状态"},
        {kind::TemperatureLamp, false, -1, 7,   "元件状态"},
        {kind::Resistor,        false, -1, 1,   "元件状态"},
        {kind::Rheostat,        false, 0,  100, "滑片位置"},
        {kind::Diode,           true,  0,  1,   "极性"},
        {kind::AmmeterDual,     false, 0,  2,   "所用量程"},
        {kind::VoltmeterDual,   false, 0,  2,   "所用量程"},
        {kind::AmmeterSingle,   true,  1,  10,  "调零螺丝"},
        {kind::AmmeterDual,     true,  1,  10,  "调零螺丝"},
        {kind::VoltmeterSingle, true,  1,  10,  "调零螺丝"},
        {kind::VoltmeterDual,   true,  1,  10,  "调零螺丝"},
        {kind::Galvanometer,    true,  1,  10,  "调零螺丝"},
        {kind::Flask,           true,  0,  1,   "温度计"},
    };
    // clang-format on
    EXPECT_EQ(std::size(ranges), std::size(kindStates)) << "a range the loader checks is not stated here";
    for (const StateRange& k : ranges) {
        const QString kindText = k.kindText;
        const QString name = QString::fromUtf8(k.name);
        Component placed;
        initComponent(kindText, {}, kExperimentMode, 1, 10, 10, placed);
        const std::string field = kindText.toStdString() + (k.second ? " state2 " : " state ");
        for (int v : {k.low, k.high})
            cases.push_back(
                {field + std::to_string(v), [=] { return partInState(kindText, k.second, v); }, std::nullopt});
        for (int v : {k.low - 1, k.high + 1})
            cases.push_back({field + std::to_string(v),
                             [=] { return partInState(kindText, k.second, v); },
                             LoadFault::Damaged,
                             {QStringLiteral("“%1”").arg(placed.id), name}});
    }
    const QString pass = defaultPassPhrase();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encipherText(c.text(), pass);
        ASSERT_FALSE(bytes.isEmpty());
        ExperimentDocument open = resistors(2);  // what is open already
        LoadProblem problem;
        const bool read = readDocumentBytes(bytes, open, pass, &problem);
        if (c.fault) {
            EXPECT_FALSE(read);
            EXPECT_EQ(int(problem.fault), int(*c.fault));
            EXPECT_EQ(open.componentList.size(), 2);  // nothing of it appended
            const QString message = loadFaultText(problem);
            for (const QString& part : c.says)
                EXPECT_TRUE(message.contains(part)) << message.toStdString();
        } else {
            EXPECT_TRUE(read) << loadFaultText(problem).toStdString();
        }
    }
}

// The board's own lists, and its parts: ids as on the canvas, but the state is the shape code's.
TEST(HostileFiles, DrawingsPastTheLimitsOrOfOneIdTwiceAreRefused)
{
    BoardDocument lamps;
    for (int column : {0, 4}) {
        Component c;
        initComponent(kind::Lamp, lamps.boardParts, kBoardMode, 1, column, 0, c);
        lamps.boardParts.append(c);
    }
    BoardDocument crowded;
    crowded.boardJunctions.append(JunctionNode{});
    for (int i = 1; i <= limit::junctionEnds + 1; ++i)
        crowded.boardJunctions.first().startingWires.append(i);
    BoardDocument manyJunctions;
    manyJunctions.boardJunctions.resize(limit::junctions + 1);
    BoardDocument rheostat;
    rheostat.boardParts.append(Component{});
    initComponent(kind::Rheostat, {}, kBoardMode, 1, 0, 0, rheostat.boardParts.first());
    rheostat.boardParts.first().state = 150;
    const struct {
        const char* name;
        BoardDocument drawing;
        std::optional<LoadFault> fault;
        QString says;
    } cases[] = {
        {"a junction where more wires meet than any drawing has", crowded, LoadFault::BeyondLimits,
         QStringLiteral("一个连接点上相接的导线端和接线端超过 1000 个")},
        {"one junction more", manyJunctions, LoadFault::BeyondLimits, QStringLiteral("连接点超过 20000 个")},
        {"two lamps of one id", lamps, LoadFault::Damaged, QStringLiteral("有两个元件的编号都是“电灯1”")},
        {"a rheostat drawn in state 150", rheostat, std::nullopt, QString()},
    };
    const QString pass = defaultPassPhrase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardDocument board;
        LoadProblem problem;
        const bool read = readDocumentBytes(encipherText(boardDocumentText(c.drawing), pass), board, pass, &problem);
        EXPECT_EQ(read, !c.fault) << loadFaultText(problem).toStdString();
        if (c.fault) {
            EXPECT_EQ(int(problem.fault), int(*c.fault));
            EXPECT_TRUE(board.boardParts.isEmpty() && board.boardJunctions.isEmpty());
            EXPECT_TRUE(loadFaultText(problem).contains(c.says)) << loadFaultText(problem).toStdString();
        }
    }
}

// What is wrong with the file, named: not "damaged" for every cause.
TEST(HostileFiles, AFileThatDoesNotOpenIsRefusedForItsOwnReason)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("七十兆.aie"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(70 * 1024 * 1024));  // sparse: no 70 MB written
    }
    const QString folder = dir.filePath(QStringLiteral("文件夹.aie"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // A name whose bytes are no UTF-8: the program gets U+FFFD in their place.
    const QByteArray rawName = QFile::encodeName(dir.path()) + "/\xff\xfe.aie";
    {
        const int fd = ::open(rawName.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // QTemporaryDir cannot remove a name it cannot spell, and would leave the folder behind.
    const auto removeRawName = qScopeGuard([&rawName] { ::unlink(rawName.constData()); });
    const struct {
        QString path;
        LoadFault fault;
        QString says;
    } cases[] = {
        {big, LoadFault::TooLarge, QStringLiteral("超过 16 MB")},
        {folder, LoadFault::NotAFile, QStringLiteral("不是一个文件")},
        {dir.filePath(QStringLiteral("没有.aie")), LoadFault::Missing, QStringLiteral("不存在")},
        {QString::fromLocal8Bit(rawName), LoadFault::NameUnreadable, QStringLiteral("文件名")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ExperimentDocument doc;
        LoadProblem problem;
        EXPECT_FALSE(loadExperimentFile(c.path, doc, defaultPassPhrase(), &problem));
        EXPECT_EQ(int(problem.fault), int(c.fault));
        EXPECT_TRUE(loadFaultText(problem.fault).contains(c.says)) << loadFaultText(problem.fault).toStdString();
    }
}

// Opening a refused file over an experiment or a drawing: what is open stays and the message names
// the limit passed, or the part that is wrong.
TEST(HostileFiles, ARefusedFileLeavesTheOpenWorkAsItWasAndSaysWhy)
{
    QTemporaryDir dir;
    const QString pass = defaultPassPhrase();
    const QString good = dir.filePath(QStringLiteral("好.aie"));
    ASSERT_TRUE(saveExperimentFile(good, resistors(3), pass));
    const QString huge = dir.filePath(QStringLiteral("多.aie"));
    ASSERT_TRUE(saveExperimentFile(huge, resistors(limit::parts + 1), pass));
    ExperimentDocument twice = resistors(2);
    twice.componentList.last().id = twice.componentList.first().id;
    const QString twiceAie = dir.filePath(QStringLiteral("重复.aie"));
    ASSERT_TRUE(saveExperimentFile(twiceAie, twice, pass));
    BoardDocument drawing;
    for (int column : {0, 4}) {
        Component c;
        initComponent(kind::Lamp, {}, kBoardMode, 1, column, 0, c);
        drawing.boardParts.append(c);
    }
    const QString twiceAip = dir.filePath(QStringLiteral("重复.aip"));
    ASSERT_TRUE(saveBoardFile(twiceAip, drawing, pass));

    {
        RealShell shell(good);
        ASSERT_EQ(shell.app->experiment().componentList.size(), 3);
        QString next;
        shell.app->desktop().setOpenFileHook([&](const FileDialogRequest&) { return next; });
        for (const auto& [path, says] : {std::pair{huge, QStringLiteral("元件超过 5000 个")},
                                         std::pair{twiceAie, QStringLiteral("有两个元件的编号都是“电阻1”")}}) {
            next = path;
            shell.messages.clear();
            shell.app->openExperiment();
            EXPECT_EQ(shell.app->experiment().componentList.size(), 3);
            ASSERT_EQ(shell.messages.size(), 1);
            EXPECT_TRUE(shell.messages.first().contains(says)) << shell.messages.first().toStdString();
        }

        shell.app->openBoardWindow();
        BoardWindow* board = shell.app->boardWindow();
        ASSERT_NE(board, nullptr);
        next = twiceAip;
        shell.messages.clear();
        board->openBoard();
        EXPECT_TRUE(shell.app->board().boardParts.isEmpty());
        ASSERT_EQ(shell.messages.size(), 1);
        EXPECT_TRUE(shell.messages.first().contains(QStringLiteral("有两个元件的编号都是“电灯1”")))
            << shell.messages.first().toStdString();
        board->close();
    }

    // Named on the command line, the drawing's message says the same.
    RealShell opened(twiceAip);
    ASSERT_EQ(opened.messages.size(), 1);
    EXPECT_TRUE(opened.messages.first().contains(QStringLiteral("“电灯1”"))) << opened.messages.first().toStdString();
}

// Notes each within their limit but past the limit of all texts together: neither the experiment
// nor the drawing is written, since neither would open again, and the message says so naming the
// limit; so too for a part numbered past the highest number.
TEST(HostileFiles, WorkTheReaderWouldRefuseIsNotSaved)
{
    RealShell shell{QString()};
    QTemporaryDir dir;
    const QString aie = dir.filePath(QStringLiteral("长.aie"));
    const QString aip = dir.filePath(QStringLiteral("长.aip"));
    shell.app->desktop().setSaveFileHook(
        [&](const FileDialogRequest& r) { return r.title.contains(QStringLiteral("手绘")) ? aip : aie; });
    shell.app->openBoardWindow();
    ASSERT_NE(shell.app->boardWindow(), nullptr);
    const auto expectRefused = [&](const QString& says) {
        shell.messages.clear();
        EXPECT_FALSE(shell.app->saveExperiment());
        EXPECT_FALSE(QFile::exists(aie));
        EXPECT_FALSE(shell.app->boardWindow()->saveBoard());
        EXPECT_FALSE(QFile::exists(aip));
        ASSERT_EQ(shell.messages.size(), 2);
        for (const QString& m : shell.messages) {
            EXPECT_TRUE(m.contains(QStringLiteral("无法再打开"))) << m.toStdString();
            EXPECT_TRUE(m.contains(says)) << m.toStdString();
        }
    };

    Component numbered;
    initComponent(kind::Resistor, {}, kExperimentMode, limit::serial + 1, 10, 10, numbered);
    shell.app->experiment().componentList.append(numbered);
    shell.app->board().boardParts.append(numbered);
    expectRefused(QStringLiteral("元件“电阻1000001”的编号超过 1000000"));
    shell.app->experiment().componentList.removeLast();
    shell.app->board().boardParts.removeLast();

    const Annotation note{.text = QString(limit::noteLength, QChar(u'注'))};
    for (qsizetype n = 0; n <= limit::allText; n += limit::noteLength) {
        shell.app->experiment().annotationList.append(note);
        shell.app->board().boardAnnotations.append(note);
    }
    expectRefused(QStringLiteral("所有文字合计超过 100 万字"));

    // Within the limits again (the fonts' names count too), both save.
    for (int i = 0; i < 2; ++i) {
        shell.app->experiment().annotationList.removeLast();
        shell.app->board().boardAnnotations.removeLast();
    }
    EXPECT_TRUE(shell.app->saveExperiment());
    EXPECT_TRUE(shell.app->boardWindow()->saveBoard());
    shell.app->boardWindow()->close();
}

}  // namespace
}  // namespace qm::test

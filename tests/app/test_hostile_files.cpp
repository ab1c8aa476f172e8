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

struct SizeCase {
    const char* name;
    std::function<QString()> text;
    std::optional<LoadFault> fault;  // none: the file opens
};

// Each limit once at its value, where the file opens, and once past it, where it is refused;
// the texts are made here, a few megabytes at most.
TEST(HostileFiles, FilesPastTheLimitsAreRefusedAndThoseAtThemOpen)
{
    const QString escapedLabel = QString(limit::textLength + 1, QChar(char16_t(0x2603)));  // ☃ is escaped as \u{2603}
    const std::vector<SizeCase> cases = {
        {"the most parts", [] { return experimentDocumentText(resistors(limit::parts)); }, std::nullopt},
        {"one part more", [] { return experimentDocumentText(resistors(limit::parts + 1)); }, LoadFault::BeyondLimits},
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
         LoadFault::BeyondLimits},
        {"a wire of two million points",  // beyond the most fields a record has, before any is read
         [] {
             ExperimentDocument d;
             d.wireList.append(wireOf(2'000'000));
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits},
        {"wires of the most points together", [] { return wiresOfAllPoints(0); }, std::nullopt},
        {"one point more over all the wires", [] { return wiresOfAllPoints(1); }, LoadFault::BeyondLimits},
        {"notes of more text together than any experiment",
         [] {
             ExperimentDocument d;
             for (qsizetype n = 0; n <= limit::allText; n += limit::noteLength)
                 d.annotationList.append(Annotation{.text = QString(limit::noteLength, QChar(u'注'))});
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits},
        {"the longest label", [] { return withLabel(QString(limit::textLength, QChar(u'长'))); }, std::nullopt},
        {"a label one letter longer", [] { return withLabel(QString(limit::textLength + 1, QChar(u'长'))); },
         LoadFault::BeyondLimits},
        {"a label of escapes one longer", [escapedLabel] { return withLabel(escapedLabel); }, LoadFault::BeyondLimits},
        {"the longest note", [] { return withNote(limit::noteLength); }, std::nullopt},
        {"a note one letter longer", [] { return withNote(limit::noteLength + 1); }, LoadFault::BeyondLimits},
        {"the highest part number", [] { return numbered(QString::number(limit::serial)); }, std::nullopt},
        {"a part numbered near the end of int", [] { return numbered(QStringLiteral("2147483646")); },
         LoadFault::BeyondLimits},
        {"more notes than any experiment",
         [] {
             ExperimentDocument d;
             for (int i = 0; i <= limit::notes; ++i)
                 d.annotationList.append(Annotation{});
             return experimentDocumentText(d);
         },
         LoadFault::BeyondLimits},
        {"more part records than the header announces",
         [] {
             QString t = experimentDocumentText(resistors(3));
             return t.replace(QStringLiteral("Quenmoor|实验|1|3|"), QStringLiteral("Quenmoor|实验|1|2|"));
         },
         LoadFault::Damaged},
    };
    const QString pass = defaultPassPhrase();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = encipherText(c.text(), pass);
        ASSERT_FALSE(bytes.isEmpty());
        ExperimentDocument open = resistors(2);  // what is open already
        LoadFault fault = LoadFault::Missing;
        const bool read = readDocumentBytes(bytes, open, pass, &fault);
        if (c.fault) {
            EXPECT_FALSE(read);
            EXPECT_EQ(int(fault), int(*c.fault));
            EXPECT_EQ(open.componentList.size(), 2);  // nothing of it appended
        } else {
            EXPECT_TRUE(read);
        }
    }

    // The board's own list: a junction where more wires meet than any drawing has.
    BoardDocument drawing;
    JunctionNode crowded;
    for (int i = 1; i <= limit::junctionEnds + 1; ++i)
        crowded.startingWires.append(i);
    drawing.boardJunctions.append(crowded);
    BoardDocument board;
    LoadFault fault = LoadFault::Missing;
    EXPECT_FALSE(readDocumentBytes(encipherText(boardDocumentText(drawing), pass), board, pass, &fault));
    EXPECT_EQ(int(fault), int(LoadFault::BeyondLimits));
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
        LoadFault fault = LoadFault::Damaged;
        EXPECT_FALSE(loadExperimentFile(c.path, doc, defaultPassPhrase(), &fault));
        EXPECT_EQ(int(fault), int(c.fault));
        EXPECT_TRUE(loadFaultText(fault).contains(c.says)) << loadFaultText(fault).toStdString();
    }
}

// Opening a file past the limits over an experiment: the experiment stays and the message says why.
TEST(HostileFiles, ARefusedFileLeavesTheOpenExperimentAsItWas)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("好.aie"));
    ASSERT_TRUE(saveExperimentFile(good, resistors(3), defaultPassPhrase()));
    const QString huge = dir.filePath(QStringLiteral("多.aie"));
    ASSERT_TRUE(saveExperimentFile(huge, resistors(limit::parts + 1), defaultPassPhrase()));

    RealShell shell(good);
    ASSERT_EQ(shell.app->experiment().componentList.size(), 3);
    shell.app->desktop().setOpenFileHook([&](const FileDialogRequest&) { return huge; });
    shell.app->openExperiment();
    EXPECT_EQ(shell.app->experiment().componentList.size(), 3);
    ASSERT_EQ(shell.messages.size(), 1);
    EXPECT_TRUE(shell.messages.first().contains(QStringLiteral("过多"))) << shell.messages.first().toStdString();
}

// Notes each within their limit but past the limit of all texts together: neither the experiment
// nor the drawing is written, since neither would open again, and the message says so.
TEST(HostileFiles, WorkTheReaderWouldRefuseIsNotSaved)
{
    RealShell shell{QString()};
    QTemporaryDir dir;
    const QString aie = dir.filePath(QStringLiteral("长.aie"));
    const QString aip = dir.filePath(QStringLiteral("长.aip"));
    shell.app->desktop().setSaveFileHook(
        [&](const FileDialogRequest& r) { return r.title.contains(QStringLiteral("手绘")) ? aip : aie; });
    const Annotation note{.text = QString(limit::noteLength, QChar(u'注'))};
    for (qsizetype n = 0; n <= limit::allText; n += limit::noteLength) {
        shell.app->experiment().annotationList.append(note);
        shell.app->board().boardAnnotations.append(note);
    }
    EXPECT_FALSE(shell.app->saveExperiment());
    EXPECT_FALSE(QFile::exists(aie));
    shell.app->openBoardWindow();
    ASSERT_NE(shell.app->boardWindow(), nullptr);
    EXPECT_FALSE(shell.app->boardWindow()->saveBoard());
    EXPECT_FALSE(QFile::exists(aip));
    ASSERT_EQ(shell.messages.size(), 2);
    for (const QString& m : shell.messages)
        EXPECT_TRUE(m.contains(QStringLiteral("无法再打开"))) << m.toStdString();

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

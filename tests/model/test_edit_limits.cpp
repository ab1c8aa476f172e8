// The editors' limit check against the loader itself: a document at each limit reads back and
// passes the check; one step past it is refused by both, and the check's message names the
// limit's number.
#include <gtest/gtest.h>

#include <functional>

#include "model/document_text.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "model/kind_rules.h"
#include "sample_documents.h"

using namespace qm;
using qm::test::addPart;

namespace {

template <typename Document>
struct LimitCase {
    const char* name;
    QString number;  // as the message gives it
    std::function<void(Document&, int over)> build;  // over: 0 at the limit, 1 one past it
};

template <typename Document>
void expectCheckAgreesWithLoader(const LimitCase<Document>& c, QString (*text)(const Document&))
{
    for (int over : {0, 1}) {
        Document doc;
        c.build(doc, over);
        Document reread;
        const bool reads = parseDocument(text(doc), reread);
        const QString refusal = limitRefusal(limitUsage(doc));
        EXPECT_EQ(reads, over == 0) << c.name << " over " << over;
        EXPECT_EQ(refusal.isEmpty(), over == 0) << c.name << " over " << over;
        if (over == 1) {
            EXPECT_TRUE(refusal.contains(c.number)) << c.name << ": " << refusal.toStdString();
        }
    }
}

QList<QPoint> points(int n)
{
    QList<QPoint> p;
    p.reserve(n);
    for (int i = 0; i < n; ++i)
        p.append(QPoint(i % 1000, i / 1000));
    return p;
}

Annotation note(QString text)
{
    Annotation a;
    a.text = std::move(text);
    return a;
}

// Texts of at most a field's length, `total` characters together.
QStringList texts(qsizetype total)
{
    QStringList out;
    for (; total > 0; total -= limit::textLength)
        out.append(QString(std::min(total, limit::textLength), QLatin1Char('t')));
    return out;
}

// Parts, wires and notes that every limit case shares.
template <typename List>
void resistors(List& list, int mode, int n)
{
    for (int i = 1; i <= n; ++i)
        addPart(list, kind::Resistor, mode, i, i % 100, i / 100);
}

}  // namespace

TEST(EditLimits, TheExperimentCheckAgreesWithTheLoaderAtEveryLimit)
{
    using Doc = ExperimentDocument;
    const QList<LimitCase<Doc>> cases = {
        {"parts", "5000", [](Doc& d, int over) { resistors(d.componentList, kExperimentMode, limit::parts + over); }},
        {"part number", "1000000",
         [](Doc& d, int over) { addPart(d.componentList, kind::Lamp, kExperimentMode, limit::serial + over, 0, 0); }},
        {"wires", "10000",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::wires + over; ++i)
                 d.wireList.append(Wire{.points = {QPoint(0, i), QPoint(5, i)}});
         }},
        {"points of a wire", "一条导线最多 50000 个点",
         [](Doc& d, int over) { d.wireList.append(Wire{.points = points(limit::wirePoints + over)}); }},
        {"points of all wires", "所有导线的点（手绘中连同连接点上相接的导线端和接线端）合计已达上限 200000 个",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::allWirePoints / limit::wirePoints; ++i)
                 d.wireList.append(Wire{.points = points(limit::wirePoints)});
             d.wireList.append(Wire{.points = points(over)});
         }},
        {"notes", "1000",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::notes + over; ++i)
                 d.annotationList.append(note(QStringLiteral("注")));
         }},
        {"arrows", "1000",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::arrows + over; ++i)
                 d.arrowList.append(Arrow{.dx = 10});
         }},
        {"all text", "100 万字",
         [](Doc& d, int over) {
             // Each note brings its font's name ("宋体") too; the header names the kind.
             const int notes = int(limit::allText / limit::noteLength);
             qsizetype left = limit::allText - 2 - notes * 2 + over;
             for (int i = 0; i < notes; ++i) {
                 const qsizetype n = std::min<qsizetype>(left, limit::noteLength);
                 d.annotationList.append(note(QString(n, QLatin1Char('a'))));
                 left -= n;
             }
         }},
        // Every text counts, the names of the terminals a wire ends on too.
        {"all text in the wires' start terminals", "100 万字",
         [](Doc& d, int over) {
             for (const QString& t : texts(limit::allText - 2 + over))
                 d.wireList.append(Wire{.startTerminal = t});
         }},
        {"all text in the wires' end terminals", "100 万字",
         [](Doc& d, int over) {
             for (const QString& t : texts(limit::allText - 2 + over))
                 d.wireList.append(Wire{.endTerminal = t});
         }},
    };
    for (const auto& c : cases)
        expectCheckAgreesWithLoader<Doc>(c, experimentDocumentText);
}

TEST(EditLimits, TheBoardCheckAgreesWithTheLoaderAtEveryLimit)
{
    using Doc = BoardDocument;
    const QList<LimitCase<Doc>> cases = {
        {"parts", "5000", [](Doc& d, int over) { resistors(d.boardParts, kBoardMode, limit::parts + over); }},
        {"part number", "1000000",
         [](Doc& d, int over) { addPart(d.boardParts, kind::Resistor, kBoardMode, limit::serial + over, 0, 0); }},
        {"junctions", "20000",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::junctions + over; ++i)
                 d.boardJunctions.append(JunctionNode{.point = QPoint(i, 0)});
         }},
        {"ends at one junction", "1000",
         [](Doc& d, int over) {
             JunctionNode j;
             for (int i = 1; i <= limit::junctionEnds + over; ++i)
                 j.endingWires.append(i);
             d.boardJunctions.append(j);
         }},
        {"wire number", "1000000000",
         [](Doc& d, int over) {
             d.boardWires.append(Wire{.number = field::wireNumber.high + over, .points = {QPoint(), QPoint(0, 1)}});
             d.boardJunctions.append(JunctionNode{.startingWires = {field::wireNumber.high}});
         }},
        {"the pending wire and the junctions count with all points", "200000",
         [](Doc& d, int over) {
             for (int i = 0; i < limit::allWirePoints / limit::wirePoints - 1; ++i)
                 d.boardWires.append(Wire{.number = i + 1, .points = points(limit::wirePoints)});
             d.boardPendingWire = Wire{.number = 9, .points = points(limit::wirePoints - 1)};
             d.boardJunctions.append(JunctionNode{.startingWires = {9}});
             if (over)
                 d.boardJunctions.last().terminals.append(QStringLiteral("电阻1∧"));
         }},
        {"all text in the junctions' terminals", "100 万字",
         [](Doc& d, int over) {
             d.boardJunctions.append(JunctionNode{.terminals = texts(limit::allText - 2 + over)});
         }},
    };
    // The pending wire is not in the text; the check counts it as the drawing will store it.
    const auto withPending = [](const Doc& d) {
        Doc stored = d;
        if (!stored.boardPendingWire.points.isEmpty())
            stored.boardWires.append(stored.boardPendingWire);
        return boardDocumentText(stored);
    };
    for (const auto& c : cases)
        expectCheckAgreesWithLoader<Doc>(c, +withPending);
}

namespace {

// The experiment as a part's change of id and kind leaves it, its wires following.
ExperimentDocument renamed(const ExperimentDocument& doc, int n, const QString& id, const QString& kindText)
{
    ExperimentDocument after = doc;
    Component& c = after.componentList.at1(n);
    renameWireTerminals(after.wireList, c.id, id);
    c.id = id;
    c.kind = kindText;
    return after;
}

bool reads(const ExperimentDocument& doc)
{
    ExperimentDocument reread;
    return parseDocument(experimentDocumentText(doc), reread);
}

}  // namespace

// A part's new id and kind, its wire ends renamed with it, against the loader: with every text at
// what the renamed experiment may hold it is taken, one character more is refused.
TEST(EditLimits, TheRenameCheckAgreesWithTheLoader)
{
    struct Case {
        const char* name;
        QString kindText;
        QString id;
        int wireEnds;  // on the part's terminals ∧ and ∨
        QString newId;
        QString newKind;
    };
    const QList<Case> cases = {
        {"a meter made ideal", kind::AmmeterSingle, QStringLiteral("电流表1"), 0, QStringLiteral("理想电流表1"),
         kind::AmmeterDual},
        {"a wired meter made ideal", kind::AmmeterSingle, QStringLiteral("电流表1"), 3, QStringLiteral("理想电流表1"),
         kind::AmmeterSingle},
        {"a lamp made the temperature lamp", kind::Lamp, QStringLiteral("电灯1"), 2, QStringLiteral("温变电灯1"),
         kind::TemperatureLamp},
    };
    for (const Case& c : cases) {
        for (int over : {0, 1}) {
            ExperimentDocument d;
            addPart(d.componentList, c.kindText, kExperimentMode, 1, 0, 0);
            d.componentList.at1(1).id = c.id;
            for (int i = 0; i < c.wireEnds; ++i)
                d.wireList.append(Wire{.startTerminal = c.id + (i % 2 ? mark::Negative : mark::Positive),
                                       .endTerminal = QStringLiteral("电阻%1∧").arg(i + 1)});
            // Filled so that the renamed experiment holds every text it may, and `over` more.
            const qsizetype grows =
                (c.newId.size() - c.id.size()) * (1 + c.wireEnds) + c.newKind.size() - c.kindText.size();
            for (const QString& t : texts(limit::allText - limitUsage(d).text - grows + over))
                d.wireList.append(Wire{.startTerminal = t});
            ASSERT_TRUE(reads(d)) << c.name;
            const QString refusal = renameRefusal(d, d.componentList.at1(1), c.newId, c.newKind);
            EXPECT_EQ(reads(renamed(d, 1, c.newId, c.newKind)), over == 0) << c.name << " over " << over;
            EXPECT_EQ(refusal.isEmpty(), over == 0) << c.name << " over " << over;
            if (over == 1) {
                EXPECT_TRUE(refusal.contains(QStringLiteral("100 万字"))) << c.name << ": " << refusal.toStdString();
            }
        }
    }

    // A second part of the new id: the loader refuses it however short the texts.
    ExperimentDocument d;
    addPart(d.componentList, kind::AmmeterSingle, kExperimentMode, 1, 0, 0);
    addPart(d.componentList, kind::AmmeterSingle, kExperimentMode, 1, 100, 0);
    d.componentList.at1(1).id = QStringLiteral("电流表1");
    d.componentList.at1(2).id = QStringLiteral("理想电流表1");
    ASSERT_TRUE(reads(d));
    const QString refusal = renameRefusal(d, d.componentList.at1(1), QStringLiteral("理想电流表1"), kind::AmmeterDual);
    EXPECT_FALSE(reads(renamed(d, 1, QStringLiteral("理想电流表1"), kind::AmmeterDual)));
    EXPECT_TRUE(refusal.contains(QStringLiteral("“理想电流表1”"))) << refusal.toStdString();
}

// The editors' limit check against the loader itself: a document at each limit reads back and
// passes the check; one step past it is refused by both, and the check's message names the
// limit's number.
#include <gtest/gtest.h>

#include <functional>

#include "model/document_text.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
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
        {"points of a wire", "50000",
         [](Doc& d, int over) { d.wireList.append(Wire{.points = points(limit::wirePoints + over)}); }},
        {"points of all wires", "200000",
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

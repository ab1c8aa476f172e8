// Node and text helpers shared by the solver's fold rules and every diagram rule set.
//
// A node list holds the electrical nodes as terminal texts: a part name followed by one end
// mark, "∧"/"∨" for two-terminal parts and "○"/"◎"/"●" for the three ends of a rheostat or
// double-throw switch. Folds replace groups of parts by numbered virtual parts ("拟组件N"),
// whose place in the table always equals N.
#pragma once

#include <QString>
#include <QStringList>

#include "model/document.h"
#include "model/records.h"

namespace qm {

using NodeList = OneBasedList<NodeGroup>;
using VirtualPartTable = OneBasedList<VirtualPart>;
using FreeBranchList = OneBasedList<FreeBranch>;

// The three end marks of a three-terminal part in the diagram netlist.
namespace endMark {
inline const QString Left = QStringLiteral("○");
inline const QString Middle = QStringLiteral("◎");
inline const QString Right = QStringLiteral("●");
}  // namespace endMark

inline const QString kVirtualPartPrefix = QStringLiteral("拟组件");
inline const QString kVirtualSourcePrefix = QStringLiteral("拟电源");
inline const QString kVirtualSourceName = QStringLiteral("拟电源1");
// What partnerTerminal gives for a text without a two-terminal mark; no node holds it.
inline const QString kNoPartner = QStringLiteral("※§※");

// ---- Nodes -------------------------------------------------------------------------------

// Appends one node [start, end] for every wire whose two ends are set, in wire order.
void collectWireGroups(const QList<Wire>& wires, NodeList& nodes);

// Merges nodes that share a terminal text until no two do: the earlier node keeps its
// members and receives the later node's members it lacks; the later node is deleted.
void mergeNodeGroups(NodeList& nodes);

// Rebuilds the texts member by member: a member equal to old1 takes new1 (old1 is compared even
// when empty); otherwise the first later pair whose non-empty old text equals it decides. An
// empty new text drops the member; other members stay, in their order.
void replaceTexts(QStringList& texts, const QString& old1, const QString& new1, const QString& old2 = {},
                  const QString& new2 = {}, const QString& old3 = {}, const QString& new3 = {},
                  const QString& old4 = {}, const QString& new4 = {}, const QString& old5 = {},
                  const QString& new5 = {});
inline void replaceTexts(NodeGroup& node, const QString& old1, const QString& new1, const QString& old2 = {},
                         const QString& new2 = {}, const QString& old3 = {}, const QString& new3 = {},
                         const QString& old4 = {}, const QString& new4 = {}, const QString& old5 = {},
                         const QString& new5 = {})
{
    replaceTexts(node.terminals, old1, new1, old2, new2, old3, new3, old4, new4, old5, new5);
}

// One rewrite applied to a node's texts or to every node: each member equal to an old text (first pair wins) takes
// its new text, or is dropped when that is empty. For rewrites of more than five pairs; the old
// texts must be non-empty.
struct TextRewrite {
    QString oldText;
    QString newText;
};
void rewriteTexts(QStringList& texts, const QList<TextRewrite>& rewrites);
void rewriteNodes(NodeList& nodes, const QList<TextRewrite>& rewrites);

// text.endsWith(mark), without the general comparison for the one-unit marks the netlist uses.
inline bool endsWithMark(const QString& text, const QString& mark)
{
    if (mark.size() != 1)
        return text.endsWith(mark);
    return !text.isEmpty() && text.back() == mark.front();
}

// The other terminal of a two-terminal part: a final "∧" becomes "∨" and back; any other text
// (the empty text, a three-terminal end) gives kNoPartner.
QString partnerTerminal(const QString& terminal);

// Empties the list and appends the texts in order, stopping at the first empty one.
void makeTextList(QStringList& list, const QString& t1 = {}, const QString& t2 = {}, const QString& t3 = {},
                  const QString& t4 = {}, const QString& t5 = {}, const QString& t6 = {}, const QString& t7 = {});

bool containsText(const QStringList& list, const QString& text);

// Empties names, then appends the part name of every member of every node, in node and member
// order, skipping empty names and names already present.
void collectPartNames(const NodeList& nodes, QStringList& names);

// True when the text holds "○", "◎" or "●" anywhere.
bool hasThreeTerminalMark(const QString& text);

// The grid size of a part: for "拟组件N" or "拟电源N" the size of the table's N-th record, for any
// other name (a real part) 1.0. A number outside the table also gives 1.0.
double virtualPartWidth(const QString& name, const VirtualPartTable& table);
double virtualPartHeight(const QString& name, const VirtualPartTable& table);

// a, unless b exceeds it by more than 1e-7.
double maxTolerant(double a, double b);

// The running maxTolerant over up to five values in argument order (an omitted one is 0.0).
double maxOfFive(double a, double b, double c = 0.0, double d = 0.0, double e = 0.0);

// ---- Small text operations of the diagram rule sets --------------------------------------

// Appends to names each part owning a "○", "◎" or "●" terminal, in first-seen order (nodes in
// order, members in order), unless already listed. names is not cleared first.
void listThreeTerminalParts(const NodeList& nodes, QStringList& names);

// A final "○" becomes "●" and a final "●" becomes "○"; any other text comes back unchanged.
QString flipTerminalMark(const QString& terminal);
void flipTerminalMarks(QStringList& texts);

// The node's first member unless it equals the terminal, else its second member; the empty
// text when there is no such member.
QString otherPairMember(const QString& terminal, const QStringList& node);

// True when some member equals the part name followed by "◎", "○" or "●".
bool hasThreeTerminalEnd(const QStringList& texts, const QString& partName);

// When the node holds a, holds b and holds a non-empty member that is neither: the last such
// member; otherwise the empty text.
QString findThirdMember(const QString& a, const QString& b, const QStringList& node);

// ---- Virtual parts -----------------------------------------------------------------------

// "拟组件N".
QString virtualPartName(int number);
// "拟组件N" followed by the mark.
QString virtualTerminal(int number, const QString& mark);

// The one place that appends a fold's record: the record takes the next place N of the table,
// the counter becomes N (so it always equals the table's size), and an unnamed record is named
// "拟组件N". Returns N.
int appendVirtualPart(VirtualPartTable& table, int& foldCounter, VirtualPart part);

}  // namespace qm

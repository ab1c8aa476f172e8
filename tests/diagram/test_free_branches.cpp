/*
 * Tests the free-branch helpers: reversing the branches taken out into numbered order, tracing a
 * virtual part's terminal down through the virtual part table to a real terminal, and finding the
 * prepared node each free branch hangs from. Small builders make tables that start with the
 * virtual source, followed by the given records, each looked up by its name field. The resolution
 * tests are table-driven, with a label per row printed on failure. Untraceable, broken or
 * self-referencing records must give the empty text, and the attachment list gains one entry per
 * branch, which is empty when no prepared node holds the traced terminal.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "diagram/free_branches.h"
#include "diagram_fold_support.h"
#include "diagram/fold/kind_codes.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::nodeList;

namespace {

// Builds one virtual part record. The sides default to a single empty text; every case that
// depends on facing passes 左 or 右 itself.
VirtualPart record(int number, QString code, QStringList members, QStringList sides = {""})
{
    VirtualPart p;
    // The name comes from the number, not from where tableOf places the record: record(5, …) in
    // the second slot is not found as 拟组件2, as the broken-record cases show.
    p.name = virtualPartName(number);
    p.kindCode = std::move(code);
    p.members = std::move(members);
    p.sides = std::move(sides);
    // Every record gets a fixed 1×1 size, so tables built here differ only in code, members and
    // sides.
    p.width = 1.0;
    p.height = 1.0;
    return p;
}

// A table of the virtual source and the given records, which are numbered from 2 in order.
VirtualPartTable tableOf(std::initializer_list<VirtualPart> parts)
{
    VirtualPartTable table;
    int counter = 0;
    // The source takes the first slot and advances the counter, so at1(1) is the source and at1(3)
    // is the second given record, which is the one renamed further down.
    qm::test::appendVirtualSource(table, counter);
    for (const VirtualPart& p : parts)
        appendVirtualPart(table, counter, p);
    return table;
}

// Width and height default to 1, so branches compare equal on their terminal unless a size is
// given.
FreeBranch branch(const QString& terminal, double w = 1.0, double h = 1.0) { return FreeBranch{terminal, w, h}; }

// ---- reverseFreeBranches -----------------------------------------------------------------

TEST(ReverseFreeBranches, LastTakenOutBecomesNumberOneAndOutputIsAppendedTo)
{
    const FreeBranchList taken{branch("B1∧", 1, 2), branch("B2∧", 3, 4), branch("B3∧", 5, 6)};
    FreeBranchList numbered{branch("earlier∧")};
    // The taken list is appended in reverse after whatever is already in the output: "earlier∧"
    // keeps its place, then B3, B2, B1, each with its own size.
    reverseFreeBranches(taken, numbered);
    EXPECT_EQ(numbered,
              (FreeBranchList{branch("earlier∧"), branch("B3∧", 5, 6), branch("B2∧", 3, 4), branch("B1∧", 1, 2)}));

    FreeBranchList none;
    // An empty taken list appends nothing.
    reverseFreeBranches({}, none);
    EXPECT_TRUE(none.isEmpty());
}

// ---- resolveVirtualTerminal --------------------------------------------------------------

struct ResolveCase {
    // Label streamed with a failed expectation to tell the rows apart.
    const char* what;
    VirtualPart part;  // stored as 拟组件2
    // The virtual terminal asked for: the part's name plus an end mark.
    QString terminal;
    // The real terminal it should trace to, or the empty text when it cannot be traced.
    QString expected;
};

TEST(ResolveVirtualTerminal, FollowsTheCellOfTheCodeForTheEndMark)
{
    const QString left = "左", right = "右";
    // clang-format off
    const ResolveCase cases[] = {
        {"series by ∧", record(2, "-", {"电灯1∧", "电铃3∨"}), "拟组件2∧", "电灯1∧"},
        {"series by ∨: partner of the last", record(2, "-", {"拟组件5∧", "电灯3∧"}), "拟组件2∨", "电灯3∨"},
        {"bridge by ∨", record(2, "#", {"a1∧", "b1∨", "c1∧", "d1∧", "e1∨"}), "拟组件2∨", "e1∧"},
        {"bypassed has no ∨", record(2, "\u0040", {"电灯1∧"}), "拟组件2∨", ""},
        {"≡ by ○", record(2, "\u2261", {"变阻器1○", "变阻器2●"}), "拟组件2○", "变阻器1○"},
        {"≡ by ◎", record(2, "\u2261", {"变阻器1○", "变阻器2●"}), "拟组件2◎", "变阻器1◎"},
        {"≡ by ●", record(2, "\u2261", {"变阻器1○", "变阻器2●"}), "拟组件2●", "变阻器1●"},
        {"≡ by ∧", record(2, "\u2261", {"变阻器1○"}), "拟组件2∧", ""},
        {"junction by ●: ○ made ●", record(2, "\u253e", {"变阻器1○", "电灯1∧"}), "拟组件2●", "变阻器1●"},
        {"∴ facing 右", record(2, "\u2234", {"双掷开关1○"}, {right}), "拟组件2∧", "双掷开关1●"},
        {"∴ facing 左", record(2, "\u2234", {"双掷开关1○"}, {left}), "拟组件2∧", "双掷开关1○"},
        {"∵ by ∧", record(2, "\u2235", {"双掷开关1●"}), "拟组件2∧", "双掷开关1◎"},
        {"$ by ∨", record(2, "$", {"变阻器1◎"}), "拟组件2∨", "变阻器1◎"},
        {"$ by ∨ from ○", record(2, "$", {"变阻器1○"}), "拟组件2∨", "变阻器1●"},
        {"! facing 左", record(2, "!", {"变阻器1◎"}, {left}), "拟组件2∨", "变阻器1●"},
        {"! facing 右", record(2, "!", {"变阻器1◎"}, {right}), "拟组件2∨", "变阻器1○"},
        {"α facing 左", record(2, "\u03b1", {"变阻器1◎", "电灯1∧"}, {left}), "拟组件2∨", "变阻器1○"},
        {"α facing 右", record(2, "\u03b1", {"变阻器1◎", "电灯1∧"}, {right}), "拟组件2∨", "变阻器1●"},
        {"ε facing 左", record(2, "\u03b5", {"变阻器1◎", "电灯1∧"}, {left}), "拟组件2∨", "变阻器1●"},
        {"γ by ∨", record(2, "\u03b3", {"变阻器1○", "电灯1∧"}, {left}), "拟组件2∨", "变阻器1◎"},
        // β's second member is the far end of the part at ○, the one in the node that ∨ took over.
        {"β by ∨: m2 itself", record(2, "\u03b2", {"变阻器1◎", "电压表1∧", "电阻1∧"}, {left}), "拟组件2∨", "电压表1∧"},
        {"ζ by ∨: partner of m2", record(2, "\u03b6", {"变阻器1○", "电灯1∧"}, {left}), "拟组件2∨", "电灯1∨"},
        {"ф: ∧ by m3", record(2, "\u0444", {"T1○", "a∧", "b∨", "T2●"}, {left, left}), "拟组件2∧", "b∨"},
        {"ф: ∨ by partner of m2", record(2, "\u0444", {"T1○", "a∧", "b∨", "T2●"}, {left, left}), "拟组件2∨",
         "a∨"},
        {"┐: ∨ by m3 as ◎", record(2, "\u2510", {"T1○", "a∧", "T2●"}, {left, left}), "拟组件2∨", "T2◎"},
        {"┣: ∨ by m7", record(2, "\u2523", {"T1●", "a", "b", "c", "d", "e", "T2○"}, {right, right}),
         "拟组件2∨", "T2○"},
        {"┣: ∧ by m1 as ◎", record(2, "\u2523", {"T1●", "a", "b", "c", "d", "e", "T2○"}, {right, right}),
         "拟组件2∧", "T1◎"},
        {"unknown mark", record(2, "-", {"电灯1∧"}), "拟组件2x", ""},
        {"three-terminal mark on a two-terminal code", record(2, "-", {"电灯1∧"}), "拟组件2○", ""},
        {"unknown code", record(2, "?", {"电灯1∧"}), "拟组件2∧", ""},
    };
    // clang-format on
    for (const ResolveCase& c : cases) {
        // Each row gets a fresh table holding only the source and its own record, so no row sees
        // another's part.
        const VirtualPartTable table = tableOf({c.part});
        EXPECT_EQ(resolveVirtualTerminal(c.terminal, table), c.expected) << c.what;
    }
}

TEST(ResolveVirtualTerminal, RealSourceAndEmptyTextsComeBackUnchanged)
{
    // These texts name no virtual part, so resolution must hand each one back as given, including
    // the empty text.
    const VirtualPartTable table = tableOf({record(2, "-", {"电灯1∧"})});
    for (const QString t : {"电灯1∨", "拟电源1∧", "拟电源1∨", "变阻器1◎", ""})
        EXPECT_EQ(resolveVirtualTerminal(t, table), t);
}

TEST(ResolveVirtualTerminal, DescendsLevelByLevel)
{
    // 拟组件4 = "|" of [拟组件3∧, 电阻9∧]; 拟组件3 = "-" of [拟组件2∨, 电灯1∧], the second
    // entered by its ∨; 拟组件2 = "-" of [电铃1∨, 电动机2∧].
    const VirtualPartTable table = tableOf({
        record(2, "-", {"电铃1∨", "电动机2∧"}),
        record(3, "-", {"拟组件2∨", "电灯1∧"}),
        record(4, "|", {"拟组件3∧", "电阻9∧"}),
    });
    EXPECT_EQ(resolveVirtualTerminal("拟组件4∧", table), "电动机2∨");  // 3∧ → 2∨ → partner of 电动机2∧
    // Record 4 by ∨ ends at the partner of its last member: 电阻9∧ becomes 电阻9∨.
    EXPECT_EQ(resolveVirtualTerminal("拟组件4∨", table), "电阻9∨");
    // Record 3 by ∨ also takes the partner of its last member, 电灯1∧ → 电灯1∨, without descending
    // into record 2.
    EXPECT_EQ(resolveVirtualTerminal("拟组件3∨", table), "电灯1∨");
}

TEST(ResolveVirtualTerminal, TheFirstRecordOfTheNameIsUsed)
{
    VirtualPartTable table = tableOf({record(2, "-", {"电灯1∧"}), record(3, "-", {"电铃1∧"})});
    // Two records now share the name 拟组件2; the lookup must stop at the earlier one in table order,
    // which yields 电灯1∧ rather than 电铃1∧.
    table.at1(3).name = "拟组件2";
    EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", table), "电灯1∧");
}

TEST(ResolveVirtualTerminal, BrokenRecordsGiveTheEmptyTextInsteadOfReadingPastThem)
{
    const QString left = "左";
    // Each row names a member index, side or record that is absent or has no meaning; resolution
    // must return the empty text instead of indexing past the lists.
    const ResolveCase cases[] = {
        {"member beyond the list", record(2, "\u03bc", {"T1○", "a∧"}, {left, left}), "拟组件2∨", ""},
        {"no members at all", record(2, "-", {}), "拟组件2∨", ""},
        {"no members for ∧", record(2, "-", {}), "拟组件2∧", ""},
        {"side needed but missing", record(2, "!", {"变阻器1◎"}, {}), "拟组件2∨", ""},
        {"side neither 左 nor 右", record(2, "\u03b1", {"变阻器1◎", "电灯1∧"}, {"上"}), "拟组件2∨", ""},
        {"∴ without a side", record(2, "\u2234", {"双掷开关1○"}, {}), "拟组件2∧", ""},
        {"name in no record", record(5, "-", {"电灯1∧"}), "拟组件2∧", ""},
    };
    for (const ResolveCase& c : cases) {
        VirtualPartTable table = tableOf({c.part});
        EXPECT_EQ(resolveVirtualTerminal(c.terminal, table), c.expected) << c.what;
    }
}

TEST(ResolveVirtualTerminal, RecordsThatLeadBackIntoThemselvesEnd)
{
    // A record whose member is its own terminal would recurse forever; the expected empty text
    // shows that resolution stops.
    const VirtualPartTable self = tableOf({record(2, "-", {"拟组件2∧"})});
    EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", self), "");
    // The same for a two-step cycle: 3∧ leads to 2∧, which leads back to 3∧.
    const VirtualPartTable loop = tableOf({record(2, "-", {"拟组件3∧"}), record(3, "|", {"拟组件2∧"})});
    EXPECT_EQ(resolveVirtualTerminal("拟组件3∧", loop), "");
}

// Every code but the virtual source's can be traced: two-terminal codes by ∧ (and by ∨ unless the
// part hangs by its ∧ alone), three-terminal codes by ○, ◎ and ● only.
TEST(ResolveVirtualTerminal, EveryKindCodeHasItsEnds)
{
    // Seven members with ○ first and ● last, so codes that read as far as m7 (as ┣ does) find an
    // entry at every index they use.
    const QStringList members{"甲○", "乙∧", "丙∧", "丁∧", "戊∧", "己∧", "庚●"};
    // These codes hang their part by ∧ alone, so tracing by ∨ must fail for them and succeed for
    // every other two-terminal code.
    const QSet<QString> hangingByOneEnd{"\u0040", "\u0026", "\u005e", "\u007e", "\u2234", "\u2235"};
    int codes = 0;
    for (const KindCode& entry : kindCodes()) {
        const QString code = kindCodeText(entry.code);
        // The virtual source has no record of its own to trace through, so it is neither checked
        // nor counted.
        if (entry.code == kindCode::VirtualSource)
            continue;
        ++codes;
        // Both facings are tried, each with two sides, so codes that read a second side have one.
        for (const QStringList& sides : {QStringList{"左", "左"}, QStringList{"右", "右"}}) {
            const VirtualPartTable table = tableOf({record(2, code, members, sides)});
            auto traced = [&](const char* mark) {
                // A mark counts as traced when resolution gives any non-empty text; where it leads
                // is not checked here.
                return !resolveVirtualTerminal(QString("拟组件2") + mark, table).isEmpty();
            };
            if (isThreeTerminalCode(code)) {
                EXPECT_TRUE(traced("○") && traced("◎") && traced("●")) << code.toStdString();
                EXPECT_FALSE(traced("∧") || traced("∨")) << code.toStdString();
            } else {
                EXPECT_TRUE(traced("∧")) << code.toStdString();
                EXPECT_EQ(traced("∨"), !hangingByOneEnd.contains(code)) << code.toStdString();
                EXPECT_FALSE(traced("○") || traced("◎") || traced("●")) << code.toStdString();
            }
        }
    }
    // The count pins the code table to 180 traceable codes; adding or dropping an entry in
    // kindCodes() makes this fail until the expectations are revisited.
    EXPECT_EQ(codes, 180);
}

// The "≡" forms turned two-terminal keep the "≡" members, m1 on its "○" side; their ends stand
// where those ends of the "≡" part stood.
TEST(ResolveVirtualTerminal, TurnedParallelThreeTerminalPartsLeadToTheEndsTheyReplaced)
{
    const QString left = "左", right = "右";
    // Each turned form is checked against the end the "≡" part had: ∧ takes the ○ or middle end,
    // and ∨ takes the ● end or, for "/" facing 右, the ○ end.
    const ResolveCase cases[] = {
        {"\\ by ∧: the ○ end", record(2, "\u005c", {"变阻器1○", "变阻器2●"}, {left}), "拟组件2∧", "变阻器1○"},
        {"\\ by ∨: the ● end", record(2, "\u005c", {"变阻器1○", "变阻器2●"}, {left}), "拟组件2∨", "变阻器1●"},
        {"/ by ∧: the middle", record(2, "\u002f", {"变阻器1○"}, {left}), "拟组件2∧", "变阻器1◎"},
        {"/ facing 左, by ∨: the ● end", record(2, "\u002f", {"变阻器1○"}, {left}), "拟组件2∨", "变阻器1●"},
        {"/ facing 右, by ∨: the ○ end", record(2, "\u002f", {"变阻器1○"}, {right}), "拟组件2∨", "变阻器1○"},
        {"┢ by ∧: first part's middle", record(2, "\u2522", {"T1○", "x∧", "a∨", "b∨", "c∨", "T2●"}, {left, left}),
         "拟组件2∧", "T1◎"},
        {"┢ by ∨: second part's outer end", record(2, "\u2522", {"T1○", "x∧", "a∨", "b∨", "c∨", "T2●"}, {left, left}),
         "拟组件2∨", "T2●"},
    };
    for (const ResolveCase& c : cases) {
        const VirtualPartTable table = tableOf({c.part});
        EXPECT_EQ(resolveVirtualTerminal(c.terminal, table), c.expected) << c.what;
    }
}

// ---- findFreeBranchAttachments -----------------------------------------------------------

TEST(FindFreeBranchAttachments, EachBranchGetsACopyOfThePreparedNodeItHungFrom)
{
    const NodeList prepared = nodeList({{"电源1∧", "电阻1∧"},
                                        {"电阻1∨", "电灯1∧", "电铃1∧", "电灯2∧"},
                                        {"电灯1∨", "电铃1∨", "电动机1∧"},
                                        {"电动机1∨", "电源1∨"}});
    // By ∧, 拟组件2 traces into the node that holds 电灯1∨ and 电铃1∨, which is the third prepared node;
    // that node is what the first new entry must copy.
    const VirtualPartTable table = tableOf({record(2, "|", {"电灯1∨", "电铃1∨"})});
    const FreeBranchList branches{branch("拟组件2∧"), branch("电灯2∧"), branch("电动机1∨")};
    // Existing entries stay in front; one entry per branch is appended in branch order.
    AttachmentList attachments{{"kept"}};
    findFreeBranchAttachments(branches, prepared, table, attachments);
    EXPECT_EQ(attachments, (AttachmentList{{"kept"},
                                           {"电灯1∨", "电铃1∨", "电动机1∧"},
                                           {"电阻1∨", "电灯1∧", "电铃1∧", "电灯2∧"},
                                           {"电动机1∨", "电源1∨"}}));
}

TEST(FindFreeBranchAttachments, UnplacedBranchKeepsItsNumberWithAnEmptyRecord)
{
    const NodeList prepared = nodeList({{"电源1∧", "电灯1∧", ""}, {"电灯1∨", "电源1∨", "电铃1∧"}});
    const VirtualPartTable table = tableOf({record(2, "\u0040", {"电铃1∧"})});
    // A source end is in no prepared node; an untraceable end resolves to the empty text, which
    // must not match an empty member; a terminal of a part not in the netlist; then a placed one.
    const FreeBranchList branches{branch("拟电源1∧"), branch("拟组件2∨"), branch("电阻7∧"), branch("拟组件2∧")};
    AttachmentList attachments;
    findFreeBranchAttachments(branches, prepared, table, attachments);
    // The size is asserted first, so a missing or extra entry stops the test before the list
    // comparison, keeping every branch's number equal to its index.
    ASSERT_EQ(attachments.size(), 4);
    EXPECT_EQ(attachments, (AttachmentList{{}, {}, {}, {"电灯1∨", "电源1∨", "电铃1∧"}}));
}

}  // namespace

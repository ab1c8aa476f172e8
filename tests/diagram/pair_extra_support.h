// Folds of one pair taken from hand-written circuits, checked record and nodes alike.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "pair_test_support.h"

namespace qm::test {

// A = 变阻器1, B = 变阻器2. The table holds the source and 拟组件2 to 拟组件4, so the fold makes
// 拟组件5; 拟组件2 has the size a case gives it and stands in for a folded part where the case
// names it.
struct ExtraCase {
    const char* what;
    NodeList nodes;
    int pattern;
    char16_t code;
    QStringList members;
    QStringList sides;
    double width;
    double height;
    QList<QStringList> after;
    double width2 = 1.0;
    double height2 = 1.0;
};

inline void expectExtraFold(const ExtraCase& c)
{
    SCOPED_TRACE(c.what);
    DiagramFolding f(c.nodes, {{c.width2, c.height2}, {1.0, 1.0}, {1.0, 1.0}});
    // So that 拟组件2's ends trace back to a real part.
    f.table[1].members = {"电阻9∧"};
    const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->pattern, c.pattern);
    const NodeList before = f.nodes;
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 5);
    const VirtualPart expected{"拟组件5", kindCodeText(c.code), c.members, c.sides, 0.0, c.width, c.height};
    EXPECT_EQ(f.last(), expected);
    EXPECT_EQ(texts(f.nodes), c.after);
    EXPECT_EQ(f.faults(), QStringList());
    EXPECT_EQ(untracedPairMember(before, f.nodes, f.table), QString());
}

// For circuits a family must leave alone: the pair in either order folds nothing of that family.
inline void expectNoFoldOf(char16_t code, const NodeList& nodes)
{
    DiagramFolding f(nodes, {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
    for (const auto& [a, b] : {std::pair{"变阻器1", "变阻器2"}, std::pair{"变阻器2", "变阻器1"}}) {
        const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, a, b), f.table);
        if (fold) {
            EXPECT_NE(fold->code, code) << a << " first, pattern " << fold->pattern;
        }
    }
}

}  // namespace qm::test

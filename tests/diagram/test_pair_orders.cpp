// Random two-part circuits tried in both listing orders: when the pair folds into the same code with
// the same members either way, the drawing sees the same record, so the sides must agree too.
#include <gtest/gtest.h>

#include <random>

#include "pair_test_support.h"

using namespace qm;

namespace {

// Joins each end of 变阻器1 to an end of 变阻器2 by a wire, a lone lamp, a shared node, a lamp
// reaching into the other end's node, or nothing; three outer nodes carry the rest of the circuit.
NodeList twoLinkedParts(std::mt19937& random)
{
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString marks[3] = {endMark::Left, endMark::Middle, endMark::Right};
    QList<QStringList> nodes{{"电铃1∧"}, {"电铃1∨"}, {"电铃2∧"}};
    QList<int> ends{0, 1, 2};
    std::shuffle(ends.begin(), ends.end(), random);
    int parts = 0;
    auto other = [&] { return QStringLiteral("电阻%1∧").arg(++parts); };
    for (int k = 0; k < 3; ++k) {
        const QString a = "变阻器1" + marks[k];
        const QString b = "变阻器2" + marks[ends.at(k)];
        const QString lamp = QStringLiteral("电灯%1").arg(++parts);
        switch (pick(6)) {
        case 0:
            nodes.append({a, b});
            break;
        case 1:
            nodes.append({a, lamp + mark::Positive});
            nodes.append({lamp + mark::Negative, b});
            break;
        case 2:
            nodes.append({a, b, other()});
            break;
        case 3:
            nodes.append({a, lamp + mark::Positive});
            nodes.append({lamp + mark::Negative, b, other()});
            break;
        case 4:
            nodes.append({b, lamp + mark::Positive});
            nodes.append({lamp + mark::Negative, a, other()});
            break;
        default:
            nodes[pick(3)] << a;
            nodes[pick(3)] << b;
            break;
        }
    }
    NodeList list;
    for (const QStringList& n : nodes)
        list.append(NodeGroup{n});
    return list;
}

TEST(PairListingOrders, TheSameCodeAndMembersComeWithTheSameSides)
{
    std::mt19937 random(99);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        test::DiagramFolding f(twoLinkedParts(random));
        const auto ab = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
        const auto ba = firstPairFold(computePairFacts(f.nodes, "变阻器2", "变阻器1"), f.table);
        if (!ab || !ba || ab->code != ba->code || ab->members != ba->members)
            continue;
        ++compared;
        EXPECT_EQ(ab->sides, ba->sides) << "patterns " << ab->pattern << " and " << ba->pattern;
        if (HasFailure())
            break;
    }
    EXPECT_GT(compared, 500);
}

}  // namespace

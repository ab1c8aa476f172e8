/*
 * Checks the kind-code table: each entry is a single UTF-16 unit that is not a surrogate half, no
 * code appears twice, and templateGroupOf maps each code's text back to that entry's own group.
 * Further tests fix the number of codes in each group and tell look-alike characters apart. They
 * also reject texts that are empty, longer than one character or unknown, and pin the exact set
 * and order of the codes that isThreeTerminalCode accepts.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "diagram/fold/kind_codes.h"

using namespace qm;

TEST(KindCodes, EveryCodeIsOneDistinctCodePoint)
{
    const auto codes = kindCodes();
    // Adding or removing a code must change this count along with the per-group counts in
    // FamiliesHoldTheirCodes.
    ASSERT_EQ(codes.size(), 181u);
    QSet<char16_t> seen;
    for (const KindCode& entry : codes) {
        EXPECT_FALSE(QChar::isSurrogate(entry.code)) << int(entry.code);
        EXPECT_FALSE(seen.contains(entry.code)) << "repeated code U+" << std::hex << int(entry.code);
        seen.insert(entry.code);
        // Round trip from entry to text and back: the text alone must resolve to the group stored
        // with the entry.
        EXPECT_EQ(templateGroupOf(kindCodeText(entry.code)), entry.group);
    }
}

TEST(KindCodes, LookAlikesAreDifferentCodes)
{
    const struct {
        char16_t a;
        char16_t b;
    } pairs[] = {
        {u'\u043e', u'\u03bf'},  // Cyrillic о, Greek ο
        {u'\u0440', u'\u03c1'},  // Cyrillic р, Greek ρ
        {u'\u0430', u'\u03b1'},  // Cyrillic а, Greek α
        {u'\u043f', u'\u03c0'},  // Cyrillic п, Greek π
        {u'\u2526', u'\u2527'},  // ┦ ┧
        {u'\u251e', u'\u251f'},  // ┞ ┟
        {u'\u02ca', u'\u02cb'},  // ˊ ˋ
    };
    for (const auto& p : pairs) {
        ASSERT_NE(p.a, p.b);
        EXPECT_TRUE(templateGroupOf(kindCodeText(p.a)).has_value()) << int(p.a);
        EXPECT_TRUE(templateGroupOf(kindCodeText(p.b)).has_value()) << int(p.b);
    }
    // The two look-alike "o" letters resolve to different groups, so confusing one for the other
    // would change the template chosen.
    EXPECT_EQ(templateGroupOf(u"\u043e"), TemplateGroup::PairMiddleToEndTopWire);
    EXPECT_EQ(templateGroupOf(u"\u03bf"), TemplateGroup::PairInTwoRows);
}

TEST(KindCodes, FamiliesHoldTheirCodes)
{
    QHash<TemplateGroup, int> sizes;
    for (const KindCode& entry : kindCodes())
        ++sizes[entry.group];
    EXPECT_EQ(sizes[TemplateGroup::SourceSeriesParallel], 6);
    EXPECT_EQ(sizes[TemplateGroup::ThreeTerminalPattern], 5);
    EXPECT_EQ(sizes[TemplateGroup::Branch], 4);
    EXPECT_EQ(sizes[TemplateGroup::Junction], 7);
    EXPECT_EQ(sizes[TemplateGroup::OneThreeTerminal], 19);
    int pairCodes = 0;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        pairCodes += it.key() >= TemplateGroup::PairInOneRow ? it.value() : 0;
    EXPECT_EQ(pairCodes, 140);
    EXPECT_EQ(sizes[TemplateGroup::PairedThreeTerminal], 1);

    EXPECT_EQ(templateGroupOf(kindCodeText(kindCode::Series)), TemplateGroup::SourceSeriesParallel);
    EXPECT_EQ(templateGroupOf(kindCodeText(kindCode::Parallel)), TemplateGroup::SourceSeriesParallel);
    EXPECT_EQ(templateGroupOf(kindCodeText(kindCode::Bridge)), TemplateGroup::SourceSeriesParallel);
    EXPECT_EQ(templateGroupOf(kindCodeText(kindCode::VirtualSource)), TemplateGroup::SourceSeriesParallel);
    EXPECT_EQ(templateGroupOf(u"\\"), TemplateGroup::ThreeTerminalPattern);
    EXPECT_EQ(templateGroupOf(u"\u3013"), TemplateGroup::PairedThreeTerminal);  // 〓
}

TEST(KindCodes, OnlySingleKnownCodesResolve)
{
    EXPECT_FALSE(templateGroupOf(u"").has_value());
    EXPECT_FALSE(templateGroupOf(u"--").has_value());
    EXPECT_FALSE(templateGroupOf(u"a").has_value());
    EXPECT_FALSE(templateGroupOf(u"\u2528\u2528").has_value());
    // Final sigma is not in the table, so it must not resolve to a group.
    EXPECT_FALSE(templateGroupOf(u"\u03c2").has_value());  // final sigma, not σ
}

TEST(KindCodes, ThreeTerminalCodesAreTheParallelJunctionAndPairedOnes)
{
    QString threeTerminal;
    for (const KindCode& entry : kindCodes()) {
        if (isThreeTerminalCode(kindCodeText(entry.code)))
            threeTerminal += QChar(entry.code);
    }
    // The expected string follows kindCodes() order, so reordering the table changes this result
    // as well.
    EXPECT_EQ(threeTerminal, QString::fromUtf8("≡┾╆┿╁╉╀╂〓"));
    EXPECT_FALSE(isThreeTerminalCode(u""));
    // A doubled three-terminal code is rejected; only a text of exactly one known code qualifies.
    EXPECT_FALSE(isThreeTerminalCode(u"\u2261\u2261"));
}

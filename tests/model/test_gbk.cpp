/*
 * Checks the GBK helpers: gbkByteLength counts one byte per ASCII character and two per Chinese
 * character or mark, so 变阻器1左∧ is 8 + 1 + 2 = 11 bytes, and toGbk followed by fromGbk gives the
 * same text back.
 */
#include <gtest/gtest.h>

#include "model/gbk.h"

using namespace qm;

TEST(Gbk, CountsTwoBytesPerChineseCharacterAndMark)
{
    const struct {
        QString text;
        int bytes;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("L1"), 2},
        {QStringLiteral("电灯1"), 5},
        {QStringLiteral("电灯1∧"), 7},
        {QStringLiteral("变阻器1左∧"), 11},
        {QStringLiteral("‖"), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gbkByteLength(c.text), c.bytes) << c.text.toStdString();
}

TEST(Gbk, RoundTripsChineseTextAndKnownBytes)
{
    const QString text = QStringLiteral("电源1∧ 提示：电路畅通。\r\n");
    EXPECT_EQ(fromGbk(toGbk(text)), text);
    EXPECT_EQ(toGbk(QStringLiteral("电")), QByteArray("\xB5\xE7"));
}

// How the parameter dialog's apply step reads a typed entry.
#include <gtest/gtest.h>

#include "panel/parameter_apply.h"
#include "support/qstring_printer.h"

namespace qm::test {
namespace {

TEST(ParameterApplyText, LeadingNumberAndUpperCase)
{
    EXPECT_EQ(leadingNumber(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(leadingNumber(QStringLiteral("3abc")), 3);
    EXPECT_EQ(leadingNumber(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(leadingNumber(QStringLiteral("-3")), -3);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e3")), 1000);
    // Text with no leading number, an infinity sign and an exponent too large for a double all
    // read as 0 rather than failing.
    EXPECT_EQ(leadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("∞")), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e999")), 0);
    // Only Latin letters are raised; the digit and the CJK character pass through unchanged.
    EXPECT_EQ(upperLatin(QStringLiteral("l2灯ab")), QStringLiteral("L2灯AB"));
}

}  // namespace
}  // namespace qm::test

// The kind codes of the three-terminal branch parts, written out as the tables hold them, so the
// tests pin the codes rather than repeat the rule's own constants.
#pragma once

#include <QString>

namespace qm::test::branchCodeText {

inline const QString kBang = QStringLiteral("\u0021");
inline const QString kDollar = QStringLiteral("\u0024");
inline const QString kCaret = QStringLiteral("\u005e");
inline const QString kTilde = QStringLiteral("\u007e");

}  // namespace qm::test::branchCodeText

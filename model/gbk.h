// GBK is used only at the file boundary and where a rule counts GBK bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// The text's GBK bytes; a character GBK cannot hold becomes "?".
QByteArray toGbk(const QString& text);
// Decodes GBK bytes; a malformed sequence becomes U+FFFD.
QString fromGbk(const QByteArray& bytes);
// How many bytes the text takes in GBK (two per Chinese character or mark, one per ASCII).
int gbkByteLength(const QString& text);

}  // namespace qm

/*
 * Converts between QString and GBK bytes through Qt's named string codecs, and measures a text's
 * GBK length by encoding it whole.
 */
#include "model/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qm {

QByteArray toGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    // Stops the program outright when the codec is unavailable, rather than writing text in
    // another encoding.
    if (!encoder.isValid())
        qFatal("the GBK codec is missing: Qt must be built with ICU");
    QByteArray out = encoder.encode(text);
    return out;
}

QString fromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        qFatal("the GBK codec is missing: Qt must be built with ICU");
    QString out = decoder.decode(bytes);
    return out;
}

int gbkByteLength(const QString& text) { return int(toGbk(text).size()); }

}  // namespace qm

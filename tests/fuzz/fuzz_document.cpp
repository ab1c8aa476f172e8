// Any byte string given to the loader yields a whole document or none, without a crash
// or a hang. Each input is tried three ways: as the bytes of a file, as the deciphered
// blocks of one, and as the GBK text inside one (framed and enciphered here first), so
// that mutations reach the frame and the document text behind the DES layer as well.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "model/cipher.h"
#include "model/document_text.h"
#include "model/files.h"
#include "model/gbk.h"

namespace {

bool nothingRead(const qm::ExperimentDocument& doc)
{
    return doc.componentList.isEmpty() && doc.wireList.isEmpty() && doc.annotationList.isEmpty() &&
           doc.arrowList.isEmpty();
}

bool nothingRead(const qm::BoardDocument& doc)
{
    return doc.boardParts.isEmpty() && doc.boardWires.isEmpty() && doc.boardJunctions.isEmpty() &&
           doc.boardAnnotations.isEmpty() && doc.boardArrows.isEmpty();
}

QString documentText(const qm::ExperimentDocument& doc) { return qm::experimentDocumentText(doc); }

QString documentText(const qm::BoardDocument& doc) { return qm::boardDocumentText(doc); }

template <typename Document>
void load(const QByteArray& data, const QString& passPhrase)
{
    Document doc;
    if (!qm::readDocumentBytes(data, doc, passPhrase)) {
        if (!nothingRead(doc))
            __builtin_trap();  // half a document
        return;
    }
    // What was read saves and reads back unchanged.
    const QString text = documentText(doc);
    Document again;
    if (!qm::readDocumentBytes(qm::encipherText(text, passPhrase), again, passPhrase) || documentText(again) != text)
        __builtin_trap();
}

void loadBoth(const QByteArray& data, const QString& passPhrase)
{
    load<qm::ExperimentDocument>(data, passPhrase);
    load<qm::BoardDocument>(data, passPhrase);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString passPhrase = qm::defaultPassPhrase();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    loadBoth(bytes, passPhrase);
    const QByteArray blocks = bytes.left(bytes.size() - bytes.size() % qm::kCipherBlockSize);
    const QByteArray key = qm::toGbk(passPhrase);
    loadBoth(qm::encryptBlocks(blocks, key), passPhrase);
    loadBoth(qm::encryptBlocks(qm::framePlaintext(bytes), key), passPhrase);
    return 0;
}

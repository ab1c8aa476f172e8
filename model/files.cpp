#include "model/files.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "model/atomic_file.h"
#include "model/cipher.h"
#include "model/document_text.h"

namespace qm {

namespace {

// Far beyond any real drawing (500 parts and 1,000 wires take well under 1 MiB), and small
// enough that a wrong file chosen by mistake is refused at once instead of read for minutes.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

std::optional<QByteArray> readWholeFile(const QString& path)
{
    const QFileInfo info(path);
    // Only regular files: a device or a pipe could be endless.
    if (!info.isFile() || info.size() > kLargestFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError || data.size() > kLargestFile)
        return std::nullopt;
    return data;
}

template <typename Document>
bool loadFile(const QString& path, Document& doc, const QString& passPhrase)
{
    const std::optional<QByteArray> data = readWholeFile(path);
    return data && readDocumentBytes(*data, doc, passPhrase);
}

template <typename Document>
bool readBytes(const QByteArray& data, Document& doc, const QString& passPhrase)
{
    const std::optional<QString> text = decipherText(data, passPhrase);
    return text && parseDocument(*text, doc);
}

bool saveText(const QString& path, const QString& text, const QString& passPhrase, QString* error)
{
    const QByteArray data = encipherText(text, passPhrase);
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document is too large for a file");
        return false;
    }
    return writeFileAtomically(path, data, error);
}

}  // namespace

QString defaultPassPhrase()
{
    // Seven GBK symbols from four rows of the symbol area, so that no key byte folds to zero.
    return QStringLiteral("★⑦＃◆┳※⑩");
}

bool readDocumentBytes(const QByteArray& data, ExperimentDocument& doc, const QString& passPhrase)
{
    return readBytes(data, doc, passPhrase);
}

bool readDocumentBytes(const QByteArray& data, BoardDocument& doc, const QString& passPhrase)
{
    return readBytes(data, doc, passPhrase);
}

bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& passPhrase)
{
    return loadFile(path, doc, passPhrase);
}

bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& passPhrase)
{
    return loadFile(path, doc, passPhrase);
}

bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& passPhrase, QString* error)
{
    return saveText(path, experimentDocumentText(doc), passPhrase, error);
}

bool saveBoardFile(const QString& path, const BoardDocument& doc, const QString& passPhrase, QString* error)
{
    return saveText(path, boardDocumentText(doc), passPhrase, error);
}

}  // namespace qm

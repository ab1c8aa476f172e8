#include "model/files.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#include "model/atomic_file.h"
#include "model/cipher.h"
#include "model/document_text.h"
#include "model/field_ranges.h"

namespace qm {

namespace {

std::optional<QByteArray> readWholeFile(const QString& path, LoadFault& fault)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A name read from bytes that are no text carries U+FFFD in place of them.
        fault = path.contains(QChar::ReplacementCharacter) ? LoadFault::NameUnreadable : LoadFault::Missing;
        return std::nullopt;
    }
    // Only regular files: a device or a pipe could be endless.
    if (!info.isFile()) {
        fault = LoadFault::NotAFile;
        return std::nullopt;
    }
    if (info.size() > kLargestDocumentFile) {
        fault = LoadFault::TooLarge;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.error() == QFileDevice::PermissionsError ? LoadFault::NoPermission : LoadFault::Damaged;
        return std::nullopt;
    }
    QByteArray data = file.read(kLargestDocumentFile + 1);
    if (data.size() > kLargestDocumentFile) {
        fault = LoadFault::TooLarge;
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        fault = LoadFault::Damaged;
        return std::nullopt;
    }
    return data;
}

template <typename Document>
bool readBytes(const QByteArray& data, Document& doc, const QString& passPhrase, LoadFault* fault)
{
    const std::optional<QString> text = decipherText(data, passPhrase);
    ParseResult result = ParseResult::Damaged;
    if (text && parseDocument(*text, doc, &result))
        return true;
    if (fault)
        *fault = result == ParseResult::BeyondLimits ? LoadFault::BeyondLimits : LoadFault::Damaged;
    return false;
}

template <typename Document>
bool loadFile(const QString& path, Document& doc, const QString& passPhrase, LoadFault* fault)
{
    LoadFault reading = LoadFault::Damaged;
    const std::optional<QByteArray> data = readWholeFile(path, reading);
    if (!data) {
        if (fault)
            *fault = reading;
        return false;
    }
    return readBytes(*data, doc, passPhrase, fault);
}

bool saveText(const QString& path, const QString& text, const QString& passPhrase, QString* error)
{
    const QByteArray data = encipherText(text, passPhrase);
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("文档太大，无法写成文件。");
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

bool readDocumentBytes(const QByteArray& data, ExperimentDocument& doc, const QString& passPhrase, LoadFault* fault)
{
    return readBytes(data, doc, passPhrase, fault);
}

bool readDocumentBytes(const QByteArray& data, BoardDocument& doc, const QString& passPhrase, LoadFault* fault)
{
    return readBytes(data, doc, passPhrase, fault);
}

bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& passPhrase, LoadFault* fault)
{
    return loadFile(path, doc, passPhrase, fault);
}

bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& passPhrase, LoadFault* fault)
{
    return loadFile(path, doc, passPhrase, fault);
}

QString loadFaultText(LoadFault fault)
{
    switch (fault) {
    case LoadFault::Missing:
        return QStringLiteral("文件不存在。");
    case LoadFault::NameUnreadable:
        return QStringLiteral("文件名中有无法识别的字符，请先把文件改名。");
    case LoadFault::NotAFile:
        return QStringLiteral("这不是一个文件。");
    case LoadFault::NoPermission:
        return QStringLiteral("没有读取该文件的权限。");
    case LoadFault::TooLarge:
        return QStringLiteral("文件超过 %1 MB，不是实验或手绘文件。").arg(kLargestDocumentFile / (1024 * 1024));
    case LoadFault::BeyondLimits:
        return QStringLiteral("文件中的元件、导线、注释过多或文字过长，远超任何实验所需，不是本程序保存的文件。");
    case LoadFault::Damaged:
        break;
    }
    return QStringLiteral("文件已损坏，或不是用当前密码保存的实验或手绘文件。");
}

namespace {

template <typename Document>
QString refusalOf(const QString& text)
{
    Document reread;
    ParseResult result = ParseResult::Damaged;
    if (parseDocument(text, reread, &result))
        return QString();
    if (result == ParseResult::BeyondLimits)
        return QStringLiteral(
                   "其中的元件、导线、注释过多或文字过长（所有文字合计不能超过 %1 万字），保存后将无法再打开。"
                   "请删去一些后再保存。")
            .arg(limit::allText / 10'000);
    return QStringLiteral("保存后将无法再打开。");
}

}  // namespace

QString reopeningRefusal(const ExperimentDocument& doc)
{
    return refusalOf<ExperimentDocument>(experimentDocumentText(doc));
}

QString reopeningRefusal(const BoardDocument& doc) { return refusalOf<BoardDocument>(boardDocumentText(doc)); }

bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& passPhrase, QString* error)
{
    return saveText(path, experimentDocumentText(doc), passPhrase, error);
}

bool saveBoardFile(const QString& path, const BoardDocument& doc, const QString& passPhrase, QString* error)
{
    return saveText(path, boardDocumentText(doc), passPhrase, error);
}

}  // namespace qm

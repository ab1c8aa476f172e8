/*
 * Reads an experiment or hand-drawing file into a document and writes one back. Reading checks the
 * path, the size and read errors, then deciphers the bytes with the pass phrase and parses the
 * text; each failure becomes a LoadFault, with the limit passed or the damaged part where the
 * parser reports one. The message functions turn that problem into a sentence. Saving enciphers
 * the document text and hands it to an atomic write, and reopeningRefusal parses that same text
 * into a throwaway document, so an editor learns before saving whether the file would open again.
 */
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
    // Refused from its recorded size before any byte is read.
    if (info.size() > kLargestDocumentFile) {
        fault = LoadFault::TooLarge;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = file.error() == QFileDevice::PermissionsError ? LoadFault::NoPermission : LoadFault::Damaged;
        return std::nullopt;
    }
    // Reading one byte past the largest size catches a file that grew after its size was taken,
    // which would otherwise be cut short and parsed as if whole.
    QByteArray data = file.read(kLargestDocumentFile + 1);
    if (data.size() > kLargestDocumentFile) {
        fault = LoadFault::TooLarge;
        return std::nullopt;
    }
    // Checked after the size, so that a failed read is reported as damage rather than parsed.
    if (file.error() != QFileDevice::NoError) {
        fault = LoadFault::Damaged;
        return std::nullopt;
    }
    return data;
}

template <typename Document>
bool readBytes(const QByteArray& data, Document& doc, const QString& passPhrase, LoadProblem* problem)
{
    LoadProblem local;
    // Without a caller's problem the local one takes the fault, and either is reset so that no
    // earlier fault survives a success.
    LoadProblem& p = problem ? *problem : local;
    p = LoadProblem{};
    const std::optional<QString> text = decipherText(data, passPhrase);
    if (text && parseDocument(*text, doc, &p.parse))
        return true;
    // A parse result of BeyondLimits makes that fault and any other result makes Damaged, so the
    // message can name the limit.
    p.fault = p.parse.result == ParseResult::BeyondLimits ? LoadFault::BeyondLimits : LoadFault::Damaged;
    return false;
}

template <typename Document>
bool loadFile(const QString& path, Document& doc, const QString& passPhrase, LoadProblem* problem)
{
    LoadProblem local;
    LoadProblem& p = problem ? *problem : local;
    p = LoadProblem{};
    const std::optional<QByteArray> data = readWholeFile(path, p.fault);
    // When the file cannot be read, readBytes never runs and the fault readWholeFile set stays in
    // the problem.
    return data && readBytes(*data, doc, passPhrase, &p);
}

bool saveText(const QString& path, const QString& text, const QString& passPhrase, QString* error)
{
    const QByteArray data = encipherText(text, passPhrase);
    // An empty enciphering is reported as a document too large, and nothing is written, so the old
    // file stays.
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

bool readDocumentBytes(const QByteArray& data, ExperimentDocument& doc, const QString& passPhrase, LoadProblem* problem)
{
    return readBytes(data, doc, passPhrase, problem);
}

bool readDocumentBytes(const QByteArray& data, BoardDocument& doc, const QString& passPhrase, LoadProblem* problem)
{
    return readBytes(data, doc, passPhrase, problem);
}

bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& passPhrase, LoadProblem* problem)
{
    return loadFile(path, doc, passPhrase, problem);
}

bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& passPhrase, LoadProblem* problem)
{
    return loadFile(path, doc, passPhrase, problem);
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
        // 16 MiB divided by 1 MiB names the limit as 16 MB.
        return QStringLiteral("文件超过 %1 MB，不是实验或手绘文件。").arg(kLargestDocumentFile / (1024 * 1024));
    case LoadFault::BeyondLimits:
        return QStringLiteral("文件中的元件、导线、注释过多或文字过长，远超任何实验所需，不是本程序保存的文件。");
    case LoadFault::Damaged:
        break;
    }
    return QStringLiteral("文件已损坏，或不是用当前密码保存的实验或手绘文件。");
}

namespace {

// The limit passed, with the part when one is named: "元件“电阻1000001”的编号超过 1000000".
QString passedText(const ParseFault& fault)
{
    if (fault.limit == Limit::Serial && !fault.part.isEmpty())
        return QStringLiteral("元件“%1”的编号超过 %2").arg(fault.part).arg(fault.most);
    return limitText(fault.limit);
}

// The damaged part and its field, when the text names them.
QString damageText(const ParseFault& fault)
{
    // With no part named there is no damage sentence, and the callers fall back to a general one.
    if (fault.part.isEmpty())
        return QString();
    // A named part with no field is worded as two parts sharing that id.
    if (fault.field.isEmpty())
        return QStringLiteral("有两个元件的编号都是“%1”").arg(fault.part);
    return QStringLiteral("元件“%1”的%2不在 %3 到 %4 之间").arg(fault.part, fault.field).arg(fault.low).arg(fault.high);
}

}  // namespace

QString loadFaultText(const LoadProblem& problem)
{
    // A BeyondLimits fault without a named limit, and a Damaged one without a named part, fall
    // through to the plain sentence of the fault.
    if (problem.fault == LoadFault::BeyondLimits && problem.parse.limit != Limit::None)
        return QStringLiteral("文件中%1，远超任何实验所需，不是本程序保存的文件。").arg(passedText(problem.parse));
    if (problem.fault == LoadFault::Damaged) {
        if (const QString damage = damageText(problem.parse); !damage.isEmpty())
            return QStringLiteral("文件已损坏：%1，不是本程序保存的文件。").arg(damage);
    }
    return loadFaultText(problem.fault);
}

namespace {

template <typename Document>
QString refusalOf(const QString& text)
{
    // Parsed into a fresh document so the one being edited stays untouched; the text comes from
    // the same function a save writes with, so a pass here means the saved file reopens.
    Document reread;
    ParseFault fault;
    if (parseDocument(text, reread, &fault))
        return QString();
    if (fault.result == ParseResult::BeyondLimits && fault.limit != Limit::None)
        return QStringLiteral("其中%1，保存后将无法再打开。请删去超出的部分后再保存。").arg(passedText(fault));
    if (const QString damage = damageText(fault); !damage.isEmpty())
        return QStringLiteral("其中%1，保存后将无法再打开。").arg(damage);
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

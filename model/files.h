// Experiment (.aie) and hand-drawing (.aip) files: the enciphered document text.
#pragma once

#include <QByteArray>
#include <QString>

#include "model/document.h"
#include "model/document_text.h"
#include "model/limit_texts.h"

namespace qm {

// The built-in pass phrase (seven GBK symbol characters); the settings may replace it.
QString defaultPassPhrase();

// Why a file did not open.
enum class LoadFault {
    Missing,
    NameUnreadable,  // the name held bytes that are no text: the file cannot be reached by it
    NotAFile,  // a folder, a device, a pipe
    NoPermission,
    TooLarge,  // beyond the largest file an experiment or drawing could need
    BeyondLimits,  // a count or a length past model/field_ranges.h's limits
    Damaged,  // not deciphered with the pass phrase, or not a whole document
};

// Why a file did not open, with what its message names.
struct LoadProblem {
    LoadFault fault = LoadFault::Damaged;
    ParseFault parse;  // BeyondLimits: the limit passed; Damaged: the part and field, when the text says
};

// The largest file read: far beyond any real drawing (500 parts and 1,000 wires take well under
// 1 MiB) and above the largest text within the limits of model/field_ranges.h (under 14 MiB even
// with every text character escaped), so a larger file is refused unread.
inline constexpr qint64 kLargestDocumentFile = 16 * 1024 * 1024;

// Read, decipher and parse into the (already cleared) document. Any failure leaves the
// document as it was and returns false with the fault and what its message names; no message
// is shown.
bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& passPhrase,
                        LoadProblem* problem = nullptr);
bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& passPhrase, LoadProblem* problem = nullptr);
// The same for the bytes of a file already read.
bool readDocumentBytes(const QByteArray& data, ExperimentDocument& doc, const QString& passPhrase,
                       LoadProblem* problem = nullptr);
bool readDocumentBytes(const QByteArray& data, BoardDocument& doc, const QString& passPhrase,
                       LoadProblem* problem = nullptr);

// What a message says of the fault, a whole sentence.
QString loadFaultText(LoadFault fault);
// The same naming the limit passed with its number, or the damaged part and its field.
QString loadFaultText(const LoadProblem& problem);

// Empty when the loader takes the document back as it would be saved; else why not, a sentence
// for a message. The editors hold each text to its limit; this sees what no editor sees alone
// (all texts together, the numbers of records). The save functions below do not ask it.
QString reopeningRefusal(const ExperimentDocument& doc);
QString reopeningRefusal(const BoardDocument& doc);

// Write through a temporary file in the same folder renamed into place, so a failed
// save leaves the old file intact. Returns false with a reason on failure.
bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& passPhrase,
                        QString* error = nullptr);
bool saveBoardFile(const QString& path, const BoardDocument& doc, const QString& passPhrase, QString* error = nullptr);

}  // namespace qm

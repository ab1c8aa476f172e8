// The document text: the GBK-able text form of a whole experiment or board. It is the
// undo snapshot's content and the plaintext of the experiment and hand-drawing files.
#pragma once

#include <QString>

#include "model/document.h"
#include "model/field_ranges.h"

namespace qm {

enum class DocumentKind { Experiment = 1, Board = 2 };

QString experimentDocumentText(const ExperimentDocument& doc);
QString boardDocumentText(const BoardDocument& doc);

enum class ParseResult {
    Read,
    Damaged,  // not a whole, well-formed document of that kind
    BeyondLimits,  // a count or a length past model/field_ranges.h's limits
};

// Why a text was not read, as far as a message can name it.
struct ParseFault {
    ParseResult result = ParseResult::Read;
    Limit limit = Limit::None;  // BeyondLimits: the limit passed
    qint64 most = 0;  // and its number
    // The part named: a damaged text's part whose id repeats or whose field is out of its range;
    // the part past Limit::Serial. Empty when the fault is no one part's.
    QString part;
    QString field;  // the field of that part, as a message names it; empty for a repeated id
    int low = 0;  // and the range it left
    int high = 0;
};

// Appends the records of the text to the document's lists and raises its counters.
// A text that is not read appends nothing and returns false; `fault` says why.
bool parseDocument(const QString& text, ExperimentDocument& doc, ParseFault* fault = nullptr);
bool parseDocument(const QString& text, BoardDocument& doc, ParseFault* fault = nullptr);

}  // namespace qm

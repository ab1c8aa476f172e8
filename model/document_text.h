// The document text: the GBK-able text form of a whole experiment or board. It is the
// undo snapshot's content and the plaintext of the experiment and hand-drawing files.
#pragma once

#include <QString>

#include "model/document.h"

namespace qm {

enum class DocumentKind { Experiment = 1, Board = 2 };

QString experimentDocumentText(const ExperimentDocument& doc);
QString boardDocumentText(const BoardDocument& doc);

enum class ParseResult {
    Read,
    Damaged,  // not a whole, well-formed document of that kind
    BeyondLimits,  // a count or a length past model/field_ranges.h's limits
};

// Appends the records of the text to the document's lists and raises its counters.
// A text that is not read appends nothing and returns false; `result` says why.
bool parseDocument(const QString& text, ExperimentDocument& doc, ParseResult* result = nullptr);
bool parseDocument(const QString& text, BoardDocument& doc, ParseResult* result = nullptr);

}  // namespace qm

// The document text: the GBK-able text form of a whole experiment or board. It is the
// undo snapshot's content and the plaintext of the experiment and hand-drawing files.
#pragma once

#include <QString>

#include "model/document.h"

namespace qm {

enum class DocumentKind { Experiment = 1, Board = 2 };

QString experimentDocumentText(const ExperimentDocument& doc);
QString boardDocumentText(const BoardDocument& doc);

// Appends the records of the text to the document's lists and raises its counters.
// A text that is not a whole, well-formed document of that kind appends nothing and
// returns false.
bool parseDocument(const QString& text, ExperimentDocument& doc);
bool parseDocument(const QString& text, BoardDocument& doc);

}  // namespace qm

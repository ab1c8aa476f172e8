// Experiment (.aie) and hand-drawing (.aip) files: the enciphered document text.
#pragma once

#include <QByteArray>
#include <QString>

#include "model/document.h"

namespace qm {

// The built-in pass phrase (seven GBK symbol characters); the settings may replace it.
QString defaultPassPhrase();

// Read, decipher and parse into the (already cleared) document. Any failure leaves the
// document as it was and returns false; no message is shown.
bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& passPhrase);
bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& passPhrase);
// The same for the bytes of a file already read.
bool readDocumentBytes(const QByteArray& data, ExperimentDocument& doc, const QString& passPhrase);
bool readDocumentBytes(const QByteArray& data, BoardDocument& doc, const QString& passPhrase);

// Write through a temporary file in the same folder renamed into place, so a failed
// save leaves the old file intact. Returns false with a reason on failure.
bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& passPhrase,
                        QString* error = nullptr);
bool saveBoardFile(const QString& path, const BoardDocument& doc, const QString& passPhrase, QString* error = nullptr);

}  // namespace qm

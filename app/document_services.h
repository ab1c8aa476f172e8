// The model's document operations as the shell uses them, behind one interface so the
// shell can be tested with a stand-in.
#pragma once

#include <QString>
#include <memory>

#include "model/document.h"
#include "model/files.h"
#include "model/undo.h"

namespace qm {

class DocumentServices {
public:
    virtual ~DocumentServices() = default;
    virtual QString defaultPassPhrase() const = 0;
    // Empties the records and resets counters, selection and flags; the undo stack stays.
    virtual void clearExperiment(ExperimentDocument& doc) const = 0;
    // The text the experiment is saved as: two experiments with one text are the same work.
    virtual QString experimentText(const ExperimentDocument& doc) const = 0;
    // Reads into the (cleared) document; false, with the document as it was and the problem, on any
    // failure.
    virtual bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& pass,
                                    LoadProblem* problem) const = 0;
    virtual bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& pass,
                                    QString* error) const = 0;
    virtual bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& pass,
                               LoadProblem* problem) const = 0;
};

// The model's implementation.
std::unique_ptr<DocumentServices> modelDocumentServices();

}  // namespace qm

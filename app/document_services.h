// The model's document text and files as the shell uses them, behind one interface so
// the shell can be tested with a stand-in.
#pragma once

#include <QString>
#include <memory>

#include "model/document.h"

namespace qm {

class DocumentServices {
public:
    virtual ~DocumentServices() = default;
    virtual QString defaultPassPhrase() const = 0;
    virtual QString experimentText(const ExperimentDocument& doc) const = 0;
    // Appends the records of a whole experiment text; false when the text is not one.
    virtual bool parseExperiment(const QString& text, ExperimentDocument& doc) const = 0;
    virtual bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& pass) const = 0;
    virtual bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& pass,
                                    QString* error) const = 0;
    virtual bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& pass) const = 0;
};

// The model's implementation.
std::unique_ptr<DocumentServices> modelDocumentServices();

}  // namespace qm

/*
 * Puts the model's free functions for experiment and board documents behind the DocumentServices
 * interface, and modelDocumentServices makes the one object the shell calls through. Every method
 * but saving forwards unchanged. Saving first asks reopeningRefusal whether the document would be
 * refused when read back, and stops with that text if so.
 */
#include "app/document_services.h"

#include "model/document_text.h"
#include "model/files.h"
#include "model/undo.h"

namespace qm {

namespace {

class ModelDocumentServices final : public DocumentServices {
public:
    QString defaultPassPhrase() const override { return qm::defaultPassPhrase(); }
    void clearExperiment(ExperimentDocument& doc) const override { clearExperimentModel(doc); }
    QString experimentText(const ExperimentDocument& doc) const override { return experimentDocumentText(doc); }
    bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString& pass,
                            LoadProblem* problem) const override
    {
        return qm::loadExperimentFile(path, doc, pass, problem);
    }
    bool saveExperimentFile(const QString& path, const ExperimentDocument& doc, const QString& pass,
                            QString* error) const override
    {
        // Work the reader would refuse is not written over the old file.
        if (const QString refusal = reopeningRefusal(doc); !refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
        return qm::saveExperimentFile(path, doc, pass, error);
    }
    bool loadBoardFile(const QString& path, BoardDocument& doc, const QString& pass,
                       LoadProblem* problem) const override
    {
        return qm::loadBoardFile(path, doc, pass, problem);
    }
};

}  // namespace

std::unique_ptr<DocumentServices> modelDocumentServices() { return std::make_unique<ModelDocumentServices>(); }

}  // namespace qm

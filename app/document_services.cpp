#include "app/document_services.h"

#include "model/undo.h"

namespace qm {

namespace {

// The model's snapshots and clearing. Its files are not part of the build yet: every read
// yields nothing and every write fails, so no file is ever touched.
class ModelDocumentServices final : public DocumentServices {
public:
    QString defaultPassPhrase() const override { return QString(); }
    void clearExperiment(ExperimentDocument& doc) const override { clearExperimentModel(doc); }
    void pushExperimentSnapshot(ExperimentDocument& doc) const override { qm::pushExperimentSnapshot(doc); }
    bool undoExperiment(ExperimentDocument& doc) const override { return qm::undoExperiment(doc); }
    bool loadExperimentFile(const QString&, ExperimentDocument&, const QString&) const override { return false; }
    bool saveExperimentFile(const QString&, const ExperimentDocument&, const QString&, QString* error) const override
    {
        if (error)
            *error = QStringLiteral("文件功能不可用");
        return false;
    }
    bool loadBoardFile(const QString&, BoardDocument&, const QString&) const override { return false; }
};

}  // namespace

std::unique_ptr<DocumentServices> modelDocumentServices() { return std::make_unique<ModelDocumentServices>(); }

}  // namespace qm

#include "app/document_services.h"

namespace qm {

namespace {

// Stands in while the model's text and file functions are not part of the build: the
// history holds empty states, every read yields nothing and every write fails, so no
// file is ever touched.
class UnavailableDocumentServices final : public DocumentServices {
public:
    QString defaultPassPhrase() const override { return QString(); }
    void clearExperiment(ExperimentDocument& doc) const override
    {
        QStack<Snapshot> history = std::move(doc.experimentUndoStack);
        doc = ExperimentDocument();
        doc.experimentUndoStack = std::move(history);
    }
    void pushExperimentSnapshot(ExperimentDocument& doc) const override { doc.experimentUndoStack.push(Snapshot()); }
    bool undoExperiment(ExperimentDocument& doc) const override
    {
        clearExperiment(doc);
        if (!doc.experimentUndoStack.isEmpty())
            doc.experimentUndoStack.pop();
        return false;
    }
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

std::unique_ptr<DocumentServices> modelDocumentServices()
{
    return std::make_unique<UnavailableDocumentServices>();
}

}  // namespace qm

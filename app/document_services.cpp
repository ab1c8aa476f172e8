#include "app/document_services.h"

namespace qm {

namespace {

// Stands in while the model's text and file functions are not part of the build: every
// read yields nothing and every write fails, so no file is ever touched.
class UnavailableDocumentServices final : public DocumentServices {
public:
    QString defaultPassPhrase() const override { return QString(); }
    QString experimentText(const ExperimentDocument&) const override { return QString(); }
    bool parseExperiment(const QString&, ExperimentDocument&) const override { return false; }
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

// A started application with an in-memory settings store and a stand-in for the model's
// text and files, for the shell's tests.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "model/components.h"
#include "platform/settings_store.h"
#include "support/qstring_printer.h"
#include "support/test_seam.h"

namespace qm::test {

// A part of the kind its id names ("电灯2": the second lamp) as the editors make it, whole, so
// the model's undo reads it back.
inline Component partNamed(const QString& id, int mode = kExperimentMode)
{
    qsizetype digits = id.size();
    while (digits > 0 && id.at(digits - 1).isDigit())
        --digits;
    Component c;
    initComponent(id.left(digits), {}, mode, id.mid(digits).toInt(), 100, 100, c);
    return c;
}

// Serialises the ids of the parts, one per line; enough to tell documents apart.
class FakeDocuments final : public DocumentServices {
public:
    struct Calls {
        QStringList loadedExperiments, loadedBoards, savedExperiments;
    };
    explicit FakeDocuments(Calls& calls) : calls_(calls) {}
    bool saveSucceeds = true;
    QStringList fileContent = {QStringLiteral("电源1"), QStringLiteral("电灯1")};

    QString defaultPassPhrase() const override { return QStringLiteral("built-in"); }
    void clearExperiment(ExperimentDocument& doc) const override
    {
        UndoHistory history = std::move(doc.experimentUndoStack);
        doc = ExperimentDocument();
        doc.experimentUndoStack = std::move(history);
    }
    QString experimentText(const ExperimentDocument& doc) const override
    {
        QStringList ids;
        for (const Component& c : doc.componentList)
            ids << c.id;
        return QStringLiteral("doc:") + ids.join(QLatin1Char('\n'));
    }
    bool loadExperimentFile(const QString& path, ExperimentDocument& doc, const QString&, LoadProblem*) const override
    {
        calls_.loadedExperiments << path;
        for (const QString& id : fileContent)
            doc.componentList.append(partNamed(id));
        return true;
    }
    bool saveExperimentFile(const QString& path, const ExperimentDocument&, const QString& pass,
                            QString* error) const override
    {
        calls_.savedExperiments << path + QLatin1Char('|') + pass;
        if (!saveSucceeds && error)
            *error = QStringLiteral("磁盘已满");
        return saveSucceeds;
    }
    bool loadBoardFile(const QString& path, BoardDocument& doc, const QString&, LoadProblem*) const override
    {
        calls_.loadedBoards << path;
        doc.boardParts.append(partNamed(QStringLiteral("电源1"), kBoardMode));
        return true;
    }

private:
    Calls& calls_;
};

class ShellTest : public ::testing::Test {
protected:
    // Builds the application; start() runs the start sequence.
    void build()
    {
        auto store = std::make_unique<MemorySettingsStore>();
        store_ = store.get();
        for (auto [key, text] : presetSettings)
            store_->write(key, text);
        auto docs = std::make_unique<FakeDocuments>(calls);
        docs_ = docs.get();
        seam.onRedraw = [this](int withHints) { redraws << withHints; };
        seam.onSolve = [this] { ++solves; };
        seam.onComponentSettingsShown = [this] { ++shownParts; };
        seam.onOpenBoard = [this] { ++boardOpens; };
        app = std::make_unique<Application>(std::move(store), std::move(docs), &seam, runDirectory.path());
        DesktopServices& desktop = app->desktop();
        const auto dialog = [this](const FileDialogRequest& r) {
            dialogs << r.title + QLatin1Char('|') + r.filter;
            return nextPath;
        };
        desktop.setOpenFileHook(dialog);
        desktop.setSaveFileHook(dialog);
        desktop.setMessageHook([this](const MessageRequest& r) {
            messages << r.title + QLatin1Char('|') + r.text;
            return MessageAnswer::Ok;
        });
    }
    void start(QStringList arguments = {QStringLiteral("quenmoor")}, bool show = true)
    {
        build();
        StartOptions options;
        options.arguments = arguments;
        options.show = show;
        options.maximise = false;
        app->start(options);
        QApplication::processEvents();
    }
    MainWindow& window() { return app->window(); }
    bool stored(const QString& key) const
    {
        return store_->read(key, QStringLiteral("\x01")) != QStringLiteral("\x01");
    }
    template <typename W = QWidget>
    W* control(const QString& name)
    {
        return window().client()->findChild<W*>(name);
    }
    // Gives the client area this size and lets the resize handler run.
    void resizeClient(int w, int h)
    {
        MainWindow& win = window();
        win.resize(w + win.width() - win.client()->width(), h + win.height() - win.client()->height());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QTemporaryDir runDirectory;  // the program's folder: help is written here
    QList<std::pair<QString, QString>> presetSettings;
    FakeDocuments::Calls calls;
    FakeDocuments* docs_ = nullptr;
    MemorySettingsStore* store_ = nullptr;
    QList<int> redraws;
    int solves = 0, shownParts = 0, boardOpens = 0;
    QStringList dialogs, messages;
    QString nextPath;
    TestSeam seam;  // outlives the application
    std::unique_ptr<Application> app;
};

// The application on the model's own documents and a settings store of the test's, started as the
// program starts with the given command line, unmaximised; what its message boxes said, as
// "title|text" or the text alone.
struct ModelShell {
    enum class Told { TitleAndText, Text };
    ModelShell(std::unique_ptr<SettingsStore> store, const QStringList& arguments, Told told)
    {
        app = std::make_unique<Application>(std::move(store), modelDocumentServices(), nullptr, runDirectory.path());
        app->desktop().setMessageHook([this, told](const MessageRequest& r) {
            messages << (told == Told::Text ? r.text : r.title + QLatin1Char('|') + r.text);
            return MessageAnswer::Ok;
        });
        StartOptions options;
        options.arguments = arguments;
        options.maximise = false;
        app->start(options);
        QApplication::processEvents();
    }
    QTemporaryDir runDirectory;
    std::unique_ptr<Application> app;
    QStringList messages;
};

}  // namespace qm::test

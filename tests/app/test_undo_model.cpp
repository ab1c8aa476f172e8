// The toolbar's undo with the model's own snapshots: each step gives back the document
// as it was before the last change.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "model/components.h"
#include "platform/settings_store.h"

namespace qm::test {
namespace {

void place(ExperimentDocument& doc, const QString& kind, int x, int y)
{
    Component c;
    initComponent(kind, doc.componentList, kExperimentMode, int(doc.componentList.size()) + 1, x, y, c);
    doc.componentList.append(c);
    doc.selectedComponent = int(doc.componentList.size());
}

TEST(UndoWithModel, ToolbarUndoRestoresThePreviousDocument)
{
    int solves = 0, shown = 0;
    ShellHooks hooks;
    hooks.solveCircuit = [&solves] { ++solves; };
    hooks.showComponentSettings = [&shown] { ++shown; };
    // The hooks only count, so the test can check that an undo solves once and shows the part's
    // settings once.
    Application app(std::make_unique<MemorySettingsStore>(), modelDocumentServices(), hooks);
    StartOptions options;
    options.show = false;
    app.start(options);
    ExperimentDocument& doc = app.experiment();

    place(doc, QStringLiteral("电源"), 100, 100);
    app.pushExperimentSnapshot();
    const QList<Component> oneSource = doc.componentList;
    place(doc, QStringLiteral("电灯"), 300, 120);
    // Changed before the second snapshot, so the undo must put x back to 100 and not just drop the
    // lamp.
    doc.componentList.first().x = 150;  // the source moved in the same step
    app.pushExperimentSnapshot();
    ASSERT_EQ(doc.componentList.size(), 2);

    QAction* undo = app.window().action(QStringLiteral("工具条:后退"));
    undo->trigger();
    ASSERT_EQ(doc.componentList.size(), 1);
    EXPECT_EQ(doc.componentList.first().id, oneSource.first().id);
    EXPECT_EQ(doc.componentList.first().x, 100);
    EXPECT_EQ(doc.componentList.first().label, oneSource.first().label);
    EXPECT_EQ(doc.selectedComponent, 1);
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(shown, 1);

    undo->trigger();  // the empty experiment of the start
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_EQ(doc.selectedComponent, 0);
    // An undo past the start leaves the document empty and the stack drained.
    undo->trigger();
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_TRUE(doc.experimentUndoStack.isEmpty());
}

}  // namespace
}  // namespace qm::test

// The application keeps what the parameter dialog edits and opens it over the main window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/shell_fixture.h"
#include "model/records.h"
#include "panel/parameter_dialog.h"
#include "platform/back_image_widget.h"
#include "support/qstring_printer.h"

namespace qm::test {
namespace {

// The application keeps the state and opens the dialog over the main window for the
// selected part, with the apply step it was given.
TEST_F(ShellTest, ApplicationOpensTheDialogForTheSelectedPart)
{
    start();
    Component rheostat;
    rheostat.id = QStringLiteral("变阻器1");
    rheostat.kind = kind::Rheostat;
    app->experiment().componentList.append(rheostat);
    app->experiment().selectedComponent = 1;
    ParameterDialogState& state = app->parameterDialog();
    state.parameterKind = param::Resistance;
    state.parameterOldValue = 20;
    struct Recorder : ParameterApplyStep {
        QStringList applied;
        void applyParameter(ParameterDialog& d) override
        {
            applied << d.enteredText() + QLatin1Char('|') + d.state().parameterKind;
            d.closeDialog();
        }
    } recorder;
    app->parameterApplyStep = &recorder;
    window().setFocus();
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->parentWidget(), &window());
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("常用参数组合框"));
        EXPECT_EQ(combo->itemText(0), QStringLiteral("10Ω"));
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("参数编辑框"));
        QTest::keyClicks(entry, QStringLiteral("12 .5"));
        QTest::keyClick(entry, Qt::Key_Return);
        if (d->isVisible())
            d->reject();
    });
    app->openParameterDialog();
    EXPECT_EQ(recorder.applied, QStringList{QStringLiteral("12 .5|修改电阻值")});
    EXPECT_EQ(app->parameterDialog().parameterOldValue, 20);
    EXPECT_EQ(window().focusWidget(), window().experimentCanvas());
}

}  // namespace
}  // namespace qm::test

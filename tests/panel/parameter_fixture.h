// Drives the parameter dialog as the program loads it: modally, from the panel's openers or
// the application, with the real widgets, and closes whatever a test leaves open.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "panel/parameter_dialog.h"
#include "panel_fixture.h"

namespace qm::test {

class ParameterTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Drop the start-up snapshot and the counts of the start so each test sees only its own.
        redraws.clear();
        solves = shownParts = 0;
    }

    ParameterDialogState& state() { return app->parameterDialog(); }
    int snapshots() const { return int(app->experiment().experimentUndoStack.size()); }

    // Runs `open`, which loads the dialog modally, and `drive` on the dialog while it is shown.
    // True when the dialog was still open after `drive` (it is cancelled then); false also when
    // no dialog came up at all (`opened` tells).
    bool withDialog(const std::function<void()>& open, const std::function<void(ParameterDialog&)>& drive)
    {
        opened = false;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            opened = true;
            drive(*d);
            stillOpen = d->isVisible();
            if (stillOpen)
                d->reject();
        });
        open();
        QApplication::processEvents();
        return stillOpen;
    }
    // Opens the dialog for the selected part with the state as it stands.
    bool edit(const std::function<void(ParameterDialog&)>& drive)
    {
        return withDialog([this] { app->openParameterDialog(); }, drive);
    }

    template <typename W>
    static W* in(ParameterDialog& d, const char* name)
    {
        W* w = d.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void ok(ParameterDialog& d) { QTest::mouseClick(in<QPushButton>(d, "确定修改按钮"), Qt::LeftButton); }
    // Clicks into the entry (the typed-value choice), puts the text there and clicks OK.
    static void type(ParameterDialog& d, const QString& text)
    {
        QLineEdit* entry = in<QLineEdit>(d, "参数编辑框");
        if (entry->isVisible())
            QTest::mouseClick(entry, Qt::LeftButton);
        entry->setText(text);
        ok(d);
    }
    // Chooses the common radio and the item at p (-1: none) and clicks OK.
    static void common(ParameterDialog& d, int p)
    {
        QTest::mouseClick(in<QRadioButton>(d, "常用参数单选框"), Qt::LeftButton);
        auto* combo = in<QComboBox>(d, "常用参数组合框");
        if (combo->isVisible()) {
            combo->setCurrentIndex(p);
            combo->hidePopup();
        }
        ok(d);
    }
    // A list-only kind: the item at p, then OK.
    static void pickItem(ParameterDialog& d, int p)
    {
        in<QComboBox>(d, "常用参数组合框")->setCurrentIndex(p);
        ok(d);
    }
    static QString entryText(ParameterDialog& d) { return in<QLineEdit>(d, "参数编辑框")->text(); }

    Component& part(int n) { return doc().componentList.at1(n); }
    // The part selected and shown, as after a press on it.
    int select(int n)
    {
        panel().showComponentSettings(1, n);
        shownParts = 0;
        return n;
    }
    QString box(const QString& stem)
    {
        const QString small = controlText(control(stem + QStringLiteral("小")));
        EXPECT_EQ(small, controlText(control(stem + QStringLiteral("大")))) << "the two panel sets differ";
        return small;
    }
    bool resistanceRed()
    {
        QWidget* w = control(QStringLiteral("电阻值编辑框小"));
        w->ensurePolished();
        return w->palette().color(QPalette::Text) == QColor(255, 0, 0);
    }

    bool opened = false;
};

}  // namespace qm::test

// A started application with the model's documents, an in-memory settings store and the real
// solver behind the solve hook; mouse events go through the main window's QWindow so Qt's own
// delivery (implicit grab, double clicks) is what the canvas sees.
#pragma once

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "canvas/experiment_canvas.h"
#include "canvas/follower_wires.h"
#include "canvas/terminals.h"
#include "platform/back_image_widget.h"
#include "platform/settings_store.h"
#include "solver/circuit_solver.h"
#include "support/qstring_printer.h"
#include "support/test_seam.h"

namespace qm::test {

// The first wire end that names a terminal but does not lie on it, as text; empty when every end
// does. A part's terminal is its anchor (a dual-range meter's "∧" has one for each range), a probe's
// is its tip.
inline QString wireEndOffItsTerminal(const ExperimentDocument& d)
{
    const auto places = [&d](const QString& terminal) {
        QList<QPoint> at;
        if (isProbeTerminal(terminal)) {
            if (d.componentList.valid1(d.multimeterIndex)) {
                const Component& m = d.componentList.at1(d.multimeterIndex);
                at << (terminal == kProbePositive ? QPoint(m.probe1X, m.probe1Y) : QPoint(m.probe2X, m.probe2Y));
            }
            return at;
        }
        const QString owner = terminalOwnerName(terminal);
        for (const Component& c : d.componentList)
            if (c.id == owner)
                for (const TerminalBox& b : terminalBoxes(c))
                    if (c.id + b.mark == terminal)
                        at << QPoint(c.x + b.anchorX, c.y + b.anchorY);
        return at;
    };
    for (int i = 1; i <= d.wireList.size(); ++i) {
        const Wire& w = d.wireList.at1(i);
        if (w.points.isEmpty())
            continue;  // a probe's link
        for (const bool start : {true, false}) {
            const QString& t = start ? w.startTerminal : w.endTerminal;
            const QPoint end = start ? w.points.first() : w.points.last();
            if (!t.isEmpty() && !places(t).contains(end))
                return QStringLiteral("wire %1's %2 end (%3, %4) is off %5")
                    .arg(i)
                    .arg(start ? QStringLiteral("start") : QStringLiteral("last"))
                    .arg(end.x())
                    .arg(end.y())
                    .arg(t);
        }
    }
    return QString();
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!realRepaint)
            seam.onRedraw = [this](int withHints) { redraws << withHints; };
        seam.onSolve = [this] {
            ++solves;
            CircuitState state;
            solveCircuit(app->experiment(), SolverSettings{}, state);
        };
        app = std::make_unique<Application>(std::make_unique<MemorySettingsStore>(), modelDocumentServices(), &seam,
                                            runDirectory.path());
        app->desktop().setMessageHook([this](const MessageRequest& r) {
            messages << r.title + QLatin1Char('|') + r.text;
            icons << r.icon;
            return MessageAnswer::Ok;
        });
        StartOptions options;
        options.maximise = false;
        app->start(options);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        app.reset();
        QApplication::processEvents();
    }

    MainWindow& window() { return app->window(); }
    ExperimentCanvas& canvas() { return app->canvas(); }
    ExperimentDocument& doc() { return app->experiment(); }
    GestureState& gesture() { return app->gesture(); }
    BackImageWidget* canvasWidget() { return window().experimentCanvas(); }
    QString tool() { return app->partsBox().currentTool; }
    template <typename W = QWidget>
    W* control(const QString& name)
    {
        return window().client()->findChild<W*>(name);
    }
    QString hintShown() { return window().hintBox()->toPlainText(); }
    // The hint texts join their lines with CR LF; the box shows LF.
    static QString shown(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

    QWindow* handle() { return window().windowHandle(); }
    QPoint inWindow(QPoint canvasPoint) { return canvasWidget()->mapTo(&window(), canvasPoint); }
    QPoint inWindow(QWidget* w, QPoint p) { return w->mapTo(&window(), p); }
    void click(int x, int y) { QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow({x, y})); }
    void press(int x, int y) { QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow({x, y})); }
    void release(int x, int y) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow({x, y})); }
    void move(int x, int y) { QTest::mouseMove(handle(), inWindow({x, y})); }
    void moveOver(QWidget* w) { QTest::mouseMove(handle(), inWindow(w, w->rect().center())); }
    // The window moves by `by` under a still pointer at `pointer` (the window manager restores it
    // from maximised while a button is held): the next event at that screen point reaches the
    // canvas at the place this returns, with no move before it.
    QPoint moveWindowUnderPointer(QPoint pointer, QPoint by)
    {
        window().move(window().pos() + by);
        QApplication::processEvents();
        return pointer - by;
    }

    void chooseTool(const char* buttonName)
    {
        QTest::mouseClick(control<QRadioButton>(QString::fromUtf8(buttonName)), Qt::LeftButton);
    }
    // Clicks the parts-box button of an entry shown on the first page.
    void choosePart(const QString& entry)
    {
        const int row = int(app->partsBox().paletteKinds.indexOf(entry)) + 1;
        for (QRadioButton* b : window().paletteButtons())
            if (b->property("tag").toString().toInt() == row) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button for " << entry.toStdString();
    }
    // Places a part of the kind with its press point at (x, y); the new part's index.
    int place(const QString& kind, int x, int y)
    {
        canvas().selectPartTool(kind);
        click(x, y);
        return int(doc().componentList.size());
    }
    // The anchor of the part's terminal with that mark.
    QPoint anchor(int index, const QString& mark)
    {
        const Component& c = doc().componentList.at1(index);
        for (const TerminalBox& b : terminalBoxes(c))
            if (b.mark == mark)
                return {c.x + b.anchorX, c.y + b.anchorY};
        ADD_FAILURE() << "no terminal " << mark.toStdString();
        return {};
    }
    // Draws a wire with the wire tool from one point to another, the mouse passing between.
    void wire(QPoint from, QPoint to)
    {
        click(from.x(), from.y());
        move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2 + 7);
        move(to.x(), to.y());
        click(to.x(), to.y());
    }
    qsizetype snapshots() { return doc().experimentUndoStack.size(); }

    // Off: repaints are only counted; on: the program's own repaint draws the canvas.
    bool realRepaint = false;
    QTemporaryDir runDirectory;
    TestSeam seam;  // outlives the application
    std::unique_ptr<Application> app;
    QList<int> redraws;
    int solves = 0;
    QStringList messages;
    QList<MessageIcon> icons;
};

}  // namespace qm::test

// A diagram window over documents built in the test, with its messages, saves and focus returns
// recorded instead of shown.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

#include "diagram/window/diagram_window.h"
#include "model/document.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "platform/settings_values.h"
#include "support/qstring_printer.h"

namespace qm::test {

inline Component diagramPart(const QString& id, const QString& kindText, const QString& label, int state = 0)
{
    Component c;
    c.id = id;
    c.kind = kindText;
    c.label = label;
    c.state = state;
    return c;
}

inline Wire diagramWire(const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

// A cell, a closed switch, a lamp and a resistor in one loop.
inline void lampSwitchResistor(ExperimentDocument& doc)
{
    doc.componentList = {diagramPart("电源1", kind::PowerSource, "E"), diagramPart("开关1", kind::Switch, "S", 1),
                         diagramPart("电灯1", kind::Lamp, "L"), diagramPart("电阻1", kind::Resistor, "R")};
    doc.wireList = {diagramWire("电源1∧", "开关1∧"), diagramWire("开关1∨", "电灯1∧"), diagramWire("电灯1∨", "电阻1∧"),
                    diagramWire("电阻1∨", "电源1∨")};
}

// n lamps in a row on the cell: n grid units wide, one high (wider than the offscreen screen from
// about thirty lamps).
inline void lampRow(ExperimentDocument& doc, int n)
{
    doc.componentList = {diagramPart("电源1", kind::PowerSource, "E")};
    QString from = QStringLiteral("电源1∧");
    for (int k = 1; k <= n; ++k) {
        const QString lamp = QStringLiteral("电灯%1").arg(k);
        doc.componentList << diagramPart(lamp, kind::Lamp, QStringLiteral("L%1").arg(k));
        doc.wireList << diagramWire(from, lamp + QStringLiteral("∧"));
        from = lamp + QStringLiteral("∨");
    }
    doc.wireList << diagramWire(from, QStringLiteral("电源1∨"));
}

// Dark pixels in a rectangle of an image.
inline int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}

// Runs the deferred deletes of closed windows.
inline void settleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class DiagramWindowTest : public ::testing::Test, public DiagramHost {
protected:
    DiagramWindowTest()
    {
        desktop.setMessageHook([this](const MessageRequest& r) {
            messages << r.title + QLatin1Char('|') + r.text;
            return MessageAnswer::Ok;
        });
    }
    ~DiagramWindowTest() override
    {
        delete window.data();
        settle();
    }

    DiagramWindowServices services()
    {
        DiagramWindowServices s;
        s.experiment = &experiment;
        s.board = &board;
        s.settings = &settings;
        s.desktop = &desktop;
        s.host = this;
        s.ruleSets = ruleSets;
        return s;
    }
    void open(int source) { openDiagramWindow(window, state, services(), source); }
    static void settle() { settleDeletes(); }
    template <typename W = QWidget>
    W* control(const char* name)
    {
        return window ? window->findChild<W*>(QString::fromUtf8(name)) : nullptr;
    }
    QImage canvasImage() { return window->canvas()->backImage(); }

    ExperimentDocument experiment;
    BoardDocument board;
    SettingsValues settings;
    DesktopServices desktop;
    DiagramRuleSets ruleSets = builtDiagramRuleSets();
    DiagramState state;
    QPointer<DiagramWindow> window;
    QStringList messages;
    void saveDiagramPicture(const QImage& canvas) override { saved << canvas; }
    void focusDiagramSource(int source) override { focusReturns << source; }
    QList<QImage> saved;
    QList<int> focusReturns;
};

}  // namespace qm::test

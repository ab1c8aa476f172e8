// A started application whose settings panel and note editor are driven on the real widgets.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "app/shell_fixture.h"
#include "model/components.h"
#include "panel/note_editor.h"
#include "panel/settings_panel.h"

namespace qm::test {

// What one panel set shows on its part page.
struct PanelView {
    QStringList texts;  // the seven boxes
    QString enabled;  // '1' / '0' per box
    QStringList captions;  // the five value rows
    QString help;
    bool stepsVisible = false;
    bool resistanceRed = false;
    QImage statePicture;

    friend bool operator==(const PanelView&, const PanelView&) = default;
};

class PanelTest : public ShellTest {
protected:
    void SetUp() override { start(); }

    ExperimentDocument& doc() { return app->experiment(); }
    SettingsPanel& panel() { return app->settingsPanel(); }

    // A new part of the kind with its defaults, appended to the experiment; its index.
    int addPart(const QString& kind)
    {
        Component c;
        initComponent(kind, doc().componentList, kExperimentMode, 1, 100, 100, c);
        doc().componentList.append(c);
        return int(doc().componentList.size());
    }
    void wireTerminal(const QString& terminal)
    {
        Wire w;
        w.points = {QPoint(0, 0), QPoint(50, 0)};
        w.startTerminal = terminal;
        doc().wireList.append(w);
    }
    QWidget* twin(const QString& stem, const QString& size) { return control(stem + size); }

    PanelView view(const QString& s)
    {
        PanelView v;
        for (const QString& stem : panelBoxStems()) {
            QWidget* box = twin(stem, s);
            v.texts << controlText(box);
            v.enabled += box->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        for (const QString& stem : panelCaptionStems())
            v.captions << controlText(twin(stem, s));
        v.help = controlText(twin(QStringLiteral("说明标签"), s));
        v.stepsVisible =
            !control(s + QStringLiteral("加标签"))->isHidden() && !control(s + QStringLiteral("减标签"))->isHidden();
        QWidget* resistance = twin(QStringLiteral("电阻值编辑框"), s);
        resistance->ensurePolished();
        v.resistanceRed = resistance->palette().color(QPalette::Text) == QColor(255, 0, 0);
        v.statePicture = control<QLabel>(QStringLiteral("实物问对框") + s)->pixmap().toImage();
        return v;
    }
    // Both sets show the same; the small one is returned.
    PanelView shown()
    {
        const PanelView small = view(QStringLiteral("小"));
        EXPECT_EQ(small, view(QStringLiteral("大"))) << "the two panel sets differ";
        return small;
    }
    bool showsCheckMark(const PanelView& v)
    {
        return v.statePicture == panel().valuesShownPicture().convertToFormat(v.statePicture.format());
    }
    bool showsQuestionMark(const PanelView& v)
    {
        return v.statePicture == panel().valuesHiddenPicture().convertToFormat(v.statePicture.format());
    }
};

// The panel under the program's own font: its boxes were designed for it.
class ProgramFontPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        installProgramFont();
        PanelTest::SetUp();
    }
    void TearDown() override
    {
        app.reset();
        QApplication::setFont(previousFont_);
    }
    QFont previousFont_ = QApplication::font();
};

// Every kind of part the experiment canvas places.
inline const QStringList& experimentKinds()
{
    // clang-format off
    static const QStringList kinds = {
        kind::PowerSource,   kind::Switch,          kind::DoubleThrow,  kind::Lamp,         kind::TemperatureLamp,
        kind::Bell,          kind::Resistor,        kind::Rheostat,     kind::ResistanceBox, kind::Motor,
        kind::Diode,         kind::TerminalPost,    kind::AmmeterSingle, kind::AmmeterDual, kind::VoltmeterSingle,
        kind::VoltmeterDual, kind::Galvanometer,    kind::Multimeter,   kind::TestBench,    kind::Flask};
    // clang-format on
    return kinds;
}

}  // namespace qm::test

// Reads a recording back as the real parts it drew and the free-branch marks, so template tests
// can name every member's box, facing and middle lead in a line.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <utility>

#include "diagram/drawer/diagram_lines.h"
#include "drawer_rig.h"

namespace qm {

// A real part is drawn as a run of two or three leads (left, right, middle), then its label's
// texts and its picture with no line between; a template's own lines never end such a run.
struct LeadRun {
    qsizetype first = 0, end = 0;  // the lines [first, end)
    qsizetype picture = -1;  // index of the part's picture, -1 for a template's lines
    QString label;
};

inline QList<LeadRun> leadRuns(const QStringList& calls)
{
    QList<LeadRun> runs;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (!calls.at(i).startsWith("line "))
            continue;
        LeadRun run;
        run.first = i;
        run.end = i;
        while (run.end < calls.size() && calls.at(run.end).startsWith("line "))
            ++run.end;
        for (qsizetype k = run.end; k < calls.size(); ++k) {
            const QString& c = calls.at(k);
            if (c.startsWith("picture ")) {
                run.picture = k;
                break;
            }
            if (c.startsWith("text "))
                run.label += c.section(' ', 3);
            else if (!c.startsWith("pen ") && !c.startsWith("textcolour ") && !c.startsWith("font "))
                break;
        }
        if (run.end - run.first > 3)
            run.picture = -1;
        runs << run;
        i = run.end - 1;
    }
    return runs;
}

// Each real part drawn, in drawing order, as "<label> <left>-<right> @<centre y> <lead>": its box's
// left edge and right lead end (one pixel past the box), the row of its side leads, and "^<y>" for
// a middle lead from the edge y up to the symbol, "v<y>" from the bottom edge y, nothing without.
inline QStringList partsDrawn(const DrawerRig& rig)
{
    const QStringList calls = rig.canvas.calls();
    QStringList out;
    for (const LeadRun& run : leadRuns(calls)) {
        if (run.picture < 0 || run.end - run.first < 2)
            continue;
        const QStringList left = calls.at(run.first).split(' '), right = calls.at(run.first + 1).split(' ');
        QString lead;
        if (run.end - run.first == 3) {
            const QStringList m = calls.at(run.first + 2).split(' ');
            lead = (m.at(4).toInt() > m.at(2).toInt() ? QStringLiteral(" ^") : QStringLiteral(" v")) + m.at(2);
        }
        out << QStringLiteral("%1 %2-%3 @%4%5").arg(run.label, left.at(1), right.at(3), left.at(2), lead);
    }
    return out;
}

// The ticks of the free-branch marks, in drawing order: the line drawn after the grey pen.
inline QStringList markTicks(const DrawerRig& rig)
{
    const QStringList calls = rig.canvas.calls();
    QStringList out;
    for (qsizetype i = 0; i + 1 < calls.size(); ++i)
        if (calls.at(i) == "pen solid 0 #c0c0c0")
            for (qsizetype k = i + 1; k < calls.size(); ++k)
                if (calls.at(k).startsWith("line ")) {
                    out << calls.at(k);
                    break;
                }
    return out;
}

// The template's own lines and dots in drawing order: everything drawn but the real parts' leads
// and the free-branch marks.
inline QStringList ownLines(const DrawerRig& rig)
{
    QStringList calls = rig.canvas.calls();
    // Blank out the marks (grey pen through the colour reset) and the parts' leads.
    bool grey = false;
    for (QString& c : calls) {
        if (c == "pen solid 0 #c0c0c0")
            grey = true;
        const bool reset = c == "textcolour #000000";
        if (grey)
            c.clear();
        if (reset)
            grey = false;
    }
    for (const LeadRun& run : leadRuns(calls))
        if (run.picture >= 0)
            for (qsizetype k = run.first; k < run.end; ++k)
                calls[k].clear();
    QStringList out;
    for (const QString& c : std::as_const(calls))
        if (c.startsWith("line ") || c.startsWith("dot "))
            out << c;
    return out;
}

// Line and dot calls reflected about a vertical centre line: mirrorSum is twice that line's x.
inline QStringList mirroredCalls(const QStringList& calls, int mirrorSum)
{
    QStringList out;
    for (const QString& call : calls) {
        QStringList f = call.split(' ');
        f[1] = QString::number(mirrorSum - f.at(1).toInt());
        if (f.at(0) == "line")
            f[3] = QString::number(mirrorSum - f.at(3).toInt());
        out << f.join(' ');
    }
    return out;
}

// The calls sorted, each line written from its upper-left end, to compare drawings whatever
// their order and line directions.
inline QStringList sortedEnds(const QStringList& lines)
{
    QStringList out;
    for (const QString& call : lines) {
        QStringList f = call.split(' ');
        if (f.at(0) == "line" && (f.at(1).toInt() > f.at(3).toInt() || f.at(2).toInt() > f.at(4).toInt())) {
            std::swap(f[1], f[3]);
            std::swap(f[2], f[4]);
        }
        out << f.join(' ');
    }
    out.sort();
    return out;
}

}  // namespace qm

// A diagram context on a recording canvas, with the parts and tables a test fills in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/drawer/drawer.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

inline const QString kSourceCode = kindCodeText(kindCode::VirtualSource);
inline const QString kSeriesCode = kindCodeText(kindCode::Series);
inline const QString kParallelCode = kindCodeText(kindCode::Parallel);
inline const QString kBridgeCode = kindCodeText(kindCode::Bridge);
// Unlike the lines above, these two codes are built from literal characters rather than named kind
// codes. The Bypassed and Hanging templates are tested with them.
inline const QString kBypassedCode = kindCodeText(u'\u0040');
inline const QString kHangingCode = kindCodeText(u'\u0026');

// labelIsAscii starts at 1 and drops to 0 if any character is at or above 0x80. "S1" and an empty
// label keep 1.
inline Component diagramPart(const QString& id, const QString& label = {}, int state = 0)
{
    Component c;
    c.id = id;
    c.label = label;
    c.labelIsAscii = 1;
    for (const QChar ch : label)
        if (ch.unicode() >= 0x80)
            c.labelIsAscii = 0;
    c.state = state;
    return c;
}

// sides defaults to a single empty string, the same value the source test expects
// makeVirtualSource to set. Fields not listed keep their defaults.
inline VirtualPart virtualRecord(const QString& name, const QString& code, const QStringList& members, double width,
                                 double height, const QStringList& sides = {QString()})
{
    VirtualPart v;
    v.name = name;
    v.kindCode = code;
    v.members = members;
    v.sides = sides;
    v.width = width;
    v.height = height;
    return v;
}

// context is built from canvas, pictures and table, so those three must stay declared before it:
// members are initialised in declaration order.
struct DrawerRig {
    RecordingCanvas canvas{800, 600};
    DiagramSymbolPictures pictures;
    OneBasedList<ThreeTerminalUse> table;
    DiagramContext context{canvas, pictures, table};
    QList<Component> parts;
    VirtualPartTable virtualParts;
    AttachmentList attachments;

    // The context's set-up calls are not the drawing's.
    DrawerRig() { canvas.clearCalls(); }

    // draw passes the rig's current parts, virtual parts and attachments. A test can change these
    // between draws, clearing the canvas in between.
    void draw(const QString& terminal, int x, int y, double w, double h, int sourceOpen = 0, int middleLeadDown = 0,
              const QString& side = {})
    {
        drawDiagramPart(context, terminal, attachments, parts, virtualParts, x, y, w, h, sourceOpen, middleLeadDown,
                        side);
    }

    // The recorded calls that start with one of the prefixes, in order.
    QStringList calls(const QStringList& prefixes = {"line", "dot", "picture", "ellipse", "text"}) const
    {
        QStringList out;
        for (const QString& call : canvas.calls())
            for (const QString& prefix : prefixes)
                if (call.startsWith(prefix + QLatin1Char(' '))) {
                    out << call;
                    break;
                }
        return out;
    }
    QStringList pictureCalls() const { return calls({"picture"}); }
    QStringList textCalls() const { return calls({"text"}); }
};

}  // namespace qm

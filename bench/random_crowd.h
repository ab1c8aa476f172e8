// The crowded experiment of the repaint and solver benchmarks: parts of every kind in varied states
// at random places, wires between random parts' terminals, drawn from one seed.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

#include "model/document.h"

namespace qm::bench {

// `place(kind, x, y)` adds a part of the kind with its defaults and returns its 1-based index.
template <class Place>
void buildRandomCrowd(ExperimentDocument& doc, int parts, int wires, Place place)
{
    const QStringList kinds = {"电源",   "开关",   "双掷",     "电灯",     "电铃",     "电阻",   "电阻箱",
                               "变阻器", "电动机", "流计单",   "流表双",   "压表双",   "二极管", "接线柱",
                               "流表单", "压表单", "电阻测试", "电热烧瓶", "温变电灯", "多用表"};
    QRandomGenerator random(6);
    for (int i = 0; i < parts; ++i) {
        const QString k = kinds.at(i % kinds.size());
        Component& c = doc.componentList.at1(place(k, random.bounded(0, 950), random.bounded(0, 560)));
        if (k == kind::Lamp || k == kind::TemperatureLamp)
            c.state = random.bounded(-1, 8);
        c.ringing = 1;
        c.motorSpeed = 2;
    }
    const auto& list = doc.componentList;
    for (int w = 0; w < wires; ++w) {
        Wire wire;
        wire.colour = int(random.bounded(0x1000000));
        const Component& from = list.at(random.bounded(int(list.size())));
        const Component& to = list.at(random.bounded(int(list.size())));
        const QPoint a(from.x + 20, from.y + 30), z(to.x + 20, to.y + 30);
        wire.points = {a, QPoint(a.x(), (a.y() + z.y()) / 2), QPoint(z.x(), (a.y() + z.y()) / 2), z};
        wire.startTerminal = from.id + mark::Positive;
        wire.endTerminal = to.id + mark::Negative;
        doc.wireList.append(wire);
    }
}

}  // namespace qm::bench

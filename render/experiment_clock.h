// The 100 ms clock of the experiment: it heats the flasks that carry current, runs the experiment
// clock shown in the canvas's top-right corner, steps the running motors and keeps a ringing bell's
// sound going. It asks for a repaint only when something it animates has changed.
#pragma once

#include <QHash>
#include <QString>

#include "model/document.h"

namespace qm {

class LoopingSound;

// Each flask holds 50 g of kerosene (c about 2100 J/(kg·°C)) that starts at room temperature; its
// thermometer reads 0-80 °C, so the column stops at the top. Cooling is not simulated: a flask
// without current is back at room temperature at once.
inline constexpr double kKeroseneMassKg = 0.050;
inline constexpr double kKeroseneSpecificHeat = 2100.0;
inline constexpr double kRoomTemperature = 20.0;
inline constexpr double kThermometerTop = 80.0;
// A tick is 100 ms of wall time. The experiment's clock runs ten times faster (one experiment second
// per tick), so an hour of heating, the clock face's full turn, takes six minutes of a lesson.
inline constexpr double kTickSeconds = 1.0;
inline constexpr double kClockStopMinutes = 60.0;
// A current at or below this many amperes does not heat.
inline constexpr double kHeatingCurrent = 1e-9;

// The temperature of kerosene heated from `celsius` by `current` through `resistance` for `seconds`
// (Q = I²Rt), held at the thermometer's top.
double heatedTemperature(double celsius, double current, double resistance, double seconds);

// What the clock reads and asks of the program around it, at every tick.
class ClockHost {
public:
    virtual ~ClockHost() = default;
    // Whether the clock face is shown while a flask heats (showPoweredClock).
    virtual bool clockShown() const = 0;
    // Whether the clock stands still (clockFrozen); it stops itself at its last minute.
    virtual bool clockFrozen() const = 0;
    virtual void setClockFrozen(bool frozen) = 0;
    // The experiment's repaint without hints.
    virtual void redrawWithoutHints() = 0;
};

class ExperimentClock {
public:
    // bell: the bell's looping sound (may be null).
    ExperimentClock(ExperimentDocument& experiment, ClockHost& host, LoopingSound* bell);

    // One 100 ms step. True when it asked for a repaint.
    bool tick();

    // What the repaint draws.
    double flaskTemperature(const QString& flaskId) const;
    int motorFrame(const QString& motorId) const;  // 0-3
    double clockMinutes() const { return seconds_ / 60.0; }
    const QHash<QString, double>& flaskTemperatures() const { return temperatures_; }
    // One counter for whatever animates by frames (a ringing bell's hammer): it advances on every
    // tick in which a motor turns or a bell rings.
    int frame() const { return frame_; }
    // True while some flask carries current (the clock face is drawn only then).
    bool heating() const { return heating_; }

    // A new or reopened experiment: every flask cold, the clock at 0 and running, the motors at
    // rest, no bell.
    void reset();

private:
    ExperimentDocument& experiment_;
    ClockHost& host_;
    LoopingSound* bell_;
    QHash<QString, double> temperatures_;
    QHash<QString, int> motorFrames_;
    QHash<QString, int> motorTicks_;
    double seconds_ = 0.0;
    bool heating_ = false;
    int frame_ = 0;
};

}  // namespace qm

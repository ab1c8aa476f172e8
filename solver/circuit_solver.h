// Solving the wired experiment: every reading and part state from `componentList` and `wireList`.
//
// What a solve writes into each part (`Component`):
// - `current`: signed, through the part from its "∧" terminal to its "∨" terminal; a power source's
//   current is the one it delivers (out of its "∧" terminal into the circuit), so a working source
//   reads positive. An unbounded current (a source shorted without internal resistance, and every
//   ideal meter and contact in that loop) is kUnboundedReading with its sign.
// - `voltage`: V("∧") - V("∨"); 0 where the two terminals lie in circuits that share no conductor.
//   The rheostat: V("左∧") - V("右∨") and the current of its busier coil section, counted from
//   "左∧" towards "右∨"; the double-throw switch: its closed (or, when open, its nearer) side,
//   counted from the outer terminal to the common one.
// - `inCircuit`: 1 when the part lies in a closed path of conductors (for a part that conducts
//   nothing, such as an ideal voltmeter or an open switch, when conductors join its terminals).
// - lamps (`state`): -1 shorted and 7 burnt stay; otherwise the level 0-6 of apparatus.h. A lamp
//   driven above 1.2 times its rating burns (7), and the circuit is solved again until nothing more
//   burns, the most overdriven lamp first.
// - `ringing` (bell), `motorSpeed` (motor), `diodeLit` (diode). Diodes are ideal: zero resistance
//   forward, open in reverse, each one's state chosen to agree with its own current and voltage.
// - `needleAngle` for the meters and the multimeter (meter_dial.h); `probeResistance` for the
//   multimeter on an ohm range: the resistance its needle shows, kUnboundedReading for an open
//   circuit.
//
// The multimeter is read from its `state` (the selector, apparatus.h), `value` (its needle's rest
// angle, as for the meters) and `extra` (the ohm-zero knob's angle in degrees, 0 when zeroed).
//
// Terminal texts are the part's `id` and a mark: "∧"/"∨" for two-terminal parts and the multimeter's
// probes ("多用表1∧", "多用表1∨"); the rheostat's coil ends "左∧" (the slider's 0 % end) and "右∨",
// its slider bar "左∨" and "右∧"; the double-throw switch's "左∧", "右∨" and common "左∨" (also
// called "右∧"). A power source's or diode's "∧" is always its positive end: the polarity already
// chose which post carries which mark.
#pragma once

#include "model/document.h"
#include "solver/hints.h"

namespace qm {

// The settings a solve reads.
struct SolverSettings {
    int manualZeroing = 0;  // 1: needles rest at each meter's own zero error (its `value`)
};

// What a solve leaves beside the parts' own fields.
struct CircuitState {
    int flaskHeating = 0;  // 1 while a heating flask carries current after the last solve
    CircuitHints hints;
    QString hintText;  // composeHintText(hints)
};

// Recomputes every reading and part state into the parts and state; the caller repaints.
// A circuit that cannot be solved is reported in the hints and leaves every reading at rest; no
// non-finite number is ever stored in a part.
void solveCircuit(ExperimentDocument& experiment, const SolverSettings& settings, CircuitState& state);

}  // namespace qm

// Every kind code drawn on purpose, not by chance: one circuit per code that the fold rules turn
// into it, each drawn on both power sides and turned round, put into other codes' circuits in the
// place of a lamp (a three-terminal code in the place of a rheostat or double-throw switch) and
// holding others in its own. Every drawing is read back and held against its netlist; the test
// counts the ways the drawer entered each code and fails on any code or way it never reached.
// QM_ORACLE_WAYS prints the ways, QM_ORACLE_EXAMPLES and QM_ORACLE_DUMP as in the random test.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/drawer/drawer.h"
#include "diagram/fold/kind_codes.h"
#include "drawn_circuit.h"
#include "model/components.h"
#include "oracle_check.h"
#include "oracle_circuit.h"
#include "platform/canvas.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

using oracle::Circuit;

struct CodeCircuit {
    char16_t code;
    const char* circuit;  // as oracle::Circuit::describe() writes it
};

// For each code a smallest circuit that folds into it: the three-terminal parts linked end to end
// as the pair patterns, neighbourhoods, branches and junctions look for them (the linked maker of
// the random test), the smallest of several hundred thousand kept. The test checks that each still
// folds into its code. к comes twice: the second has both parts turned round, which no other
// circuit folds that way, and its switch thrown, so that its blade shows the sides the fold gave.
// г comes three times, the last two thrown the same way: its switch turned round, then its
// rheostat, the two sides that fold the same whichever part the rules take first.
// clang-format off
const CodeCircuit kCodeCircuits[] = {
    {u'\u002a', "变阻器1右∨-电源1∧ 电源1∨-变阻器1左∨"},  // *
    {u'\u002d', "电灯1∨-电源1∧ 电源1∨-双掷开关1左∧ 双掷开关1左∨-电灯1∧ | 双掷开关1=1"},  // -
    {u'\u007c', "电铃1∨-电灯1∨ 电灯1∨-电源1∧ 电铃1∧-电灯1∧ 电灯1∧-电源1∨"},  // |
    {u'\u0023',
     "电灯4∨-电灯1∨ 电灯1∨-电源1∧ 电灯2∧-电灯3∨ 电灯3∨-电源1∨ 电灯2∨-电灯1∧ 电灯1∧-变阻器1左∧ 电灯4∧-变阻器1右∧ 变阻器1右∧-电灯3∧"},  // #
    {u'\u0040', "变阻器1右∧-电灯1∨ 电灯1∨-电灯1∧ 电灯1∧-电源1∨ 变阻器1右∨-电源1∧"},  // @
    {u'\u0026', "双掷开关1左∨-电源1∧ 电源1∧-电阻1∧ 电阻1∧-电流表1∨ 电源1∨-电流表1∧ | 双掷开关1=3"},  // &
    {u'\u2261',
     "电源1∧-变阻器1左∧ 变阻器1左∧-变阻器2左∧ 变阻器1右∧-电源1∨ 电源1∨-变阻器2左∨ 变阻器2右∨-变阻器1右∨ 变阻器1右∨-电灯1∧"},  // ≡
    {u'\u005c',
     "变阻器1左∧-双掷开关1右∨ 双掷开关1右∨-电源1∧ 双掷开关1左∧-变阻器1右∨ 变阻器1右∨-电源1∨ 双掷开关1右∧-变阻器1右∧ | 双掷开关1=2"},  // reverse solidus
    {u'\u002f',
     "双掷开关1右∧-变阻器1右∧ 变阻器1右∧-电源1∧ 变阻器1左∧-双掷开关1右∨ 双掷开关1右∨-电源1∨ 变阻器1右∨-双掷开关1左∧ | 双掷开关1=2"},  // /
    {u'\u2234',
     "变阻器1左∨-变阻器2右∧ 变阻器1左∧-变阻器2右∨ 变阻器1右∨-双掷开关1右∧ 双掷开关1右∧-变阻器2左∧ 双掷开关1左∧-电源1∧ 电源1∨-双掷开关1右∨ | 双掷开关1=3"},  // ∴
    {u'\u2235',
     "电灯1∨-变阻器1右∧ 变阻器1右∧-电源1∨ 电源1∨-双掷开关1右∧ 变阻器1左∧-双掷开关1左∧ 电源1∧-电灯1∧ 变阻器1右∨-双掷开关1右∨ | 双掷开关1=3"},  // ∵
    {u'\u0024', "电源1∧-变阻器1右∨ 电源1∨-变阻器1左∧ 变阻器1左∨-电灯1∧"},  // $
    {u'\u0021', "二极管1∧-变阻器1右∨ 变阻器1左∧-电源1∨ 电源1∧-变阻器1左∨"},  // !
    {u'\u005e', "电灯3∨-电源1∧ 电灯3∧-电源1∨ 电源1∨-变阻器1左∨ 电灯1∧-变阻器1左∧ 电灯2∧-变阻器1右∨"},  // ^
    {u'\u007e', "电源1∧-电灯3∨ 电源1∨-变阻器1右∨ 变阻器1右∨-电灯3∧ 变阻器1左∧-电灯1∨ 电灯2∧-变阻器1左∨"},  // ~
    {u'\u253e',
     "变阻器1右∨-电源1∨ 电源1∧-电灯1∨ 电灯1∨-双掷开关1左∧ 双掷开关1右∧-电灯1∧ 电灯1∧-变阻器1左∧ 变阻器1右∧-双掷开关1右∨ | 双掷开关1=1"},  // ┾
    {u'\u2546',
     "变阻器1左∧-电源1∨ 双掷开关1右∨-电源1∧ 电源1∧-电灯1∨ 变阻器1左∨-双掷开关1左∧ 电灯1∧-双掷开关1右∧ 双掷开关1右∧-变阻器1右∨"},  // ╆
    {u'\u253f',
     "电源1∨-双掷开关1左∧ 双掷开关1左∧-电灯1∨ 变阻器1左∧-电源1∧ 双掷开关1左∨-变阻器1右∧ 电灯1∧-双掷开关1右∨ 双掷开关1右∨-变阻器1右∨ | 双掷开关1=1"},  // ┿
    {u'\u2541',
     "变阻器1右∧-双掷开关1右∧ 双掷开关1右∧-电压表1∧ 变阻器1左∧-双掷开关1右∨ 双掷开关1右∨-电铃1∨ 电铃1∧-电压表1∨ 电压表1∨-电源1∧ 电源1∧-双掷开关1左∧ 电源1∨-变阻器1右∨ | 双掷开关1=1"},  // ╁
    {u'\u2549',
     "电灯2∨-电源1∧ 电源1∧-变阻器1右∨ 变阻器1右∨-电灯1∧ 双掷开关1左∧-电源1∨ 变阻器1左∧-双掷开关1左∨ 双掷开关1左∨-电灯1∨ 电灯2∧-变阻器1右∧ 变阻器1右∧-双掷开关1右∨ | 双掷开关1=1"},  // ╉
    {u'\u2540',
     "电源1∨-电铃1∨ 电铃1∨-变阻器2右∨ 变阻器2左∧-变阻器1右∧ 变阻器1右∧-双掷开关1右∨ 变阻器2右∧-变阻器1左∧ 变阻器1左∧-电铃1∧ 电铃1∧-双掷开关1左∧ 变阻器1右∨-电源1∧ | 双掷开关1=2"},  // ╀
    {u'\u2542',
     "开关1∨-双掷开关1左∧ 双掷开关1左∧-变阻器1右∨ 变阻器1右∨-二极管1∨ 双掷开关1右∨-双掷开关2右∨ 双掷开关2右∨-变阻器1右∧ 变阻器1右∧-二极管1∧ 开关1∧-双掷开关2左∧ 双掷开关2左∧-变阻器1左∧ 变阻器1左∧-电源1∧ 电源1∧-双掷开关2右∧ 双掷开关1右∧-电源1∨ | 开关1=1 双掷开关1=2"},  // ╂
    {u'\u03b1',
     "电源1∧-双掷开关1左∧ 双掷开关1左∧-变阻器1左∧ 电源1∨-双掷开关1右∧ 双掷开关1右∨-变阻器1右∧ | 双掷开关1=1"},  // α
    {u'\u03b5', "双掷开关1左∧-电灯1∧ 电灯1∧-电源1∨ 电源1∧-双掷开关1右∨ 电灯1∨-双掷开关1右∧"},  // ε
    {u'\u03b3', "电源1∧-电灯1∧ 电灯1∧-变阻器1左∨ 电源1∨-变阻器1左∧ 变阻器1右∨-电灯1∨"},  // γ
    {u'\u03b6', "电灯1∨-电灯2∧ 电灯2∧-电源1∨ 变阻器1左∧-电源1∧ 电灯1∧-变阻器1右∧ 电灯2∨-变阻器1右∨"},  // ζ
    {u'\u03b2',
     "双掷开关1右∧-电源1∨ 电灯1∨-双掷开关2左∧ 双掷开关2左∧-电源1∧ 双掷开关2左∨-双掷开关1左∧ 电灯1∧-双掷开关1右∨ | 双掷开关1=2"},  // β
    {u'\u2606',
     "电灯1∨-电源1∨ 电源1∨-变阻器1右∨ 变阻器1左∧-电源1∧ 电源1∧-电灯2∨ 变阻器1右∧-电灯1∧ 电灯1∧-电灯2∧"},  // ☆
    {u'\u25b3',
     "双掷开关1左∧-电铃1∨ 电铃1∨-电源1∨ 双掷开关1右∨-电阻1∧ 电阻1∨-电源1∧ 电源1∧-开关1∨ 开关1∧-电铃1∧ 电铃1∧-双掷开关1右∧ | 双掷开关1=3"},  // △
    {u'\u25c7',
     "电灯3∧-电灯1∨ 电灯1∨-电源1∧ 电源1∨-电灯4∨ 电灯4∨-电灯2∨ 双掷开关1左∧-电灯1∧ 电灯2∧-双掷开关1左∨ 双掷开关1左∨-电灯3∨ 电灯4∧-双掷开关1右∨ | 双掷开关1=3"},  // ◇
    {u'\u2605',
     "电源1∧-变阻器1右∨ 变阻器1右∨-电灯2∧ 电灯3∧-电灯1∨ 电灯1∨-电灯2∨ 电灯3∨-电源1∨ 电源1∨-变阻器1左∧ 变阻器1左∨-电灯1∧"},  // ★
    {u'\u25b2',
     "双掷开关2右∧-电灯2∧ 电源1∨-电灯3∨ 电灯3∨-双掷开关1左∧ 双掷开关2左∧-电源1∧ 电源1∧-电灯1∧ 电灯2∨-电灯1∨ 电灯1∨-双掷开关1右∨ 双掷开关2右∨-电灯3∧ | 双掷开关2=1"},  // ▲
    {u'\u25c6',
     "电灯3∨-电灯4∧ 电灯4∧-电源1∧ 电源1∨-变阻器1右∧ 变阻器1右∧-电灯1∨ 双掷开关1左∧-电灯1∧ 双掷开关1右∧-电灯2∧ 电灯3∧-电灯2∨ 电灯2∨-变阻器1左∧ 双掷开关1右∨-电灯4∨ | 双掷开关1=3"},  // ◆
    {u'\u226e',
     "电源1∨-电灯1∨ 电灯1∨-变阻器1右∧ 电灯2∧-电源1∧ 电源1∧-变阻器1右∨ 电灯1∧-电灯2∨ 电灯2∨-变阻器1左∧"},  // ≮
    {u'\u222a',
     "变阻器1左∨-电源1∨ 电源1∨-电灯1∧ 电灯2∨-电源1∧ 电源1∧-电灯3∨ 电灯2∧-电灯1∨ 电灯1∨-变阻器1左∧ 变阻器1右∨-电灯3∧"},  // ∪
    {u'\u221d',
     "电灯1∨-电源1∧ 电源1∧-双掷开关1左∧ 电灯1∧-电灯3∧ 电灯3∧-双掷开关1右∨ 电灯3∨-电灯2∧ 电灯2∧-电源1∨ 电灯2∨-双掷开关1右∧"},  // ∝
    {u'\u224c',
     "电灯1∧-电灯3∧ 电灯3∧-电源1∧ 电源1∨-电灯4∨ 电灯4∨-电灯2∨ 双掷开关1左∧-电灯1∨ 电灯2∧-双掷开关1左∨ 电灯4∧-电灯3∨ 电灯3∨-双掷开关1右∨ | 双掷开关1=2"},  // ≌
    {u'\u226f',
     "电灯1∧-电灯2∨ 电灯2∨-电灯3∨ 电源1∨-双掷开关1左∧ 双掷开关1左∧-电灯3∧ 双掷开关1左∨-电源1∧ 电源1∧-电灯2∧ 电灯1∨-双掷开关1右∨ | 双掷开关1=2"},  // ≯
    {u'\u2229',
     "电灯2∨-电灯4∨ 电灯4∨-电源1∨ 电灯4∧-电灯1∧ 电灯1∧-电灯3∧ 电源1∧-变阻器1左∨ 变阻器1左∨-电灯3∨ 变阻器1左∧-电灯1∨ 变阻器1右∨-电灯2∧"},  // ∩
    {u'\u221e',
     "电灯1∨-电源1∧ 电源1∧-双掷开关1左∨ 电源1∨-电灯3∨ 电灯3∨-变阻器1左∧ 电灯1∧-变阻器1右∧ 电灯2∧-变阻器1右∨ 电灯3∧-电灯2∨ 电灯2∨-双掷开关1左∧ | 双掷开关1=3"},  // ∞
    {u'\u223d',
     "电灯2∧-电源1∨ 电源1∨-电灯4∧ 电灯5∨-电灯4∨ 电灯4∨-电灯1∧ 电灯5∧-电灯3∧ 电灯3∧-电源1∧ 电灯1∨-双掷开关1左∧ 电灯2∨-双掷开关1右∧ 电灯3∨-双掷开关1右∨ | 双掷开关1=3"},  // ∽
    {u'\u03b8',
     "变阻器1右∨-电源1∨ 电源1∧-双掷开关1左∧ 变阻器1右∧-双掷开关1左∨ 变阻器1左∧-双掷开关1右∨ | 双掷开关1=1"},  // θ
    {u'\u03bc',
     "电源1∧-双掷开关1右∨ 电源1∨-变阻器1右∨ 双掷开关1左∧-电灯1∨ 电灯1∧-变阻器1左∧ 变阻器1右∧-双掷开关1右∧ | 双掷开关1=1"},  // μ
    {u'\u03b7', "变阻器1右∧-电源1∨ 变阻器2右∧-电源1∧ 变阻器1左∧-变阻器2左∧ 变阻器1右∨-变阻器2右∨"},  // η
    {u'\u03bb',
     "电源1∧-双掷开关2右∧ 电源1∨-双掷开关1右∧ 电灯1∨-双掷开关1左∧ 双掷开关2右∨-电灯1∧ 双掷开关2左∧-双掷开关1右∨ | 双掷开关1=1 双掷开关2=3"},  // λ
    {u'\u03c1',
     "双掷开关1左∨-电源1∧ 变阻器1右∧-电源1∨ 双掷开关1左∧-电灯1∧ 变阻器1左∧-电灯1∨ 电灯2∨-变阻器1右∨ 电灯2∧-双掷开关1右∨"},  // ρ
    {u'\u03bd',
     "电源1∧-变阻器1左∧ 双掷开关1右∨-电源1∨ 电灯1∨-变阻器1左∨ 电灯1∧-双掷开关1左∨ 变阻器1右∨-双掷开关1左∧"},  // ν
    {u'\u03c3',
     "电源1∨-双掷开关1左∧ 变阻器1右∨-电源1∧ 电灯1∨-变阻器1左∧ 电灯1∧-双掷开关1右∨ 电灯2∧-变阻器1右∧ 电灯2∨-双掷开关1右∧ | 双掷开关1=3"},  // σ
    {u'\u03b9',
     "双掷开关2右∨-电源1∨ 双掷开关1左∧-电源1∧ 双掷开关1右∧-双掷开关2左∧ 双掷开关1右∨-双掷开关2右∧ | 双掷开关1=1 双掷开关2=2"},  // ι
    {u'\u03be',
     "变阻器1右∨-电源1∧ 双掷开关1右∨-电源1∨ 变阻器1左∨-双掷开关1左∧ 变阻器1左∧-电灯1∨ 双掷开关1右∧-电灯1∧ | 双掷开关1=2"},  // ξ
    {u'\u03c4',
     "电源1∨-变阻器2左∧ 电源1∧-变阻器1右∨ 变阻器1左∧-电灯1∧ 电灯1∨-变阻器2左∨ 电灯2∧-变阻器1左∨ 变阻器2右∨-电灯2∨"},  // τ
    {u'\u03ba',
     "电源1∧-双掷开关1左∨ 变阻器1左∧-电源1∨ 双掷开关1右∨-变阻器1左∨ 双掷开关1左∧-变阻器1右∨ | 双掷开关1=3"},  // κ
    {u'\u03c0', "变阻器1右∧-电源1∧ 变阻器2左∧-电源1∨ 变阻器2右∨-变阻器1右∨ 电灯1∨-变阻器1左∧ 变阻器2右∧-电灯1∧"},  // π
    {u'\u03bf',
     "双掷开关1左∧-电源1∨ 电源1∧-变阻器1右∧ 变阻器1右∨-双掷开关1右∧ 双掷开关1右∨-电灯1∧ 变阻器1左∧-电灯1∨"},  // ο
    {u'\u03c5',
     "电源1∧-变阻器2左∧ 电源1∨-变阻器1右∧ 电灯1∧-变阻器1左∧ 电灯1∨-变阻器2右∧ 电灯2∧-变阻器2右∨ 电灯2∨-变阻器1右∨"},  // υ
    {u'\u0451',
     "电源1∧-变阻器1右∨ 变阻器1右∨-变阻器2右∨ 电源1∨-变阻器2左∧ 变阻器2左∧-变阻器1左∧ 电灯1∧-变阻器1右∧ 变阻器2右∧-电灯1∨"},  // ё
    {u'\u0430',
     "双掷开关1左∨-双掷开关2左∨ 双掷开关2右∨-电灯1∧ 电灯1∧-电源1∨ 电源1∧-双掷开关2左∧ 双掷开关2左∧-双掷开关1右∨ 双掷开关1左∧-电灯1∨ | 双掷开关1=2"},  // а
    {u'\u0431',
     "电源1∧-电灯2∧ 电灯2∧-变阻器1左∧ 变阻器1右∨-电灯1∨ 电灯1∨-电源1∨ 电灯1∧-双掷开关1左∧ 变阻器1左∨-双掷开关1左∨ 电灯2∨-双掷开关1右∨ | 双掷开关1=1"},  // б
    {u'\u0432',
     "变阻器1左∧-双掷开关1右∨ 双掷开关1右∨-电源1∧ 电源1∨-电灯3∧ 变阻器1左∨-双掷开关1左∨ 电灯1∨-变阻器1右∨ 双掷开关1左∧-电灯2∨ 电灯2∧-电灯3∨ 电灯3∨-电灯1∧ | 双掷开关1=3"},  // в
    {u'\u0433',
     "电灯1∨-双掷开关1左∧ 双掷开关1左∧-电源1∧ 电源1∨-电灯3∧ 变阻器1左∧-电灯1∧ 双掷开关1右∧-变阻器1左∨ 双掷开关1右∨-电灯2∧ 电灯3∨-变阻器1右∨ 变阻器1右∨-电灯2∨"},  // г
    {u'\u0433',
     "电灯1∨-双掷开关1右∨ 双掷开关1右∨-电源1∧ 电源1∨-电灯3∧ 变阻器1左∧-电灯1∧ 双掷开关1右∧-变阻器1左∨ 双掷开关1左∧-电灯2∧ 电灯3∨-变阻器1右∨ 变阻器1右∨-电灯2∨ | 双掷开关1=1"},  // г
    {u'\u0433',
     "电灯1∨-双掷开关1左∧ 双掷开关1左∧-电源1∧ 电源1∨-电灯3∧ 变阻器1右∨-电灯1∧ 双掷开关1右∧-变阻器1左∨ 双掷开关1右∨-电灯2∧ 电灯3∨-变阻器1左∧ 变阻器1左∧-电灯2∨ | 双掷开关1=3"},  // г
    {
        u'\u0434',
        "电灯1∨-变阻器2右∨ 变阻器2右∨-电源1∧ 电灯4∧-电源1∨ 电灯1∧-变阻器1左∧ 变阻器1右∧-变阻器2左∨ 电灯2∧-变阻器1右∨ 电灯3∧-变阻器2左∧ 电灯4∨-电灯2∨ 电灯2∨-电灯3∨"},  // д
    {u'\u0435',
     "电灯6∧-电源1∨ 电灯3∨-电源1∧ 变阻器1左∧-电灯1∨ 变阻器2左∧-电灯2∨ 电灯2∧-电灯1∧ 电灯1∧-电灯3∧ 变阻器1右∧-变阻器2右∧ 变阻器1右∨-电灯4∨ 变阻器2右∨-电灯5∧ 电灯6∨-电灯5∨ 电灯5∨-电灯4∧"},  // е
    {u'\u0436',
     "电源1∨-变阻器1左∧ 变阻器1左∧-双掷开关1右∨ 变阻器1右∨-电灯1∧ 电灯1∧-电源1∧ 双掷开关1左∧-电灯1∨ 双掷开关1右∧-电灯2∨ 变阻器1左∨-电灯2∧ | 双掷开关1=1"},  // ж
    {u'\u0437',
     "双掷开关1右∨-电源1∧ 电源1∧-电灯3∧ 电源1∨-电灯1∧ 电灯1∧-双掷开关1左∧ 电灯1∨-变阻器1左∧ 双掷开关1右∧-电灯2∨ 变阻器1右∧-电灯2∧ 变阻器1右∨-电灯3∨ | 双掷开关1=3"},  // з
    {u'\u0438',
     "双掷开关1左∧-变阻器1右∨ 变阻器1右∨-电源1∨ 电源1∧-电灯3∧ 变阻器1左∧-电灯1∨ 双掷开关1右∨-电灯2∨ 电灯3∨-电灯1∧ 电灯1∧-电灯2∧ 变阻器1左∨-电灯4∨ 电灯4∧-双掷开关1左∨"},  // и
    {u'\u0439',
     "电灯1∧-变阻器2右∨ 变阻器2右∨-电源1∨ 电灯4∧-电源1∧ 电灯1∨-变阻器1左∧ 变阻器2左∨-电灯2∧ 变阻器1右∧-电灯2∨ 变阻器2左∧-电灯3∨ 电灯4∨-变阻器1右∨ 变阻器1右∨-电灯3∧"},  // й
    {u'\u043a',
     "电灯1∨-电源1∧ 电源1∧-电灯4∧ 电灯3∨-变阻器1右∧ 双掷开关1左∧-电灯2∨ 电灯2∨-电源1∨ 变阻器1左∧-电灯1∧ 变阻器1右∨-电灯2∧ 双掷开关1右∧-电灯3∧ 电灯4∨-双掷开关1右∨"},  // к
    {u'\u043a',
     "电灯1∨-电源1∧ 电源1∧-电灯4∧ 电灯3∨-变阻器1右∧ 双掷开关1右∨-电灯2∨ 电灯2∨-电源1∨ 变阻器1右∨-电灯1∧ 变阻器1左∧-电灯2∧ 双掷开关1右∧-电灯3∧ 电灯4∨-双掷开关1左∧ | 双掷开关1=1"},  // к
    {u'\u043b',
     "电灯3∨-电源1∧ 电灯7∨-电源1∨ 电灯1∧-双掷开关1左∧ 电灯2∧-变阻器1左∧ 电灯2∨-电灯3∧ 电灯3∧-电灯1∨ 双掷开关1右∧-电灯4∧ 电灯4∨-变阻器1右∧ 双掷开关1右∨-电灯5∨ 电灯6∧-变阻器1右∨ 电灯6∨-电灯7∧ 电灯7∧-电灯5∧ | 双掷开关1=2"},  // л
    {u'\u043c',
     "电源1∨-双掷开关1右∧ 双掷开关1右∧-变阻器1左∧ 双掷开关1左∧-变阻器1右∨ 变阻器1右∨-电源1∧ 双掷开关1右∨-变阻器1右∧ | 双掷开关1=3"},  // м
    {u'\u043d',
     "变阻器1左∨-电源1∨ 电源1∨-电灯1∧ 电源1∧-双掷开关1右∨ 双掷开关1右∨-变阻器1右∨ 电灯1∨-双掷开关1左∧ 变阻器1左∧-双掷开关1右∧ | 双掷开关1=2"},  // н
    {u'\u043e',
     "变阻器1左∧-电源1∧ 电源1∧-双掷开关1右∧ 双掷开关1左∧-电源1∨ 电源1∨-电灯1∨ 变阻器1右∧-双掷开关1右∨ 变阻器1右∨-电灯1∧"},  // о
    {u'\u0440',
     "双掷开关1右∨-双掷开关2左∨ 电灯1∨-双掷开关2左∧ 双掷开关2左∧-电源1∨ 双掷开关2右∨-双掷开关1右∧ 双掷开关1右∧-电源1∧ 电灯1∧-双掷开关1左∧ | 双掷开关2=2"},  // р
    {u'\u0441',
     "变阻器2右∧-电灯2∨ 电灯2∨-电源1∧ 电源1∨-电灯1∨ 电灯1∨-变阻器2右∨ 电灯1∧-变阻器1左∧ 变阻器1左∨-变阻器2左∧ 电灯2∧-变阻器1右∨"},  // с
    {u'\u0443',
     "双掷开关2右∧-电压表1∨ 电压表1∨-电源1∧ 双掷开关1右∨-变阻器1右∨ 变阻器1右∨-电源1∨ 电源1∨-变阻器1左∧ 双掷开关2右∨-变阻器1左∨ 双掷开关1左∧-电压表1∧ 双掷开关2左∧-双掷开关1左∨ | 双掷开关2=2"},  // у
    {u'\u0445',
     "双掷开关2右∨-双掷开关1左∨ 电源1∧-电灯1∨ 电灯1∨-电灯2∨ 双掷开关2右∧-电源1∨ 电源1∨-双掷开关1左∧ 电灯1∧-双掷开关1右∨ 电灯2∧-双掷开关2左∧ | 双掷开关1=2 双掷开关2=2"},  // х
    {u'\u0448',
     "电灯4∨-电源1∧ 电灯1∨-双掷开关1右∧ 双掷开关1右∧-电源1∨ 电灯1∧-变阻器1左∧ 双掷开关1左∧-变阻器1右∧ 变阻器1右∨-电灯2∨ 电灯3∧-双掷开关1右∨ 电灯4∧-电灯2∧ 电灯2∧-电灯3∨ | 双掷开关1=3"},  // ш
    {u'\u044c',
     "电源1∨-双掷开关1右∨ 双掷开关1右∨-双掷开关2右∧ 双掷开关2左∧-电源1∧ 电源1∧-双掷开关1左∧ 双掷开关1右∧-电灯1∧ 电灯1∨-双掷开关2右∨ | 双掷开关1=2 双掷开关2=3"},  // ь
    {u'\u044d',
     "电灯1∨-电源1∧ 电源1∧-双掷开关2左∨ 双掷开关1右∨-双掷开关2右∨ 双掷开关2右∨-电源1∨ 双掷开关1左∧-电灯1∧ 电灯2∧-双掷开关1右∧ 双掷开关2左∧-电灯2∨ | 双掷开关1=3 双掷开关2=2"},  // э
    {u'\u044e',
     "电灯1∧-双掷开关2右∨ 双掷开关2右∨-电源1∨ 双掷开关2左∨-双掷开关1右∨ 双掷开关1右∨-电源1∧ 电灯1∨-双掷开关1左∧ 电灯2∨-双掷开关1左∨ 双掷开关2左∧-电灯2∧ | 双掷开关1=2"},  // ю
    {u'\u3105',
     "双掷开关1左∨-电源1∨ 电源1∨-变阻器1右∨ 变阻器1左∧-电源1∧ 电源1∧-电灯2∧ 电灯1∨-变阻器1右∧ 电灯1∧-双掷开关1左∧ 双掷开关1右∨-电灯2∨ | 双掷开关1=3"},  // ㄅ
    {u'\u3109',
     "电源1∨-变阻器1左∧ 变阻器1左∧-电灯3∨ 变阻器1左∨-电源1∧ 电源1∧-电灯1∨ 双掷开关1左∧-电灯1∧ 电灯2∧-双掷开关1左∨ 变阻器1右∨-电灯2∨ 电灯3∧-双掷开关1右∨ | 双掷开关1=1"},  // ㄉ
    {u'\u02cb',
     "电灯3∧-电源1∨ 电源1∨-变阻器1右∨ 变阻器2左∨-电灯1∨ 电灯1∨-电源1∧ 变阻器1左∨-电灯2∧ 变阻器1左∧-电灯1∧ 电灯2∨-变阻器2左∧ 变阻器2右∨-电灯3∨"},  // ˋ
    {u'\u02ca',
     "开关1∨-双掷开关1右∨ 二极管1∨-电源1∨ 电源1∨-双掷开关2右∧ 二极管1∧-双掷开关1左∧ 双掷开关2左∧-双掷开关2右∨ 双掷开关2右∨-双掷开关3左∧ 电源1∧-双掷开关1左∨ 双掷开关1左∨-双掷开关3右∨ 开关1∧-双掷开关3左∨ | 双掷开关1=1 双掷开关3=3"},  // ˊ
    {u'\u043f',
     "变阻器1左∧-电源1∨ 电源1∨-电灯1∨ 变阻器1右∨-电源1∧ 电源1∧-双掷开关1右∨ 双掷开关1左∧-变阻器1左∨ 双掷开关1右∧-电灯1∧"},  // п
    {
        u'\u0442',
        "电源1∨-电灯3∨ 双掷开关1右∨-变阻器1左∧ 变阻器1左∧-电源1∧ 双掷开关1左∧-变阻器1左∨ 电灯1∨-双掷开关1左∨ 电灯2∧-变阻器1右∨ 电灯1∧-电灯3∧ 电灯3∧-电灯2∨ | 双掷开关1=2"},  // т
    {u'\u0444',
     "电灯2∨-电源1∧ 电灯3∨-双掷开关2右∨ 双掷开关2右∨-电源1∨ 电灯1∨-双掷开关2左∧ 电灯1∧-电灯2∧ 电灯2∧-双掷开关1左∧ 双掷开关1右∧-电灯3∧ 双掷开关2左∨-双掷开关1右∨ | 双掷开关1=1 双掷开关2=2"},  // ф
    {u'\u0446',
     "电源1∧-变阻器1左∧ 变阻器1左∧-电灯1∧ 电源1∨-电灯2∨ 电灯2∨-变阻器1右∨ 双掷开关1左∧-变阻器1右∧ 电灯1∨-双掷开关1左∨ 双掷开关1右∨-电灯2∧ | 双掷开关1=3"},  // ц
    {u'\u0447',
     "电源1∧-电灯2∧ 电灯2∧-电灯3∧ 双掷开关1左∨-双掷开关2右∨ 电源1∨-电灯1∧ 电灯1∧-双掷开关2左∧ 双掷开关1左∧-电灯1∨ 双掷开关1右∨-电灯2∨ 双掷开关2右∧-电灯3∨ | 双掷开关1=1 双掷开关2=2"},  // ч
    {u'\u0449',
     "双掷开关2右∨-电灯4∨ 电灯4∨-电源1∨ 电灯3∧-电源1∧ 双掷开关1左∧-双掷开关2左∨ 双掷开关1右∧-电灯1∨ 双掷开关2左∧-电灯2∧ 电灯1∧-电灯3∨ 电灯3∨-电灯2∨ 双掷开关1右∨-电灯4∧ | 双掷开关2=2"},  // щ
    {u'\u044a',
     "电源1∧-电灯4∨ 变阻器1左∧-电源1∨ 电源1∨-电灯1∧ 双掷开关1左∧-变阻器1右∧ 双掷开关1右∧-电灯1∨ 双掷开关1右∨-电灯2∧ 变阻器1右∨-电灯3∨ 电灯2∨-电灯3∧ 电灯3∧-电灯4∧ | 双掷开关1=1"},  // ъ
    {u'\u044b',
     "电灯3∧-变阻器2右∧ 变阻器2右∧-变阻器1右∨ 电灯4∧-电灯2∧ 电灯2∧-电源1∧ 电灯5∧-电灯1∨ 电灯1∨-电源1∨ 变阻器2左∧-电灯3∨ 电灯3∨-电灯4∨ 变阻器1左∧-电灯1∧ 变阻器1右∧-电灯2∨ 电灯5∨-变阻器2右∨"},  // ы
    {u'\u044f',
     "双掷开关2左∧-电灯1∧ 电灯1∧-电源1∨ 双掷开关1左∧-双掷开关2右∨ 双掷开关2右∨-电源1∧ 电灯1∨-双掷开关1右∧ 电灯2∧-双掷开关1右∨ 电灯2∨-双掷开关2左∨ | 双掷开关1=2 双掷开关2=1"},  // я
    {u'\u02c7',
     "电源1∧-电灯3∧ 双掷开关1左∧-变阻器1左∧ 变阻器1左∧-电源1∨ 变阻器1右∧-电灯1∧ 双掷开关1右∨-电灯2∧ 电灯2∨-电灯3∨ 电灯3∨-电灯1∨ 电灯4∨-变阻器1右∨ 电灯4∧-双掷开关1右∧ | 双掷开关1=3"},  // ˇ
    {u'\u3113',
     "电灯3∧-电源1∨ 电源1∨-变阻器1左∧ 电灯2∨-电源1∧ 电源1∧-双掷开关1左∧ 双掷开关1右∨-电灯1∨ 变阻器1右∧-电灯1∧ 电灯2∧-变阻器1右∨ 双掷开关1右∧-电灯3∨"},  // ㄓ
    {u'\u02d9',
     "电源1∨-变阻器2右∨ 变阻器2右∨-电灯3∨ 电灯2∨-变阻器2左∧ 变阻器2左∧-电源1∧ 变阻器1左∧-电灯1∨ 电灯1∧-变阻器2右∧ 变阻器1左∨-电灯2∧ 变阻器1右∨-电灯3∧"},  // ˙
    {u'\u311a',
     "电灯3∨-双掷开关2右∨ 双掷开关2右∨-电源1∧ 电灯1∧-电源1∨ 电源1∨-电灯4∨ 电灯2∧-双掷开关2左∧ 双掷开关1左∧-电灯1∨ 电灯2∨-双掷开关1左∨ 双掷开关1右∨-电灯3∧ 电灯4∧-双掷开关2左∨ | 双掷开关1=1"},  // ㄚ
    {u'\u311e',
     "双掷开关2右∧-双掷开关4右∨ 双掷开关4右∨-双掷开关2左∧ 电灯2∧-双掷开关3左∧ 双掷开关3左∧-电源1∨ 电源1∨-双掷开关3右∨ 电灯1∨-电源1∧ 电源1∧-双掷开关4右∧ 电灯1∧-双掷开关1左∧ 双掷开关2右∨-双掷开关1右∧ 电灯2∨-双掷开关1右∨ 双掷开关3左∨-双掷开关4左∧ | 双掷开关1=1"},  // ㄞ
    {u'\u3122',
     "电源1∨-变阻器1左∧ 变阻器1左∧-电灯5∧ 电灯4∨-电源1∧ 电灯1∨-变阻器1左∨ 双掷开关1左∧-电灯1∧ 电灯2∨-双掷开关1右∧ 变阻器1右∨-电灯3∧ 电灯4∧-电灯3∨ 电灯3∨-电灯2∧ 电灯5∨-双掷开关1右∨ | 双掷开关1=3"},  // ㄢ
    {u'\u3126',
     "变阻器2左∧-电灯1∨ 电源1∨-变阻器1左∧ 变阻器1左∧-电灯3∧ 电灯4∨-电灯2∨ 电灯2∨-电源1∧ 电灯1∧-变阻器1右∧ 变阻器1右∨-电灯2∧ 变阻器2左∨-电灯3∨ 电灯4∧-变阻器2右∨"},  // ㄦ
    {u'\u3106',
     "电灯6∨-电灯1∨ 电灯1∨-双掷开关1右∧ 电源1∧-电灯5∨ 电灯5∨-电灯2∨ 电灯3∨-电源1∨ 电源1∨-电灯4∨ 双掷开关1左∧-电灯1∧ 电灯1∧-电灯2∧ 电灯3∧-双掷开关1右∨ 双掷开关2左∧-电灯4∧ 电灯5∧-双掷开关2右∧ 电灯6∧-双掷开关2右∨"},  // ㄆ
    {u'\u310a',
     "变阻器1右∨-双掷开关1右∧ 双掷开关1右∧-电源1∧ 变阻器1左∨-电源1∨ 电源1∨-双掷开关1左∧ 变阻器1左∧-双掷开关1右∨ | 双掷开关1=1"},  // ㄊ
    {u'\u310d',
     "电源1∨-双掷开关2左∧ 双掷开关2左∧-双掷开关1左∨ 双掷开关2左∨-电灯1∨ 电灯1∨-电源1∧ 电灯1∧-双掷开关1左∧ 双掷开关1右∨-双掷开关2右∨ | 双掷开关1=2 双掷开关2=3"},  // ㄍ
    {u'\u3110',
     "电源1∧-双掷开关1右∨ 双掷开关1右∨-电灯1∨ 双掷开关1右∧-电源1∨ 电源1∨-变阻器1左∧ 变阻器1左∨-电灯1∧ 变阻器1右∨-双掷开关1左∧"},  // ㄐ
    {u'\u3114',
     "电源1∧-电灯1∨ 电灯1∨-变阻器2右∧ 电源1∨-电灯2∧ 电灯2∧-变阻器2左∧ 变阻器1左∧-电灯1∧ 电灯2∨-变阻器1右∧ 变阻器2右∨-变阻器1右∨"},  // ㄔ
    {u'\u3127',
     "电源1∨-电灯2∧ 电源1∧-电灯3∨ 电灯3∨-双掷开关2右∧ 双掷开关2右∨-双掷开关1左∧ 电灯1∧-双掷开关2左∧ 电灯1∨-电灯2∨ 电灯2∨-双掷开关1左∨ 电灯3∧-双掷开关1右∨ | 双掷开关2=1"},  // ㄧ
    {u'\u3107',
     "电灯4∧-变阻器2左∨ 变阻器2左∨-电源1∨ 电灯3∨-电源1∧ 变阻器2左∧-变阻器1左∧ 电灯1∧-变阻器1左∨ 电灯2∧-变阻器2右∨ 电灯1∨-电灯3∧ 电灯3∧-电灯2∨ 变阻器1右∨-电灯4∨"},  // ㄇ
    {u'\u3115',
     "电源1∨-双掷开关2右∧ 双掷开关2右∧-电灯1∨ 电源1∧-双掷开关1右∧ 双掷开关1右∧-双掷开关2右∨ 双掷开关1左∧-电灯1∧ 电灯2∨-双掷开关1右∨ 双掷开关2左∧-电灯2∧ | 双掷开关2=2"},  // ㄕ
    {u'\u3118',
     "电源1∧-双掷开关1左∧ 双掷开关1左∧-双掷开关2左∨ 电灯1∧-电源1∨ 电源1∨-双掷开关2右∨ 双掷开关1左∨-电灯1∨ 双掷开关2左∧-电灯2∨ 双掷开关1右∨-电灯2∧ | 双掷开关1=3 双掷开关2=2"},  // ㄘ
    {u'\u3128',
     "变阻器2右∨-电灯2∨ 电灯2∨-电源1∨ 电灯1∨-电源1∧ 电源1∧-变阻器2右∧ 电灯1∧-变阻器1左∧ 电灯2∧-变阻器1右∧ 电灯3∧-变阻器1右∨ 变阻器2左∧-电灯3∨"},  // ㄨ
    {u'\u3120',
     "电源1∧-双掷开关1左∧ 双掷开关1左∧-变阻器1左∨ 双掷开关1右∨-双掷开关1右∧ 双掷开关1右∧-双掷开关3右∨ 双掷开关2左∧-双掷开关2右∨ 双掷开关2右∨-变阻器1右∨ 双掷开关2左∨-电源1∨ 电源1∨-双掷开关3右∧ 双掷开关3左∧-电灯1∧ 变阻器1左∧-电灯1∨ | 双掷开关1=3 双掷开关2=2 双掷开关3=1"},  // ㄠ
    {u'\u310c',
     "变阻器2左∨-电源1∨ 电源1∨-电灯1∧ 电源1∧-电灯4∧ 电灯1∨-变阻器1左∧ 电灯2∧-变阻器1右∧ 电灯3∨-变阻器2左∧ 电灯3∧-电灯4∨ 电灯4∨-电灯2∨ 电灯5∧-变阻器1右∨ 电灯5∨-变阻器2右∨"},  // ㄌ
    {u'\u3117',
     "电源1∨-电灯3∧ 电源1∧-变阻器1右∨ 变阻器1右∨-双掷开关1右∧ 电灯1∧-双掷开关1左∧ 电灯2∨-变阻器1右∧ 电灯1∨-电灯3∨ 电灯3∨-电灯2∧ 双掷开关1右∨-变阻器1左∧ | 双掷开关1=3"},  // ㄗ
    {u'\u311b',
     "电灯1∨-变阻器2右∨ 变阻器2右∨-电源1∨ 电灯3∧-电源1∧ 变阻器1左∧-变阻器2左∧ 电灯1∧-变阻器1右∧ 电灯2∨-变阻器2右∧ 电灯2∧-电灯3∨ 电灯3∨-变阻器1右∨"},  // ㄛ
    {u'\u3123',
     "双掷开关1左∧-双掷开关2左∧ 电灯3∨-双掷开关1左∨ 电源1∧-电灯1∧ 电灯1∧-双掷开关1右∨ 电灯2∨-电源1∨ 电源1∨-电灯3∧ 电灯1∨-双掷开关2右∧ 电灯2∧-双掷开关2右∨ | 双掷开关1=1"},  // ㄣ
    {u'\u310b',
     "电源1∨-电灯5∧ 电灯5∧-电灯2∧ 电灯1∧-电灯3∨ 电灯3∨-电源1∧ 变阻器1左∧-双掷开关1右∨ 电灯5∨-变阻器1右∨ 变阻器1右∨-电灯4∨ 电灯1∨-双掷开关1左∧ 电灯2∨-双掷开关1左∨ 变阻器1左∨-电灯4∧ 电灯4∧-电灯3∧ | 双掷开关1=3"},  // ㄋ
    {u'\u311c',
     "双掷开关1右∧-电源1∧ 电源1∧-双掷开关2左∧ 电灯2∧-电灯1∧ 电灯1∧-电源1∨ 电灯3∨-双掷开关1左∧ 双掷开关1右∨-电灯1∨ 电灯2∨-双掷开关2左∨ 电灯3∧-双掷开关2右∨ | 双掷开关1=2 双掷开关2=2"},  // ㄜ
    {u'\u3124',
     "电源1∨-变阻器1左∧ 变阻器1左∧-电灯3∧ 电灯2∧-双掷开关1左∧ 电源1∧-电灯1∧ 电灯1∧-双掷开关1右∨ 变阻器1右∧-电灯1∨ 变阻器1右∨-电灯2∨ 电灯3∨-双掷开关1右∧ | 双掷开关1=3"},  // ㄤ
    {u'\u3108',
     "电灯3∨-电源1∨ 电源1∧-电灯4∨ 电灯4∨-变阻器1左∧ 双掷开关1左∧-电灯1∨ 变阻器1右∧-电灯2∨ 电灯2∧-电灯3∧ 电灯3∧-电灯1∧ 电灯4∧-双掷开关1右∧ 电灯5∧-双掷开关1右∨ 变阻器1右∨-电灯5∨ | 双掷开关1=1"},  // ㄈ
    {u'\u310f',
     "电灯2∨-电源1∧ 电源1∧-电灯4∧ 电灯1∨-电源1∨ 电源1∨-电灯3∨ 电灯5∨-双掷开关1左∧ 双掷开关1左∨-电灯1∧ 电灯2∧-双掷开关1右∨ 电灯3∧-双掷开关2左∧ 双掷开关2右∧-电灯4∨ 电灯6∧-双掷开关2右∨ 双掷开关2右∨-电灯5∧ | 双掷开关1=2 双掷开关2=1"},  // ㄏ
    {u'\u3111',
     "双掷开关1左∧-变阻器1左∨ 变阻器1左∨-电源1∧ 双掷开关1左∨-电源1∨ 电源1∨-变阻器1左∧ 电灯1∨-双掷开关1右∨ 电灯1∧-变阻器1右∨ | 双掷开关1=1"},  // ㄑ
    {u'\u3112',
     "电灯1∧-电源1∧ 电源1∧-双掷开关1右∧ 变阻器1左∧-双掷开关1右∨ 双掷开关1右∨-电源1∨ 变阻器1右∧-电灯1∨ 变阻器1右∨-双掷开关1左∧ | 双掷开关1=3"},  // ㄒ
    {u'\u3116',
     "电源1∨-电灯1∨ 电灯1∨-双掷开关1右∨ 双掷开关1右∧-变阻器1左∨ 变阻器1左∨-电源1∧ 电灯1∧-变阻器1左∧ 双掷开关1左∧-变阻器1右∨ | 双掷开关1=2"},  // ㄖ
    {u'\u3119',
     "变阻器2右∧-电源1∧ 电源1∧-电灯2∨ 电源1∨-电灯1∧ 电灯1∧-变阻器2右∨ 电灯1∨-变阻器1左∧ 电灯2∧-变阻器1右∧ 变阻器1右∨-变阻器2左∧"},  // ㄙ
    {u'\u3129', "电灯1∧-电源1∨ 电源1∨-双掷开关2左∧ 双掷开关2左∧-双掷开关2右∨ 双掷开关1右∧-电灯1∨ 双掷开关3右∨-双掷开关1右∨ 双掷开关2右∧-双掷开关3左∨ 双掷开关1左∧-电源1∧ 电源1∧-双掷开关3左∧ | 双掷开关1=2 双掷开关3=2"},  // ㄩ
    {u'\u311d',
     "双掷开关1右∨-变阻器1左∧ 变阻器1右∨-电源1∧ 电源1∧-电灯2∧ 电源1∨-电灯1∨ 电灯1∨-双掷开关1左∨ 电灯1∧-变阻器1右∧ 双掷开关1左∧-电灯2∨"},  // ㄝ
    {u'\u3121',
     "二极管1∧-双掷开关1左∧ 电源1∨-双掷开关2左∨ 双掷开关2左∨-双掷开关1右∧ 电压表1∨-双掷开关2左∧ 电源1∧-二极管1∨ 二极管1∨-电压表1∧ 双掷开关1右∨-双掷开关2右∨"},  // ㄡ
    {u'\u03c9',
     "双掷开关2右∨-双掷开关1左∧ 双掷开关1左∧-电源1∨ 双掷开关1左∨-电源1∧ 电源1∧-双掷开关2右∧ 双掷开关1右∨-电灯1∧ 双掷开关2左∧-电灯1∨ | 双掷开关1=3"},  // ω
    {u'\u250c',
     "变阻器1左∧-电源1∧ 电源1∧-电灯1∧ 变阻器1左∨-电源1∨ 电源1∨-双掷开关1右∧ 电灯1∨-双掷开关1左∧ 电灯2∨-变阻器1右∨ 电灯2∧-双掷开关1右∨ | 双掷开关1=2"},  // ┌
    {u'\u250e',
     "变阻器1左∨-双掷开关1右∧ 双掷开关1右∧-电源1∨ 电源1∧-电灯4∧ 变阻器1左∧-电灯1∨ 双掷开关1左∧-电灯1∧ 变阻器1右∨-电灯2∧ 电灯3∨-双掷开关1右∨ 电灯4∨-电灯2∨ 电灯2∨-电灯3∧ | 双掷开关1=3"},  // ┎
    {u'\u03c6',
     "双掷开关2右∧-电源1∨ 电源1∨-电灯4∨ 电灯3∧-电源1∧ 双掷开关1左∧-电灯1∨ 电灯2∧-双掷开关2左∧ 电灯1∧-电灯2∨ 电灯2∨-电灯3∨ 双掷开关1右∧-电灯4∧ 双掷开关1右∨-双掷开关2右∨ | 双掷开关1=2 双掷开关2=3"},  // φ
    {u'\u2514',
     "变阻器1右∨-电源1∧ 电源1∧-变阻器2左∧ 变阻器2左∨-电源1∨ 电源1∨-电灯2∧ 变阻器2右∨-电灯1∨ 电灯1∧-变阻器1左∧ 电灯2∨-变阻器1右∧"},  // └
    {u'\u2515',
     "电源1∨-双掷开关2右∨ 双掷开关2右∨-电灯3∧ 双掷开关2左∨-电灯2∨ 电灯2∨-电源1∧ 双掷开关1左∧-电灯1∨ 双掷开关2左∧-电灯1∧ 电灯2∧-双掷开关1左∨ 电灯3∨-双掷开关1右∨ | 双掷开关1=2 双掷开关2=3"},  // ┕
    {u'\u2516',
     "电灯1∨-双掷开关2右∨ 电灯1∧-双掷开关1左∧ 双掷开关1左∧-电源1∧ 双掷开关2左∧-电灯3∧ 电灯2∨-电源1∨ 电源1∨-双掷开关2左∨ 电灯2∧-双掷开关1左∨ 电灯3∨-双掷开关1右∨ | 双掷开关2=3"},  // ┖
    {u'\u250f',
     "电灯1∧-双掷开关2右∨ 双掷开关2右∧-电灯2∧ 双掷开关1左∨-电灯2∨ 电灯2∨-电源1∨ 电源1∧-电灯4∨ 电灯4∨-电灯3∧ 电灯1∨-双掷开关1左∧ 双掷开关1右∨-电灯3∨ 电灯4∧-双掷开关2左∧ | 双掷开关1=2"},  // ┏
    {u'\u3125',
     "电源1∨-电灯2∧ 电灯2∧-双掷开关1右∨ 电灯3∨-电源1∧ 电源1∧-电灯1∧ 双掷开关1左∧-变阻器1左∧ 变阻器1右∧-电灯1∨ 变阻器1右∨-电灯2∨ 双掷开关1右∧-电灯3∧ | 双掷开关1=1"},  // ㄥ
    {u'\u03c8',
     "变阻器2右∨-变阻器1右∨ 电源1∧-电灯4∨ 电灯4∨-电灯2∨ 电灯5∧-电灯1∨ 电灯1∨-电灯5∨ 电灯5∨-电灯3∨ 电灯3∨-电源1∨ 变阻器1左∧-电灯1∧ 电灯2∧-变阻器1右∧ 变阻器2左∧-电灯3∧ 电灯4∧-变阻器2右∧"},  // ψ
    {u'\u250d',
     "变阻器2右∨-电源1∨ 电源1∨-变阻器1左∧ 电源1∧-电灯3∨ 变阻器1右∧-电灯1∧ 变阻器2左∨-电灯2∧ 电灯1∨-电灯3∧ 电灯3∧-电灯2∨ 变阻器1右∨-电灯4∨ 变阻器2左∧-电灯4∧"},  // ┍
    {u'\u2517',
     "电灯3∨-双掷开关1右∨ 双掷开关1右∨-电源1∧ 电灯2∧-电灯4∨ 电灯4∨-电源1∨ 双掷开关1左∧-电灯1∨ 变阻器1左∧-电灯1∧ 电灯2∨-变阻器1左∨ 电灯3∧-变阻器1右∨ 电灯4∧-双掷开关1右∧ | 双掷开关1=1"},  // ┗
    {u'\u2518',
     "双掷开关1右∨-电灯6∨ 电灯4∨-电灯1∨ 电灯1∨-电源1∨ 电源1∨-电灯3∧ 电源1∧-电灯5∧ 电灯5∧-电灯2∧ 电灯1∧-双掷开关1左∧ 电灯2∨-双掷开关1右∧ 电灯3∨-电灯4∧ 电灯4∧-变阻器1左∧ 电灯5∨-变阻器1左∨ 变阻器1右∨-电灯6∧ | 双掷开关1=1"},  // ┘
    {u'\u2510',
     "变阻器1右∨-双掷开关1左∧ 双掷开关1左∧-电灯1∧ 电源1∧-变阻器1右∧ 电源1∨-双掷开关1右∧ 变阻器1左∧-电灯1∨ 电灯1∨-双掷开关1右∨"},  // ┐
    {u'\u2519',
     "变阻器1左∧-电灯2∨ 电灯2∨-变阻器2右∨ 变阻器2左∨-电源1∧ 变阻器1右∧-电源1∨ 电灯1∧-变阻器1右∨ 变阻器2左∧-电灯1∨ 电灯1∨-电灯2∧"},  // ┙
    {u'\u2511',
     "电源1∧-变阻器1左∨ 电灯1∨-变阻器1左∧ 变阻器1左∧-电灯3∧ 电源1∨-双掷开关1右∧ 双掷开关1左∧-电灯1∧ 双掷开关1右∨-电灯2∧ 电灯2∨-电灯3∨ 电灯3∨-变阻器1右∨ | 双掷开关1=1"},  // ┑
    {u'\u251b',
     "电灯4∨-电灯3∧ 电灯3∧-变阻器1右∨ 变阻器1左∨-电源1∨ 双掷开关1左∨-电源1∧ 电灯1∨-双掷开关1左∧ 电灯2∧-变阻器1左∧ 电灯1∧-电灯2∨ 电灯2∨-电灯3∨ 双掷开关1右∨-电灯4∧ | 双掷开关1=2"},  // ┛
    {u'\u2513',
     "电灯3∨-电灯6∧ 电源1∧-变阻器1右∧ 双掷开关1右∧-电源1∨ 变阻器1左∧-电灯1∧ 双掷开关1左∧-电灯2∧ 电灯1∨-电灯3∧ 电灯3∧-电灯2∨ 变阻器1右∨-电灯4∧ 双掷开关1右∨-电灯5∨ 电灯6∨-电灯4∨ 电灯4∨-电灯5∧ | 双掷开关1=3"},  // ┓
    {u'\u2524',
     "电源1∧-变阻器1左∨ 双掷开关1右∨-电源1∨ 变阻器1左∧-电灯1∨ 电灯1∨-双掷开关1左∨ 双掷开关1左∧-变阻器1右∨ 变阻器1右∨-电灯1∧ | 双掷开关1=2"},  // ┤
    {u'\u251c',
     "电源1∧-变阻器2左∨ 变阻器1右∧-变阻器2右∨ 变阻器2右∨-电灯2∨ 变阻器1右∨-电源1∨ 电灯1∨-变阻器2左∧ 电灯2∧-变阻器1左∧ 变阻器1左∧-电灯1∧"},  // ├
    {u'\u2525', "双掷开关1左∧-电灯2∧ 电灯2∧-变阻器1左∧ 变阻器1右∨-电源1∨ 双掷开关1左∨-电源1∧ 电灯1∨-双掷开关1右∨ 变阻器1左∨-电灯1∧ 电灯1∧-电灯2∨ | 双掷开关1=1"},  // ┥
    {u'\u251d',
     "电源1∨-双掷开关2左∧ 电源1∧-双掷开关1左∨ 双掷开关2右∧-电灯1∨ 电灯1∨-双掷开关1左∧ 双掷开关1右∨-电灯2∨ 电灯2∨-电灯1∧ 双掷开关2右∨-电灯2∧ | 双掷开关1=3 双掷开关2=3"},  // ┝
    {u'\u2526',
     "变阻器1左∧-电灯2∨ 电灯2∨-双掷开关1左∧ 电源1∨-变阻器1右∧ 电源1∧-双掷开关1右∨ 电灯1∨-双掷开关1右∧ 电灯2∧-电灯1∧ 电灯1∧-变阻器1右∨ | 双掷开关1=2"},  // ┦
    {u'\u251e',
     "电源1∧-双掷开关2右∨ 电源1∨-双掷开关1左∨ 电灯3∧-电灯2∨ 电灯2∨-双掷开关2左∧ 双掷开关1左∧-电灯1∨ 双掷开关2右∧-电灯2∧ 电灯2∧-电灯1∧ 双掷开关1右∨-电灯3∨ | 双掷开关1=2 双掷开关2=1"},  // ┞
    {u'\u2527',
     "电源1∧-双掷开关1右∨ 电灯3∨-变阻器1左∧ 变阻器1左∧-双掷开关1右∧ 变阻器1左∨-电源1∨ 变阻器1右∨-电灯1∧ 电灯2∧-双掷开关1左∧ 电灯3∧-电灯1∨ 电灯1∨-电灯2∨ | 双掷开关1=2"},  // ┧
    {u'\u251f',
     "电源1∧-双掷开关1左∧ 电灯3∨-电灯1∨ 电灯1∨-双掷开关1右∨ 变阻器1右∧-电源1∨ 变阻器1左∧-电灯1∧ 双掷开关1左∨-电灯2∨ 电灯3∧-电灯2∧ 电灯2∧-变阻器1右∨"},  // ┟
    {u'\u2528',
     "电源1∧-双掷开关1右∧ 变阻器1左∧-电源1∨ 变阻器1右∧-电灯3∨ 电灯3∨-电灯2∨ 变阻器1右∨-电灯1∨ 双掷开关1左∧-电灯1∧ 电灯1∧-电灯2∧ 双掷开关1右∨-电灯3∧ | 双掷开关1=1"},  // ┨
    {u'\u2520',
     "双掷开关1右∨-电源1∧ 双掷开关2左∨-电源1∨ 电灯3∧-双掷开关1左∧ 双掷开关1左∧-双掷开关2左∧ 双掷开关1左∨-电灯1∨ 电灯2∨-双掷开关2右∨ 电灯1∧-电灯2∧ 电灯2∧-电灯3∨"},  // ┠
    {u'\u2529',
     "电灯3∧-双掷开关1右∨ 双掷开关1右∨-电灯2∧ 电源1∨-变阻器1右∨ 电源1∧-双掷开关1右∧ 变阻器1左∧-电灯1∧ 电灯1∨-双掷开关1左∧ 双掷开关1左∧-电灯2∨ 电灯3∨-变阻器1右∧ | 双掷开关1=1"},  // ┩
    {u'\u2521',
     "变阻器1左∨-电灯4∨ 电灯4∨-电灯3∨ 双掷开关1左∨-电源1∨ 变阻器1右∨-电源1∧ 电灯1∨-双掷开关1左∧ 电灯2∧-变阻器1左∧ 电灯3∧-电灯1∧ 电灯1∧-电灯2∨ 电灯4∧-双掷开关1右∨ | 双掷开关1=2"},  // ┡
    {u'\u252a',
     "电源1∧-变阻器1右∧ 变阻器2右∨-电源1∨ 电灯4∧-变阻器2左∧ 变阻器2左∧-电灯1∨ 变阻器1左∧-电灯1∧ 变阻器1右∨-电灯2∧ 电灯3∧-变阻器2右∧ 电灯4∨-电灯2∨ 电灯2∨-电灯3∨"},  // ┪
    {u'\u2522',
     "电灯4∧-变阻器2左∧ 变阻器2左∧-电灯3∨ 变阻器2左∨-电源1∨ 电源1∧-变阻器1右∨ 变阻器1左∧-电灯1∧ 变阻器2右∨-电灯2∧ 电灯2∨-电灯3∧ 电灯3∧-电灯1∨ 电灯4∨-变阻器1右∧"},  // ┢
    {u'\u252b',
     "电灯3∧-双掷开关1右∨ 双掷开关1右∨-电灯4∧ 双掷开关1右∧-电源1∧ 电源1∨-变阻器1左∧ 变阻器1左∨-电灯1∧ 电灯2∨-双掷开关1左∧ 电灯3∨-电灯1∨ 电灯1∨-电灯2∧ 电灯4∨-变阻器1右∨ | 双掷开关1=2"},  // ┫
    {u'\u2523',
     "电源1∧-变阻器2右∧ 电灯6∨-电灯3∨ 电源1∨-变阻器1右∨ 电灯1∧-变阻器1左∧ 电灯2∨-变阻器2右∨ 电灯3∧-电灯2∧ 电灯2∧-电灯1∨ 变阻器1右∧-电灯4∧ 变阻器2左∧-电灯5∨ 电灯5∧-电灯4∨ 电灯4∨-电灯6∧"},  // ┣
    {u'\u2534',
     "电灯1∧-双掷开关1右∧ 双掷开关1右∧-双掷开关2右∧ 电源1∧-双掷开关2右∨ 双掷开关1右∨-电源1∨ 双掷开关1左∧-双掷开关2左∧ 双掷开关2左∧-电灯1∨ | 双掷开关1=2 双掷开关2=3"},  // ┴
    {u'\u252c',
     "变阻器1左∧-电源1∧ 变阻器2右∨-电源1∨ 变阻器1左∨-电灯2∨ 电灯2∨-变阻器2左∨ 变阻器2左∧-电灯1∧ 电灯2∧-电灯1∨ 电灯1∨-变阻器1右∨"},  // ┬
    {u'\u2535',
     "电源1∧-变阻器1左∧ 双掷开关1左∧-电源1∨ 变阻器1右∨-双掷开关1右∨ 双掷开关1右∨-电灯2∧ 双掷开关1左∨-电灯1∧ 变阻器1右∧-电灯1∨ 电灯1∨-电灯2∨ | 双掷开关1=2"},  // ┵
    {u'\u252d',
     "电灯3∨-双掷开关1左∧ 双掷开关1左∧-电灯1∧ 变阻器1右∨-电源1∧ 电源1∨-双掷开关1右∨ 电灯1∨-变阻器1左∧ 变阻器1右∧-电灯2∨ 双掷开关1右∧-电灯2∧ 电灯2∧-电灯3∧ | 双掷开关1=3"},  // ┭
    {u'\u2536',
     "变阻器1右∨-电源1∨ 电灯3∨-变阻器1左∧ 变阻器1左∧-电灯1∨ 电源1∧-双掷开关1右∨ 双掷开关1左∧-电灯1∧ 变阻器1右∧-电灯2∧ 双掷开关1右∧-电灯3∧ 电灯3∧-电灯2∨ | 双掷开关1=3"},  // ┶
    {u'\u252e',
     "电灯3∨-变阻器1右∧ 变阻器1右∧-双掷开关1左∨ 电源1∧-双掷开关1右∨ 电源1∨-变阻器1左∧ 电灯1∨-变阻器1右∨ 电灯2∧-双掷开关1左∧ 电灯3∧-电灯1∧ 电灯1∧-电灯2∨ | 双掷开关1=1"},  // ┮
    {u'\u2537',
     "电源1∧-双掷开关1左∧ 双掷开关1右∨-电灯3∨ 电灯3∨-变阻器1左∧ 电源1∨-变阻器1右∨ 电灯1∧-双掷开关1左∨ 变阻器1左∨-电灯2∧ 电灯2∨-电灯3∧ 电灯3∧-电灯1∨ | 双掷开关1=1"},  // ┷
    {u'\u252f',
     "电源1∨-变阻器1左∧ 电源1∧-双掷开关1左∧ 电灯3∧-电灯4∨ 电灯4∨-双掷开关1右∨ 电灯1∧-变阻器1左∨ 双掷开关1左∨-电灯2∧ 电灯3∨-电灯2∨ 电灯2∨-电灯1∨ 变阻器1右∨-电灯4∧ | 双掷开关1=1"},  // ┯
    {u'\u2538', "电灯1∨-电灯3∧ 电灯3∧-电灯2∨ 双掷开关1右∨-电源1∧ 双掷开关1左∨-电灯4∧ 电源1∨-双掷开关2右∨ 双掷开关1左∧-电灯1∧ 双掷开关2左∧-电灯2∧ 双掷开关2左∨-电灯4∨ 电灯4∨-电灯3∨ | 双掷开关1=3 双掷开关2=3"},  // ┸
    {u'\u2530',
     "电灯6∧-电灯3∨ 电源1∨-电灯7∧ 变阻器2右∨-电源1∧ 电灯1∨-变阻器1左∧ 变阻器2左∧-电灯2∨ 电灯1∧-电灯3∧ 电灯3∧-电灯2∧ 变阻器1右∧-电灯4∨ 电灯5∨-变阻器2右∧ 电灯6∨-电灯5∧ 电灯5∧-电灯4∧ 变阻器1右∨-电灯7∨"},  // ┰
    {u'\u2539',
     "电源1∧-变阻器2左∧ 变阻器1左∧-电源1∨ 电灯1∧-变阻器2右∨ 变阻器2右∨-变阻器1右∧ 变阻器1右∨-电灯1∨ 电灯1∨-变阻器2左∨"},  // ┹
    {u'\u2531',
     "变阻器2右∨-电灯2∧ 电灯2∧-变阻器1左∨ 电源1∧-变阻器2左∧ 电源1∨-变阻器1右∨ 变阻器1左∧-电灯1∨ 电灯2∨-电灯1∧ 电灯1∧-变阻器2左∨"},  // ┱
    {u'\u253a',
     "电源1∨-变阻器1左∧ 双掷开关1右∨-电源1∧ 变阻器1右∨-电灯1∧ 电灯1∧-电灯2∨ 变阻器1右∧-电灯1∨ 电灯1∨-双掷开关1左∧ 双掷开关1左∨-电灯2∧ | 双掷开关1=3"},  // ┺
    {u'\u2532',
     "双掷开关1右∨-电源1∧ 电灯2∨-电灯3∨ 电灯3∨-双掷开关1右∧ 变阻器1左∧-电源1∨ 变阻器1左∨-电灯1∨ 电灯1∧-双掷开关1左∧ 双掷开关1左∧-电灯2∧ 电灯3∧-变阻器1右∨ | 双掷开关1=2"},  // ┲
    {u'\u253b',
     "电源1∧-双掷开关2左∧ 电灯4∧-电灯2∧ 双掷开关1左∧-电源1∨ 电灯1∨-双掷开关2右∨ 电灯1∧-双掷开关1左∨ 双掷开关1左∨-电灯2∨ 双掷开关1右∨-电灯3∨ 双掷开关2左∨-电灯3∧ 电灯3∧-电灯4∨ | 双掷开关1=1 双掷开关2=3"},  // ┻
    {u'\u2533',
     "变阻器1右∧-电灯3∨ 电灯3∨-双掷开关1左∧ 变阻器1左∧-电源1∧ 电源1∨-双掷开关1右∨ 电灯1∧-双掷开关1左∨ 变阻器1右∨-电灯2∨ 电灯1∨-电灯3∧ 电灯3∧-电灯2∧ | 双掷开关1=2"},  // ┳
    {u'\u2544',
     "电源1∨-双掷开关1左∧ 电源1∧-双掷开关2右∨ 电灯1∨-电灯3∧ 电灯3∧-双掷开关2左∧ 双掷开关1右∧-电灯1∧ 电灯2∧-双掷开关2左∨ 电灯2∨-双掷开关1右∨ 双掷开关1右∨-电灯3∨ | 双掷开关1=3 双掷开关2=2"},  // ╄
    {u'\u253c',
     "变阻器1左∧-电源1∧ 电源1∨-变阻器2左∧ 电灯3∧-变阻器2左∨ 变阻器2左∨-电灯4∨ 变阻器1右∧-电灯1∨ 变阻器2右∨-电灯2∨ 电灯3∨-电灯1∧ 电灯1∧-电灯2∧ 变阻器1右∨-电灯4∧"},  // ┼
    {u'\u2545',
     "电源1∧-变阻器1右∨ 电源1∨-双掷开关1右∨ 电灯4∧-电灯3∧ 电灯3∧-双掷开关1左∧ 变阻器1左∧-电灯1∧ 双掷开关1左∨-电灯2∨ 电灯3∨-电灯2∧ 电灯2∧-电灯1∨ 变阻器1左∨-电灯4∨"},  // ╅
    {u'\u253d',
     "电灯6∧-电灯3∧ 电源1∧-电灯7∨ 双掷开关2右∨-电源1∨ 双掷开关1左∧-电灯1∨ 电灯2∨-双掷开关2左∨ 电灯1∧-电灯2∧ 电灯2∧-电灯3∨ 电灯4∧-双掷开关1右∧ 双掷开关2左∧-电灯5∨ 电灯4∨-电灯5∧ 电灯5∧-电灯6∨ 双掷开关1右∨-电灯7∧ | 双掷开关1=1 双掷开关2=2"},  // ┽
    {u'\u3013',
     "变阻器1右∨-变阻器2左∧ 变阻器2左∧-电源1∧ 电阻1∧-变阻器1左∨ 变阻器1左∨-变阻器2右∨ 变阻器2左∨-变阻器1左∧ 变阻器1左∧-电源1∨"},  // 〓
};
// clang-format on

// The three-terminal codes once more as blocks for a three-terminal part's place, their ports
// the ends of "T": two parts in parallel (≡), one part with parts across two of its ends (the
// junctions), two parts each of whose ends meets an end of the other and a third member (〓).
const CodeCircuit kThreeTerminalBlocks[] = {
    {u'\u2261',
     "T左∧-变阻器1左∧ 变阻器1左∧-变阻器2左∧ T左∨-变阻器1左∨ 变阻器1左∨-变阻器2左∨ T右∨-变阻器1右∨ "
     "变阻器1右∨-变阻器2右∨"},
    {u'\u253f', "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ T左∨-变阻器1左∨ T右∨-变阻器1右∨ 变阻器1右∨-电灯1∨"},
    {u'\u253e', "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯1∨ T右∨-变阻器1右∨"},
    {u'\u2546', "T左∧-变阻器1左∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯1∧ T右∨-变阻器1右∨ 变阻器1右∨-电灯1∨"},
    {u'\u2540',
     "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯1∨ 变阻器1左∨-电灯2∧ "
     "T右∨-变阻器1右∨ 变阻器1右∨-电灯2∨"},
    {u'\u2541',
     "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ 变阻器1左∧-电灯2∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯2∨ "
     "T右∨-变阻器1右∨ 变阻器1右∨-电灯1∨"},
    {u'\u2549',
     "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯2∧ T右∨-变阻器1右∨ "
     "变阻器1右∨-电灯1∨ 变阻器1右∨-电灯2∨"},
    {u'\u2542',
     "T左∧-变阻器1左∧ 变阻器1左∧-电灯1∧ 变阻器1左∧-电灯2∧ T左∨-变阻器1左∨ 变阻器1左∨-电灯2∨ "
     "变阻器1左∨-电灯3∧ T右∨-变阻器1右∨ 变阻器1右∨-电灯1∨ 变阻器1右∨-电灯3∨"},
    {u'\u3013',
     "T左∧-变阻器1左∧ 变阻器1左∧-变阻器2左∨ T左∨-变阻器1左∨ 变阻器1左∨-变阻器2左∧ T右∨-变阻器1右∨ "
     "变阻器1右∨-变阻器2右∨"},
};

// What no circuit can give, by the fold rules, and why: the test fails when one of them is reached
// after all (take it out) and on anything else not reached.
struct Unreached {
    char16_t code;
    const char* what;
    const char* reason;
};

// clang-format off
const Unreached kUnreached[] = {
    {u'\u002a', "inside another code", "the virtual source is what every fold ends in"},
    {u'\u002a', "around another code", "its one member is the real source"},
    {u'\u0040', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u0026', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u2234', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u2235', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u005e', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u007e', "entered by ∨", "it hangs by its ∧ alone"},
    {u'\u0026', "inside another code", "a hanging part only ever becomes a free branch"},
    {u'\u005e', "inside another code", "a hanging part only ever becomes a free branch"},
    {u'\u007e', "inside another code", "a hanging part only ever becomes a free branch"},
    {u'\u2261', "around another code",
     "its members join it before any of them folds: a ≡ takes a ≡'s members, and a junction or pair "
     "forms only when nothing else folds"},
    {u'\u005c', "around another code", "a ≡ turned: as ≡"},
    {u'\u002f', "around another code", "a ≡ turned: as ≡"},
    {u'\u2234', "around another code", "a ≡ turned: as ≡"},
    {u'\u2235', "around another code", "a ≡ turned: as ≡"},
    {u'\u2546', "entered by ◎↓右",
     "only ╆ enters its member so, and no ╆ holds a ╆: a second part across the same two ends folds in "
     "parallel with the first"},
};
// clang-format on

struct Generated {
    QString name;  // how it was made, for the failure message
    Circuit circuit;
};

QStringList threeTerminalIds(const Circuit& c)
{
    return c.idsOf(QStringLiteral("变阻器")) + c.idsOf(QStringLiteral("双掷开关"));
}

// The codes' own circuits, both ways round; each code's circuit in the place of a lamp of other
// codes' circuits, both ways round; each three-terminal block in the place of a three-terminal
// part of every circuit that has one.
QList<Generated> generatedCircuits()
{
    QList<Generated> out;
    QList<std::pair<QString, Circuit>> bases;
    for (const CodeCircuit& c : kCodeCircuits)
        bases.append({kindCodeText(c.code), oracle::circuitFrom(QString::fromUtf8(c.circuit))});
    const int n = int(bases.size());
    for (const auto& [code, circuit] : std::as_const(bases)) {
        out.append({code, circuit});
        out.append({code + QStringLiteral(" turned"), oracle::withSourceTurned(circuit)});
    }
    // Hosts and guests paired by strides prime to the table's length, so that every code holds
    // and is held by several others.
    constexpr int kGuests = 4;
    for (int i = 0; i < n; ++i) {
        const auto& [hostCode, host] = bases.at(i);
        const QStringList lamps = host.idsOf(QStringLiteral("电灯"));
        if (lamps.isEmpty())
            continue;
        for (int k = 1; k <= kGuests; ++k) {
            const int j = (i + 17 * k + 5) % n;
            const auto& [guestCode, guest] = bases.at(j);
            const QString& slot = lamps.at((i + k) % lamps.size());
            out.append({QStringLiteral("%1 holding %2 at %3%4").arg(hostCode, guestCode, slot, k % 2 ? "" : " flipped"),
                        oracle::substitute(host, slot, guest, k % 2 == 0)});
        }
    }
    QList<std::pair<QString, Circuit>> blocks;
    for (const CodeCircuit& block : kThreeTerminalBlocks)
        blocks.append({kindCodeText(block.code), oracle::circuitFrom(QString::fromUtf8(block.circuit))});
    for (const auto& [blockCode, block] : std::as_const(blocks))
        for (const auto& [hostCode, host] : std::as_const(bases))
            for (const QString& slot : threeTerminalIds(host))
                for (const bool flip : {false, true})
                    out.append({QStringLiteral("%1 holding block %2 at %3%4")
                                    .arg(hostCode, blockCode, slot, flip ? " flipped" : ""),
                                oracle::substitute(host, slot, block, flip)});
    return out;
}

// The ways the drawer entered each code: "∧" or "∨" for a two-terminal code, the end mark, the
// middle lead's direction and the side for a three-terminal one ("" the real three-terminal
// parts); and the codes drawn inside another and around another.
struct Coverage {
    QMap<QString, QSet<QString>> ways;
    QSet<QString> inside;
    QSet<QString> around;
};

QString wayOf(const QString& code, const QString& terminal, int middleLeadDown, const QString& side)
{
    const QString mark = terminal.right(1);
    if (!code.isEmpty() && !isThreeTerminalCode(code))
        return mark;
    return mark + (middleLeadDown ? QStringLiteral("↓") : QStringLiteral("↑")) + side;
}

TEST(ConnectivityOracle, EveryKindCodeInEveryWayItIsEntered)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    const QList<Generated> circuits = generatedCircuits();
    Coverage coverage;
    QStringList stack;  // the code entered at each depth
    const oracle::PartEntered entered = [&](const QString& code, const QString& terminal, int middleLeadDown,
                                            const QString& side, int depth) {
        stack.resize(depth + 1);
        stack[depth] = code;
        const bool threeTerminalPart =
            code.isEmpty() && (terminal.endsWith(QStringLiteral("○")) || terminal.endsWith(QStringLiteral("◎")) ||
                               terminal.endsWith(QStringLiteral("●")));
        if (!code.isEmpty() || threeTerminalPart)
            coverage.ways[code].insert(wayOf(code, terminal, middleLeadDown, side));
        if (!code.isEmpty() && depth > 0) {
            coverage.inside.insert(code);
            coverage.around.insert(stack.at(depth - 1));
        }
    };
    // Each code's own circuit folds into it.
    for (const CodeCircuit& c : kCodeCircuits) {
        const oracle::Experiment e = oracle::experimentOf(oracle::circuitFrom(QString::fromUtf8(c.circuit)));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        EXPECT_TRUE(std::any_of(d.virtualParts.cbegin(), d.virtualParts.cend(),
                                [&](const VirtualPart& v) { return v.kindCode == kindCodeText(c.code); }))
            << qPrintable(kindCodeText(c.code)) << " from " << c.circuit;
    }
    int drawings = 0, unfolded = 0, knownOpenDrawings = 0;
    QMap<QString, int> faultKinds;
    QStringList failures;
    for (const Generated& g : circuits) {
        const oracle::Experiment e = oracle::experimentOf(g.circuit);
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        if (d.outcome != DiagramFoldOutcome::Folded) {
            ++unfolded;
            continue;
        }
        for (int powerSide = 0; powerSide < 2; ++powerSide) {
            ++drawings;
            const QStringList faults = oracle::drawingFaults(d, e.labels, pictures, powerSide, entered);
            if (faults.isEmpty())
                continue;
            if (oracle::knownOpenRows(faults, d)) {
                ++knownOpenDrawings;
                continue;
            }
            QSet<QString> kinds;
            for (const QString& f : faults)
                kinds.insert(oracle::faultKind(f));
            for (const QString& k : std::as_const(kinds))
                ++faultKinds[k];
            if (const QString dump = qEnvironmentVariable("QM_ORACLE_DUMP"); !dump.isEmpty())
                oracle::dumpDrawing(d, g.name + QLatin1Char('\n') + e.describe(), e.labels, pictures, powerSide,
                                    dump + QStringLiteral("/%1").arg(failures.size() + 1));
            failures << QStringLiteral("%1, power side %2: %3\n  %4\n  %5")
                            .arg(g.name)
                            .arg(powerSide)
                            .arg(QStringList(kinds.cbegin(), kinds.cend()).join(QStringLiteral(", ")), e.describe(),
                                 faults.mid(0, 4).join(QStringLiteral("\n  ")));
        }
    }

    const QSet<QString> realWays = coverage.ways.value(QString());
    int codesReached = 0, waysReached = 0;
    QStringList notReached;
    for (const KindCode& k : kindCodes()) {
        const QString code = kindCodeText(k.code);
        const QSet<QString> ways = coverage.ways.value(code);
        codesReached += ways.isEmpty() ? 0 : 1;
        waysReached += int(ways.size());
        QStringList wanted = isThreeTerminalCode(code) ? QStringList(realWays.cbegin(), realWays.cend())
                                                       : QStringList{QStringLiteral("∧"), QStringLiteral("∨")};
        wanted.sort();
        for (const QString& w : std::as_const(wanted))
            if (!ways.contains(w))
                notReached << code + QStringLiteral(" entered by ") + w;
        if (!coverage.inside.contains(code))
            notReached << code + QStringLiteral(" inside another code");
        if (!coverage.around.contains(code))
            notReached << code + QStringLiteral(" around another code");
    }
    QStringList unreachable;
    for (const Unreached& u : kUnreached)
        unreachable << kindCodeText(u.code) + QLatin1Char(' ') + QString::fromUtf8(u.what);
    // Each known open fault still shows in its example, on one power side or the other.
    QStringList staleOpen;
    for (const oracle::KnownOpen& k : oracle::knownOpenFaults()) {
        const oracle::Experiment e = oracle::experimentOf(oracle::circuitFrom(QString::fromUtf8(k.example)));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        bool shows = false;
        for (int powerSide = 0; powerSide < 2 && !shows; ++powerSide)
            for (const QString& f : oracle::drawingFaults(d, e.labels, pictures, powerSide))
                shows = shows || oracle::faultKind(f) == QString::fromUtf8(k.kind);
        if (!shows)
            staleOpen << QString::fromUtf8(k.kind) + QStringLiteral(": ") + QString::fromUtf8(k.reason);
    }
    if (qEnvironmentVariableIsSet("QM_ORACLE_WAYS"))
        for (auto it = coverage.ways.cbegin(); it != coverage.ways.cend(); ++it) {
            QStringList ways(it.value().cbegin(), it.value().cend());
            ways.sort();
            std::printf("%s: %s\n", qPrintable(it.key()), qPrintable(ways.join(QLatin1Char(' '))));
        }
    QStringList kinds;
    for (auto it = faultKinds.cbegin(); it != faultKinds.cend(); ++it)
        kinds << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    std::printf(
        "%d circuits, %d drawings (%d not folded); %d of %zu codes, %d ways in all; real three-terminal "
        "parts entered %d ways; %d drawings with known open faults, %d failed (%s)\n",
        int(circuits.size()), drawings, unfolded, codesReached, kindCodes().size(), waysReached, int(realWays.size()),
        knownOpenDrawings, int(failures.size()), qPrintable(kinds.join(QStringLiteral("; "))));
    notReached.sort();
    unreachable.sort();
    EXPECT_EQ(notReached, unreachable) << "on the left what was not reached, on the right what cannot be";
    EXPECT_EQ(staleOpen, QStringList()) << "known open faults their examples no longer show: mended? take the rows out";
    bool set = false;
    const int shown = qEnvironmentVariableIntValue("QM_ORACLE_EXAMPLES", &set);
    EXPECT_EQ(failures.size(), 0) << qPrintable(failures.mid(0, set ? shown : 20).join(QLatin1Char('\n')));
}

// One code's part drawn alone into a box of the given grid units from (x, y): the faults the
// reader finds and the contacts each group of lines joins, named by part and lead.
struct AloneDrawing {
    QStringList faults;
    QStringList groups;
};

AloneDrawing drawnAlone(const FoldedDiagram& d, const oracle::Experiment& e, const DiagramSymbolPictures& pictures,
                        const VirtualPart& v, const QString& terminal, int middleLeadDown, const QString& side,
                        double unitX, double unitY, int x, int y)
{
    FoldedDiagram copy = d;
    oracle::PictureKeepingCanvas canvas(2400, 1600);
    DiagramContext context(canvas, pictures, copy.threeTerminalTable);
    AttachmentList none;
    drawDiagramPart(context, terminal, none, copy.workingParts, copy.virtualParts, x, y, v.width * unitX,
                    v.height * unitY, 0, middleLeadDown, side);
    QStringList threeTerminal;
    for (const ThreeTerminalUse& t : copy.threeTerminalTable)
        if (t.mode == 0)
            threeTerminal << t.name;
    const oracle::DrawnCircuit drawn =
        oracle::readDrawnCircuit(canvas.calls(), e.labels, threeTerminal, canvas.pictures());
    AloneDrawing out{drawn.faults, {}};
    if (context.undrawnParts > 0)
        out.faults << QStringLiteral("undrawn parts: %1").arg(context.undrawnParts);
    for (const QList<oracle::Contact>& group : drawn.groups) {
        QStringList contacts;
        for (const oracle::Contact& c : group)
            contacts << drawn.pictures.at(c.picture).part + QString::number(c.which);
        contacts.sort();
        out.groups << contacts.join(QLatin1Char(','));
    }
    out.groups.sort();
    return out;
}

// Every code's part drawn alone in boxes stretched by units that do not cut to whole pixels
// evenly, as a member gets where it is stretched over a wider row or a taller band: no gap, no
// wires side by side, and the same leads joined as at the part's own size, in every way the part
// can be entered.
TEST(ConnectivityOracle, EveryCodeStretchedJoinsWhatItJoinsAtItsOwnSize)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    struct Stretch {
        double unitX, unitY;
        int x, y;
    };
    const Stretch stretches[] = {{95.3, 55.3, 31, 31},  {101.7, 58.9, 30, 33}, {113.4, 61.3, 37, 29},
                                 {124.6, 57.6, 30, 30}, {97.45, 71.2, 33, 35}, {131.1, 83.7, 41, 38}};
    QStringList failures;
    for (const CodeCircuit& c : kCodeCircuits) {
        const QString code = kindCodeText(c.code);
        const oracle::Experiment e = oracle::experimentOf(oracle::circuitFrom(QString::fromUtf8(c.circuit)));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        const auto v = std::find_if(d.virtualParts.cbegin(), d.virtualParts.cend(),
                                    [&](const VirtualPart& p) { return p.kindCode == code; });
        if (v == d.virtualParts.cend() || c.code == kindCode::VirtualSource)
            continue;
        struct Way {
            QString terminal;
            int middleLeadDown;
            QString side;
        };
        QList<Way> ways;
        if (isThreeTerminalCode(code)) {
            for (const int lead : {0, 1})
                for (const QString& side : {kSideLeft, kSideRight})
                    ways << Way{v->name + QStringLiteral("○"), lead, side};
        } else {
            ways << Way{v->name + QStringLiteral("∧"), 0, {}} << Way{v->name + QStringLiteral("∨"), 0, {}};
        }
        for (const Way& way : std::as_const(ways)) {
            const QString name = QStringLiteral("%1 entered by %2%3%4")
                                     .arg(code, way.terminal.right(1), way.middleLeadDown ? "↓" : "", way.side);
            const AloneDrawing own =
                drawnAlone(d, e, pictures, *v, way.terminal, way.middleLeadDown, way.side, 96, 56, 30, 30);
            for (const Stretch& s : stretches) {
                const AloneDrawing stretched = drawnAlone(d, e, pictures, *v, way.terminal, way.middleLeadDown,
                                                          way.side, s.unitX, s.unitY, s.x, s.y);
                QStringList faults;
                for (const QString& f : stretched.faults)
                    if (!own.faults.contains(f))
                        faults << f;
                if (stretched.groups != own.groups)
                    faults << QStringLiteral("joins %1 where its own size joins %2")
                                  .arg(stretched.groups.join(QLatin1Char(' ')), own.groups.join(QLatin1Char(' ')));
                if (!faults.isEmpty())
                    failures << QStringLiteral("%1 in units of %2 x %3: %4")
                                    .arg(name)
                                    .arg(s.unitX)
                                    .arg(s.unitY)
                                    .arg(faults.mid(0, 3).join(QStringLiteral("\n  ")));
            }
        }
    }
    EXPECT_EQ(failures.size(), 0) << qPrintable(failures.join(QLatin1Char('\n')));
}

// The circuit of a code as the table gives it.
Circuit codeCircuit(char16_t code)
{
    const auto it = std::find_if(std::begin(kCodeCircuits), std::end(kCodeCircuits),
                                 [&](const CodeCircuit& c) { return c.code == code; });
    return oracle::circuitFrom(QString::fromUtf8(it->circuit));
}

// A member whose own wire runs along an edge of its box, in a row along whose edge the part around
// it runs a wire: η (its bottom wire a sixteenth of a unit over its box's bottom edge) in each
// lamp's place of codes whose bottom wire runs under a member (ㄜ under its right row, ω, ┌, ┎,
// └ and ┕ under their lower rows); θ and μ (their top wire raised over their members' labels
// where their box is squeezed) as the middle member of a μ, whose top wire runs along that
// member's top edge, inside an @. The two wires stand apart, both ways round and on both power
// sides.
TEST(ConnectivityOracle, MembersWiresStandClearOfTheWiresAlongTheirRows)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    // clang-format off
    const char* const squeezed[] = {
        // θ in μ in @ in $
        "电源1∧-变阻器1右∨ 电源1∨-变阻器1左∧ 变阻器1左∨-双掷开关1右∨ 双掷开关1右∨-双掷开关2左∧ 双掷开关2左∨-双掷开关1右∧ "
        "双掷开关2右∨-双掷开关3左∧ 双掷开关1左∧-变阻器2右∨ 变阻器2右∧-双掷开关3左∨ 变阻器2左∧-双掷开关3右∨ | 双掷开关2=3 双掷开关3=1",
        // θ in a series group in μ
        "电源1∧-变阻器1右∨ 电源1∨-变阻器1左∧ 变阻器1左∨-电灯1∧ 变阻器2左∨-双掷开关1右∧ 变阻器2左∧-变阻器3右∨ "
        "双掷开关1左∧-双掷开关2左∧ 变阻器2右∨-电灯2∧ 电灯3∨-双掷开关1右∨ 电灯1∨-电灯2∨ 电灯2∨-电灯3∧ 变阻器3右∧-双掷开关2左∨ "
        "变阻器3左∧-双掷开关2右∨ | 双掷开关1=3 双掷开关2=1",
        // μ in μ
        "电灯2∨-电源1∧ 电源1∧-电灯4∧ 电灯1∨-电源1∨ 电源1∨-电灯3∨ 电灯5∨-双掷开关1左∧ 双掷开关1左∨-电灯1∧ 电灯2∧-双掷开关1右∨ "
        "电灯3∧-双掷开关2左∧ 双掷开关2右∧-电灯4∨ 双掷开关3右∨-双掷开关4左∧ 双掷开关4左∧-双掷开关2右∨ 双掷开关2右∨-电灯5∧ "
        "双掷开关4左∨-双掷开关3右∧ 双掷开关4右∨-双掷开关5右∨ 双掷开关3左∧-变阻器1右∨ 双掷开关5左∧-电灯6∨ 电灯6∧-变阻器1左∧ "
        "变阻器1右∧-双掷开关5右∧ | 双掷开关1=2 双掷开关2=1 双掷开关4=3 双掷开关5=1",
    };
    // clang-format on
    for (const char* circuit : squeezed) {
        const oracle::Experiment e = oracle::experimentOf(oracle::circuitFrom(QString::fromUtf8(circuit)));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        for (int powerSide = 0; powerSide < 2; ++powerSide)
            EXPECT_EQ(oracle::drawingFaults(d, e.labels, pictures, powerSide), QStringList())
                << circuit << " power side " << powerSide;
    }
    const Circuit guest = codeCircuit(kindCode::Eta);
    for (const char16_t code :
         {kindCode::BopomofoE, kindCode::Omega, kindCode::LightDownAndRight, kindCode::DownHeavyAndRightLight,
          kindCode::LightUpAndRight, kindCode::UpLightAndRightHeavy}) {
        const Circuit host = codeCircuit(code);
        for (const QString& slot : host.idsOf(QStringLiteral("电灯")))
            for (const bool flip : {false, true}) {
                const oracle::Experiment e = oracle::experimentOf(oracle::substitute(host, slot, guest, flip));
                const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
                for (int powerSide = 0; powerSide < 2; ++powerSide) {
                    const QStringList faults = oracle::drawingFaults(d, e.labels, pictures, powerSide);
                    if (const QString dump = qEnvironmentVariable("QM_ORACLE_DUMP");
                        !dump.isEmpty() && !faults.isEmpty())
                        oracle::dumpDrawing(d, e.describe(), e.labels, pictures, powerSide,
                                            dump + QStringLiteral("/%1-eta-%2-%3-%4")
                                                       .arg(kindCodeText(code), slot)
                                                       .arg(flip)
                                                       .arg(powerSide));
                    EXPECT_EQ(faults, QStringList())
                        << qPrintable(kindCodeText(code)) << " holding η at " << qPrintable(slot)
                        << (flip ? " flipped" : "") << " power side " << powerSide;
                }
            }
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Codes' circuits put one into the next, the first outermost: each in the place of the first lamp
// of the one before it; nothing when one before the last has no lamp.
std::optional<Circuit> nested(const QString& codes)
{
    Circuit inner = codeCircuit(codes.back().unicode());
    for (qsizetype i = codes.size() - 2; i >= 0; --i) {
        const Circuit host = codeCircuit(codes.at(i).unicode());
        const QStringList lamps = host.idsOf(QStringLiteral("电灯"));
        if (lamps.isEmpty())
            return std::nullopt;
        inner = oracle::substitute(host, lamps.first(), inner);
    }
    return inner;
}

// Parts nested several deep, in boxes stretched by units that do not cut to whole pixels evenly:
// each level cuts its box to a whole pixel at the left, and the leads that end on a right edge
// still reach the rail of the part around it. Drawn as the window draws them, on both power sides
// and turned round, and drawn alone in stretched boxes, joining what they join at their own size.
TEST(ConnectivityOracle, DeeplyNestedPartsReachTheRailsAroundThem)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    struct Stretch {
        double unitX, unitY;
        int x, y;
    };
    // Units spread over a span wider than the window's own, every step a fraction of a pixel.
    QList<Stretch> stretches;
    for (int k = 0; k < 80; ++k)
        stretches.append({96 + 0.731 * k, 56 + 0.377 * k, 30 + k % 7, 30 + k % 5});
    // Series, parallel and bypassed parts two to six deep, and one-three-terminal codes among them.
    const char16_t* const nests[] = {u"|-|",   u"|-@-",  u"|-@-|-", u"-|-|-|", u"|@|@|", u"|--α",
                                     u"|-|-α", u"@|-γ-", u"|-ε-|",  u"-|-ζ|",  u"|-β-@", u"@-|-@-"};
    QStringList failures;
    for (const char16_t* nest : nests) {
        const QString codes = QString::fromUtf16(nest);
        const std::optional<Circuit> circuit = nested(codes);
        if (!circuit) {
            failures << codes + QStringLiteral(": a code before the last has no lamp to hold the next");
            continue;
        }
        for (const bool turned : {false, true}) {
            const Circuit c = turned ? oracle::withSourceTurned(*circuit) : *circuit;
            const oracle::Experiment e = oracle::experimentOf(c);
            const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
            QString folded;
            for (const VirtualPart& v : std::as_const(d.virtualParts))
                folded += v.kindCode;
            const QString name = QStringLiteral("%1%2 (folded %3)").arg(codes, turned ? " turned" : "", folded);
            if (d.virtualParts.isEmpty()) {
                failures << name + QStringLiteral(": nothing folded");
                continue;
            }
            for (int powerSide = 0; powerSide < 2; ++powerSide)
                for (const QString& f : oracle::drawingFaults(d, e.labels, pictures, powerSide))
                    failures << QStringLiteral("%1 on power side %2: %3").arg(name).arg(powerSide).arg(f);
            // The top part over the source row where it is folded, else the part folded last (the
            // free branches' outermost).
            const DiagramLayout layout = layoutDiagram(d, 0, 96, 56);
            auto v = std::find_if(d.virtualParts.cbegin(), d.virtualParts.cend(), [&](const VirtualPart& p) {
                return layout.drawing == DiagramCase::Circuit && p.name == componentNameOfTerminal(layout.topTerminal);
            });
            const QString terminal =
                v != d.virtualParts.cend() ? layout.topTerminal : d.virtualParts.last().name + QStringLiteral("∧");
            if (v == d.virtualParts.cend())
                v = std::prev(d.virtualParts.cend());
            const AloneDrawing own = drawnAlone(d, e, pictures, *v, terminal, 0, {}, 96, 56, 30, 30);
            for (const Stretch& s : stretches) {
                const AloneDrawing stretched =
                    drawnAlone(d, e, pictures, *v, terminal, 0, {}, s.unitX, s.unitY, s.x, s.y);
                QStringList faults = stretched.faults;
                if (stretched.groups != own.groups)
                    faults << QStringLiteral("joins %1 where its own size joins %2")
                                  .arg(stretched.groups.join(QLatin1Char(' ')), own.groups.join(QLatin1Char(' ')));
                for (const QString& f : std::as_const(faults))
                    failures << QStringLiteral("%1 in units of %2 x %3: %4").arg(name).arg(s.unitX).arg(s.unitY).arg(f);
            }
        }
    }
    // Drawings of the random test whose exit leads stopped a pixel short of a rail two or three
    // levels up, as the window draws them; and one whose members' edge falls on a whole pixel
    // that the rail's own sum puts a hair short of, where a lead a pixel past the edge must not
    // run past the rail.
    struct Found {
        const char* codes;  // as folded
        const char* circuit;
    };
    // clang-format off
    const Found found[] = {
        {"*-ε-@-|",
         "电灯4∧-电源1∧ 电源1∧-电灯5∧ 电源1∨-电灯5∨ 电灯5∨-电灯3∨ 双掷开关1右∨-电灯4∨ 电灯4∨-电灯1∧ 电灯1∧-变阻器1左∧ 变阻器1左∧-双掷开关1左∨ 电灯2∨-变阻器1右∧ 电灯1∨-电灯2∧ 电灯2∧-变阻器1右∨ 电灯3∧-双掷开关1左∧ | 双掷开关1=3"},
        {"*-ζы--α@",
         "电灯3∧-电灯6∨ 电灯6∨-电源1∨ 电源1∨-双掷开关4左∧ 双掷开关4左∧-双掷开关3左∧ 电灯10∧-电灯7∧ 双掷开关4左∨-电源1∧ 双掷开关1左∧-电灯1∧ 电灯2∧-双掷开关2左∧ 电灯3∨-电灯2∨ 电灯2∨-电灯1∨ 双掷开关2右∨-双掷开关1右∧ 电灯4∧-双掷开关1右∨ 电灯5∨-双掷开关2右∧ 电灯6∧-电灯4∨ 电灯4∨-电灯5∧ 电灯7∨-双掷开关3左∨ 双掷开关3右∨-电灯8∧ 电灯9∧-双掷开关4右∨ 电灯8∨-电灯9∨ 电灯9∨-电灯10∨ | 双掷开关1=2 双掷开关3=1 双掷开关4=1"},
        {"*--|α--|",
         "电灯7∨-电灯4∨ 电灯5∧-电灯2∨ 电灯2∨-电源1∧ 电源1∧-电灯3∧ 电灯1∧-电灯6∧ 变阻器1左∧-变阻器1左∨ 变阻器1左∨-电灯1∨ 电灯1∨-电源1∨ 电灯2∧-电灯3∨ 电灯3∨-变阻器1右∨ 双掷开关1左∧-电灯4∧ 电灯5∨-双掷开关1右∧ 双掷开关1右∧-电灯6∨ 双掷开关1右∨-电灯7∧ | 双掷开关1=2"},
        {"*--α@-|",
         "电灯2∨-电灯5∨ 电灯6∨-电灯3∨ 双掷开关1右∧-电灯4∧ 电灯4∧-电源1∨ 电源1∧-电灯1∧ 电灯1∧-双掷开关1右∨ 双掷开关1右∨-电灯6∧ 电灯6∧-电灯1∨ 电灯1∨-双掷开关1左∧ 双掷开关2左∧-电灯2∧ 电灯4∨-双掷开关2左∨ 双掷开关2左∨-电灯3∧ 电灯5∧-双掷开关2右∨ | 双掷开关1=1"},
        {"*--π@--ζ-",
         "变阻器1右∨-电源1∨ 电灯5∧-电灯6∧ 电灯2∨-电源1∧ 电灯1∧-变阻器1左∧ 电灯2∧-电灯1∨ 电灯1∨-变阻器2右∧ 电灯3∨-变阻器1左∨ 电灯4∨-变阻器2左∧ 电灯4∧-电灯5∨ 电灯5∨-电灯3∧ 双掷开关2右∧-电灯6∨ 电灯6∨-双掷开关1左∧ 双掷开关1右∧-电灯7∧ 电灯7∨-双掷开关2左∧ 双掷开关2右∨-双掷开关1右∨ | 双掷开关1=2 双掷开关2=2"},
        {"*-ε@--|",
         "电灯6∨-电灯3∧ 电灯3∧-电源1∧ 电灯5∨-电灯4∨ 变阻器1左∧-电灯1∨ 电灯1∨-电灯1∧ 电灯1∧-电灯2∧ 电源1∨-电灯5∧ 电灯5∧-电灯6∧ 变阻器1左∨-电灯2∨ 电灯3∨-变阻器1右∨ 变阻器1右∨-电灯4∧"},
        {"*--α@@-|",
         "电灯5∧-电灯7∨ 电灯7∨-电源1∧ 电源1∧-双掷开关1左∧ 双掷开关1左∧-双掷开关1左∨ 双掷开关1左∨-电灯5∨ 双掷开关1右∨-电灯2∨ 电灯6∨-电灯6∧ 电灯6∧-电灯7∧ 电灯7∧-电源1∨ 电源1∨-电灯3∨ 电灯1∧-电灯4∨ 电灯1∨-变阻器1左∧ 电灯3∧-电灯2∧ 电灯2∧-变阻器1右∧ 变阻器1右∨-电灯4∧ | 双掷开关1=1"},
        {"*-ㄨ!--γ|",
         "电源1∧-电灯7∨ 电灯7∨-双掷开关2左∨ 双掷开关2左∨-双掷开关1左∧ 电灯5∧-双掷开关2右∨ 双掷开关2右∨-电源1∨ 电灯1∨-双掷开关1左∨ 双掷开关2左∧-电灯2∧ 电灯1∧-电灯2∨ 双掷开关1右∨-电灯3∧ 电灯4∨-变阻器1右∧ 电灯5∨-双掷开关3左∧ 双掷开关3左∧-电灯4∧ 变阻器1右∨-电灯6∨ 电灯7∧-电灯6∧ 电灯6∧-双掷开关3右∧ 双掷开关3右∨-电灯8∨ 变阻器1左∧-电灯8∧ | 双掷开关2=3 双掷开关3=1"},
        {"*|-|",
         "双掷开关1左∧-电铃1∨ 电源1∨-电压表2∧ 双掷开关2右∨-· 电压表1∧-电源1∨ 电压表1∨-电阻1∨ 双掷开关1左∨-双掷开关2左∨ 双掷开关2左∨-变阻器1左∧ 双掷开关2左∧-电压表1∧ 电压表2∨-电源1∧ 双掷开关1右∨-电压表2∨ 电铃1∧-双掷开关1左∨ 电源1∧-电铃1∧ 电阻1∨-变阻器1右∨ 电压表2∧-双掷开关1左∧ 变阻器1左∨-电压表1∨ | 双掷开关1=2 双掷开关2=2"},
    };
    // clang-format on
    for (const Found& f : found) {
        const oracle::Experiment e = oracle::experimentOf(oracle::circuitFrom(QString::fromUtf8(f.circuit)));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        QString folded;
        for (const VirtualPart& v : std::as_const(d.virtualParts))
            folded += v.kindCode;
        EXPECT_EQ(folded, QString::fromUtf8(f.codes));
        for (int powerSide = 0; powerSide < 2; ++powerSide)
            for (const QString& fault : oracle::drawingFaults(d, e.labels, pictures, powerSide))
                failures << QStringLiteral("%1 on power side %2: %3").arg(folded).arg(powerSide).arg(fault);
    }
    EXPECT_EQ(failures.size(), 0) << qPrintable(failures.join(QLatin1Char('\n')));
}

// ㄐ and ㄘ (two parts in one row, the first one's middle lead down) drawn alone and entered
// either way, in boxes from their own width to twice it, at unit heights of 29 to 100 px: no gap
// anywhere, the top wire included, and the same leads joined as at their own size.
TEST(ConnectivityOracle, WideJAndCJoinWhatTheyJoinAtTheirOwnWidth)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    QStringList failures;
    int drawings = 0;
    for (const char16_t code : {kindCode::BopomofoJ, kindCode::BopomofoC}) {
        const oracle::Experiment e = oracle::experimentOf(codeCircuit(code));
        const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        const auto v = std::find_if(d.virtualParts.cbegin(), d.virtualParts.cend(),
                                    [&](const VirtualPart& p) { return p.kindCode == kindCodeText(code); });
        ASSERT_NE(v, d.virtualParts.cend()) << qPrintable(kindCodeText(code));
        for (const QString& mark : {mark::Positive, mark::Negative}) {
            const QString terminal = v->name + mark;
            const AloneDrawing own = drawnAlone(d, e, pictures, *v, terminal, 0, {}, 96, 56, 30, 30);
            for (int unitY = 29; unitY <= 100; ++unitY)
                for (int sixteenths = 16; sixteenths <= 32; ++sixteenths) {
                    const double unitX = unitY * 96.0 / 56.0 * sixteenths / 16.0;
                    const AloneDrawing wide =
                        drawnAlone(d, e, pictures, *v, terminal, 0, {}, unitX, unitY, 30 + unitY % 3, 30);
                    ++drawings;
                    QStringList faults = wide.faults.filter(QStringLiteral("gap"));
                    if (wide.groups != own.groups)
                        faults << QStringLiteral("joins %1 where its own size joins %2")
                                      .arg(wide.groups.join(QLatin1Char(' ')), own.groups.join(QLatin1Char(' ')));
                    if (!faults.isEmpty())
                        failures << QStringLiteral("%1 entered by %2, units %3 x %4: %5")
                                        .arg(kindCodeText(code), mark)
                                        .arg(unitX)
                                        .arg(unitY)
                                        .arg(faults.join(QStringLiteral("; ")));
                }
        }
    }
    EXPECT_EQ(drawings, 2 * 2 * 72 * 17);
    EXPECT_EQ(failures.size(), 0) << qPrintable(failures.join(QLatin1Char('\n')));
}

}  // namespace
}  // namespace qm

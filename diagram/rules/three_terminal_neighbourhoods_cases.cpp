/*
 * Holds the constant pattern tables that foldThreeTerminalNeighbourhoods reaches through groups(),
 * along with the constexpr helpers that pack roles into them. A row reads: checks, kind code,
 * side, members, width, height, rewrites. That is up to four checks that holds runs, the template
 * code, a side flag, up to six member roles, two sizes that sizeOf sums, and rewrites that fold
 * applies at every node. Rows name roles, never texts, so one table serves every three-terminal
 * part. Most shapes come in pairs, mirrored left for right or with the two fork members swapped.
 */
#include "diagram/rules/three_terminal_neighbourhoods_cases.h"

#include "diagram/fold/kind_codes.h"

namespace qm::neighbourhood {

namespace {

// No role. Where a term or a rewrite's first pair begins with it, sizeOf and fold stop there. As a
// rewrite target it reads the RoleTexts slot that nothing writes, which is empty, so Pair{TL, X}
// erases the left end.
constexpr Role X = Role::None;
// The part's three end terminals: its name plus the left, middle and right end marks, as
// rolesAround writes them.
constexpr Role TL = Role::Left;
constexpr Role TM = Role::Middle;
constexpr Role TR = Role::Right;
// In these tables T appears only in size terms, where it stands for the part's own width or
// height.
constexpr Role T = Role::Part;
// Terminals of the lone parts at each end, empty where findLoneEndParts found none; rows that need
// one start with a filled check on it.
constexpr Role LL = Role::LoneLeft;
constexpr Role LM = Role::LoneMiddle;
constexpr Role LR = Role::LoneRight;
// Far terminals of those lone parts. When the lone part is missing, its far text sits in no node,
// so atNode and meets on it fail.
constexpr Role LLf = Role::LoneLeftFar;
constexpr Role LMf = Role::LoneMiddleFar;
constexpr Role LRf = Role::LoneRightFar;
// Written by takeFork, and only for groups with an anchor. F1 and F2 are the node's two plain
// terminals besides the anchor, in node order, and F1f and F2f are their partners.
constexpr Role F1 = Role::Fork1;
constexpr Role F2 = Role::Fork2;
constexpr Role F1f = Role::Fork1Far;
constexpr Role F2f = Role::Fork2Far;
// Terminals of the new part, written by fold after the part is appended. Rows use them only as
// rewrite targets, since checks and sizes are worked out before these exist.
constexpr Role Np = Role::NewPositive;
constexpr Role Nn = Role::NewNegative;

// Values of a row's side flag: fold maps true to side::Left and false to side::Right.
constexpr bool Left = true;
constexpr bool Right = false;

// Passes when the role's text is not empty.
constexpr Check filled(Role a) { return {Test::Filled, a, X}; }
// Passes when the node being tried holds the role's text. In the first α row, atNode(LLf) and
// atNode(TR) ask that the left lone part's far end share this node with the right end, so that
// part runs from the left end straight to the right end.
constexpr Check atNode(Role a) { return {Test::AtNode, a, X}; }
// Passes when any node in the list holds both texts, not only the node being tried. Fork rows use
// it to follow each fork member's far end to an end of the part or to a lone part's far end.
constexpr Check meets(Role a, Role b) { return {Test::Meet, a, b}; }

// A row lists only the checks it needs, at most four; holds stops at the first Test::None check
// and passes.
template <typename... C>
constexpr std::array<Check, 4> when(C... c)
{
    // More than four arguments give the array too many initializers and do not compile.
    return {c...};
}

// A term of one role. The first α row's width, sz(.75, v(LL), v(T)), adds the left lone part and
// the part side by side: widths 1 and 2 give 1 + 2 + 0.75 = 3.75.
constexpr Term v(Role a) { return {{a, X, X}, false}; }
// A term that combines two roles, or three when c is given, through maxTolerant from left to
// right. The first α row's height, sz(.25, mx(LL, T)), is that combination of the two heights plus
// 0.25.
constexpr Term mx(Role a, Role b, Role c = X) { return {{a, b, c}, false}; }
// Like mx with three roles, except that sizeOf nests the last two as maxTolerant(a, maxTolerant(b,
// c)); among the rows only the β height uses it.
constexpr Term mxRight(Role a, Role b, Role c) { return {{a, b, c}, true}; }

// The constant comes first in the call but is added after the terms. The ε height, sz(0, v(LM),
// v(T)), is the plain sum of the two heights, with nothing added.
template <typename... R>
constexpr Size sz(double constant, R... terms)
{
    return {{terms...}, constant};
}

// Member roles, in the order the new part lists them. Every row starts with one of the part's end
// terminals, and names each other part by either of its terminals, as β names the left lone part
// by LLf.
template <typename... R>
constexpr std::array<Role, 6> mem(R... roles)
{
    return {roles...};
}

// One rewrite of up to five from-to pairs. Rows needing more pairs split them over two rewrites,
// which fold runs in order at each node. Every fork row begins with kForkFirst, which erases the
// part's three ends and the near fork terminals F1 and F2. The next rewrite then moves F1f and F2f
// onto the new terminals. In the first ☆ row F1f goes to NewPositive, so the new positive lands in
// the node where F1's far end met the left end.
template <typename... P>
constexpr Rewrite rw(P... pairs)
{
    return {pairs...};
}

// A fork folds T, its two members and their far ends; every fork pattern starts with this rewrite.
constexpr Rewrite kForkFirst = rw(Pair{TL, X}, Pair{TR, X}, Pair{TM, X}, Pair{F1, X}, Pair{F2, X});

// Lone end parts that close a path between two ends, or meet each other.
// clang-format off
constexpr Pattern kBridgedEnds[] = {
    {when(filled(LL), atNode(LLf), atNode(TR)), kindCode::Alpha, Right, mem(TM, LL),  // α
     sz(.75, v(LL), v(T)), sz(.25, mx(LL, T)),
     {rw(Pair{TM, Np}, Pair{TR, Nn}, Pair{TL, X}, Pair{LL, X}, Pair{LLf, X})}},
    {when(filled(LR), atNode(LRf), atNode(TL)), kindCode::Alpha, Left, mem(TM, LR),
     sz(.75, v(LR), v(T)), sz(.25, mx(LR, T)),
     {rw(Pair{TM, Np}, Pair{TL, Nn}, Pair{TR, X}, Pair{LR, X}, Pair{LRf, X})}},
    {when(filled(LM), atNode(LMf), atNode(TR)), kindCode::Epsilon, Left, mem(TL, LM),  // ε
     sz(.5, v(LM), v(T)), sz(0, v(LM), v(T)),
     {rw(Pair{TL, Np}, Pair{TR, Nn}, Pair{TM, X}, Pair{LM, X}, Pair{LMf, X})}},
    {when(filled(LM), atNode(LMf), atNode(TL)), kindCode::Epsilon, Right, mem(TR, LM),
     sz(.5, v(LM), v(T)), sz(0, v(LM), v(T)),
     {rw(Pair{TR, Np}, Pair{TL, Nn}, Pair{TM, X}, Pair{LM, X}, Pair{LMf, X})}},
    {when(filled(LL), atNode(LLf), atNode(TM)), kindCode::Gamma, Right, mem(TR, LL),  // γ
     sz(.25, v(LL), v(T)), sz(.25, mx(LL, T)),
     {rw(Pair{TR, Np}, Pair{TM, Nn}, Pair{TL, X}, Pair{LL, X}, Pair{LLf, X})}},
    {when(filled(LR), atNode(LRf), atNode(TM)), kindCode::Gamma, Left, mem(TL, LR),
     sz(.25, v(LR), v(T)), sz(.25, mx(LR, T)),
     {rw(Pair{TL, Np}, Pair{TM, Nn}, Pair{TR, X}, Pair{LR, X}, Pair{LRf, X})}},
    {when(filled(LL), filled(LR), atNode(LLf), atNode(LRf)), kindCode::Beta, Left, mem(TM, LLf, LR),  // β
     sz(.75, v(T), v(LL), v(LR)), sz(.25, mxRight(T, LL, LR)),
     {rw(Pair{TM, Np}, Pair{TL, X}, Pair{TR, X}),
      rw(Pair{LL, X}, Pair{LLf, Nn}, Pair{LR, X}, Pair{LRf, X})}},
    {when(filled(LL), filled(LM), atNode(LLf), atNode(LMf)), kindCode::Zeta, Right, mem(TR, LL, LM),  // ζ
     sz(.5, mx(LL, LM), v(T)), sz(0, mx(LL, T), v(LM)),
     {rw(Pair{TR, Np}, Pair{TL, X}, Pair{TM, X}, Pair{LM, X}, Pair{LMf, Nn}),
      rw(Pair{LL, X}, Pair{LLf, X})}},
    {when(filled(LM), filled(LR), atNode(LRf), atNode(LMf)), kindCode::Zeta, Left, mem(TL, LR, LM),
     sz(.5, mx(LR, LM), v(T)), sz(0, mx(LR, T), v(LM)),
     {rw(Pair{TL, Np}, Pair{TR, X}, Pair{TM, X}, Pair{LM, X}, Pair{LMf, Nn}),
      rw(Pair{LR, X}, Pair{LRf, X})}},
};
// clang-format on

// Fork at the middle end, its parts running to the two outer ends or their lone parts' far ends.
// clang-format off
constexpr Pattern kMiddleFork[] = {
    {when(meets(F1f, TL), meets(F2f, TR)), kindCode::WhiteStar, Left, mem(TL, F1f, F2),  // ☆
     sz(.5, v(F1), v(F2), v(T)), sz(0, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn})}},
    {when(meets(F2f, TL), meets(F1f, TR)), kindCode::WhiteStar, Left, mem(TL, F2f, F1),
     sz(.5, v(F1), v(F2), v(T)), sz(0, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np})}},
    {when(meets(F1f, LLf), meets(F2f, TR)), kindCode::WhiteTriangle, Left, mem(TL, LLf, F1f, F2),  // △
     sz(.5, mx(F1, LL), v(F2), v(T)), sz(0, mx(F1, F2), mx(T, LL)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, LLf), meets(F1f, TR)), kindCode::WhiteTriangle, Left, mem(TL, LLf, F2f, F1),
     sz(.5, mx(F2, LL), v(F1), v(T)), sz(0, mx(F2, F1), mx(T, LL)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F1f, LRf), meets(F2f, TL)), kindCode::WhiteTriangle, Right, mem(TR, LRf, F1f, F2),
     sz(.5, mx(F1, LR), v(F2), v(T)), sz(0, mx(F1, F2), mx(T, LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LRf), meets(F1f, TL)), kindCode::WhiteTriangle, Right, mem(TR, LRf, F2f, F1),
     sz(.5, mx(F2, LR), v(F1), v(T)), sz(0, mx(F2, F1), mx(T, LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F1f, LLf), meets(F2f, LRf)), kindCode::WhiteDiamond, Left, mem(TL, LLf, LR, F1f, F2),  // ◇
     sz(.5, mx(F1, LL), mx(F2, LR), v(T)), sz(0, mx(F1, F2), mx(T, LL, LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}),
      rw(Pair{LL, X}, Pair{LLf, X}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LLf), meets(F1f, LRf)), kindCode::WhiteDiamond, Left, mem(TL, LLf, LR, F2f, F1),
     sz(.5, mx(F2, LL), mx(F1, LR), v(T)), sz(0, mx(F2, F1), mx(T, LL, LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}),
      rw(Pair{LL, X}, Pair{LLf, X}, Pair{LR, X}, Pair{LRf, X})}},
};
// clang-format on

// Fork behind the middle end's lone part: a bridge whose cross arm is that lone part.
// clang-format off
constexpr Pattern kBehindMiddleLone[] = {
    {when(meets(F1f, TL), meets(F2f, TR)), kindCode::BlackStar, Left, mem(TL, LMf, F1f, F2),  // ★
     sz(.5, v(F1), v(F2), v(T), v(LM)), sz(0, mx(F1, F2), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, TL), meets(F1f, TR)), kindCode::BlackStar, Left, mem(TL, LMf, F2f, F1),
     sz(.5, v(F1), v(F2), v(T), v(LM)), sz(0, mx(F1, F2), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F1f, LLf), meets(F2f, TR)), kindCode::BlackTriangle, Left, mem(TL, LMf, LLf, F1f, F2),  // ▲
     sz(.5, mx(F1, LL), v(F2), v(T), v(LM)), sz(0, mx(F1, F2), mx(T, LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, LLf), meets(F1f, TR)), kindCode::BlackTriangle, Left, mem(TL, LMf, LLf, F2f, F1),
     sz(.5, mx(F2, LL), v(F1), v(T), v(LM)), sz(0, mx(F2, F1), mx(T, LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F1f, LRf), meets(F2f, TL)), kindCode::BlackTriangle, Right, mem(TR, LMf, LRf, F1f, F2),
     sz(.5, mx(F1, LR), v(F2), v(T), v(LM)), sz(0, mx(F1, F2), mx(T, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LRf), meets(F1f, TL)), kindCode::BlackTriangle, Right, mem(TR, LMf, LRf, F2f, F1),
     sz(.5, mx(F2, LR), v(F1), v(T), v(LM)), sz(0, mx(F2, F1), mx(T, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F1f, LLf), meets(F2f, LRf)), kindCode::BlackDiamond, Left, mem(TL, LMf, LLf, LR, F1f, F2),  // ◆
     sz(.5, mx(F1, LL), mx(F2, LR), v(T), v(LM)), sz(0, mx(F1, F2), mx(T, LL, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X}),
      rw(Pair{LL, X}, Pair{LLf, X}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LLf), meets(F1f, LRf)), kindCode::BlackDiamond, Left, mem(TL, LMf, LLf, LR, F2f, F1),
     sz(.5, mx(F2, LL), mx(F1, LR), v(T), v(LM)), sz(0, mx(F2, F1), mx(T, LL, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X}),
      rw(Pair{LL, X}, Pair{LLf, X}, Pair{LR, X}, Pair{LRf, X})}},
};
// clang-format on

// Fork at the left end, one part reaching the middle side, the other the right side.
// clang-format off
constexpr Pattern kLeftFork[] = {
    {when(meets(F1f, TM), meets(F2f, TR)), kindCode::NotLess, Right, mem(TR, F2f, F1),  // ≮
     sz(.5, v(F1), mx(F2, T)), sz(.125, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np})}},
    {when(meets(F2f, TM), meets(F1f, TR)), kindCode::NotLess, Right, mem(TR, F1f, F2),
     sz(.5, v(F2), mx(F1, T)), sz(.125, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn})}},
    {when(meets(F1f, LMf), meets(F2f, TR)), kindCode::Proportional, Right, mem(TR, LM, F2f, F1),  // ∝
     sz(.5, mx(F1, LM), mx(F2, T)), sz(0, mx(F1, F2), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, TR)), kindCode::Proportional, Right, mem(TR, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, T)), sz(0, mx(F2, F1), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F1f, LRf), meets(F2f, TM)), kindCode::Union, Right, mem(TR, LRf, F1f, F2),  // ∪
     sz(.5, mx(F1, LR), v(F2), v(T)), sz(.125, mx(F1, F2), mx(T, LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LRf), meets(F1f, TM)), kindCode::Union, Right, mem(TR, LRf, F2f, F1),
     sz(.5, mx(F2, LR), v(F1), v(T)), sz(.125, mx(F2, F1), mx(T, LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F1f, LMf), meets(F2f, LRf)), kindCode::AllEqual, Right, mem(TR, LRf, LM, F2f, F1),  // ≌
     sz(.5, mx(F1, LM), mx(F2, LR), v(T)), sz(0, mx(F1, F2), mx(T, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LMf), meets(F1f, LRf)), kindCode::AllEqual, Right, mem(TR, LRf, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, LR), v(T)), sz(0, mx(F2, F1), mx(T, LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
};
// clang-format on

// Fork behind the left end's lone part, reaching the middle and right sides.
// clang-format off
constexpr Pattern kBehindLeftLone[] = {
    {when(meets(F1f, TM), meets(F2f, TR)), kindCode::NotGreater, Right, mem(TR, LLf, F2f, F1),  // ≯
     sz(.5, v(F1), v(F2), mx(T, LL)), sz(.125, mx(F1, F2), v(T), v(LL)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, TM), meets(F1f, TR)), kindCode::NotGreater, Right, mem(TR, LLf, F1f, F2),
     sz(.5, v(F1), v(F2), mx(T, LL)), sz(.125, mx(F1, F2), v(T), v(LL)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F1f, LMf), meets(F2f, TR)), kindCode::Infinity, Right, mem(TR, LLf, LM, F2f, F1),  // ∞
     sz(.5, mx(F1, LM), v(F2), mx(T, LL)), sz(0, mx(F1, F2), v(T), v(LM), v(LL)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, TR)), kindCode::Infinity, Right, mem(TR, LLf, LM, F1f, F2),
     sz(.5, mx(F2, LM), v(F1), mx(T, LL)), sz(0, mx(F2, F1), v(T), v(LM), v(LL)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F1f, LRf), meets(F2f, TM)), kindCode::Intersection, Right, mem(TR, LLf, LRf, F1f, F2),  // ∩
     sz(.5, mx(F1, LR), v(F2), mx(T, LL)), sz(.125, mx(F1, F2), mx(T, LR), v(LL)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, LRf), meets(F1f, TM)), kindCode::Intersection, Right, mem(TR, LLf, LRf, F2f, F1),
     sz(.5, mx(F2, LR), v(F1), mx(T, LL)), sz(.125, mx(F2, F1), mx(T, LR), v(LL)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F1f, LMf), meets(F2f, LRf)), kindCode::ReversedTilde, Right, mem(TR, LLf, LRf, LM, F2f, F1),  // ∽
     sz(.5, mx(F1, LM), mx(F2, LR), mx(T, LL)), sz(0, mx(F1, F2), mx(T, LR), v(LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X}),
      rw(Pair{LR, X}, Pair{LRf, X}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, LRf)), kindCode::ReversedTilde, Right, mem(TR, LLf, LRf, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, LR), mx(T, LL)), sz(0, mx(F2, F1), mx(T, LR), v(LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X}),
      rw(Pair{LR, X}, Pair{LRf, X}, Pair{LM, X}, Pair{LMf, X})}},
};
// clang-format on

// Fork at the right end, one part reaching the middle side, the other the left side.
// clang-format off
constexpr Pattern kRightFork[] = {
    {when(meets(F1f, TM), meets(F2f, TL)), kindCode::NotLess, Left, mem(TL, F2f, F1),  // ≮
     sz(.5, v(F1), mx(F2, T)), sz(.125, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np})}},
    {when(meets(F2f, TM), meets(F1f, TL)), kindCode::NotLess, Left, mem(TL, F1f, F2),
     sz(.5, v(F2), mx(F1, T)), sz(.125, mx(F1, F2), v(T)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn})}},
    {when(meets(F1f, LMf), meets(F2f, TL)), kindCode::Proportional, Left, mem(TL, LM, F2f, F1),  // ∝
     sz(.5, mx(F1, LM), mx(F2, T)), sz(0, mx(F1, F2), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, TL)), kindCode::Proportional, Left, mem(TL, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, T)), sz(0, mx(F2, F1), v(T), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F1f, LLf), meets(F2f, TM)), kindCode::Union, Left, mem(TL, LLf, F1f, F2),  // ∪
     sz(.5, mx(F1, LL), v(F2), v(T)), sz(.125, mx(F1, F2), mx(T, LL)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, LLf), meets(F1f, TM)), kindCode::Union, Left, mem(TL, LLf, F2f, F1),
     sz(.5, mx(F2, LL), v(F1), v(T)), sz(.125, mx(F2, F1), mx(T, LL)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F1f, LMf), meets(F2f, LLf)), kindCode::AllEqual, Left, mem(TL, LLf, LM, F2f, F1),  // ≌
     sz(.5, mx(F1, LM), mx(F2, LL), v(T)), sz(0, mx(F1, F2), mx(T, LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, LLf)), kindCode::AllEqual, Left, mem(TL, LLf, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, LL), v(T)), sz(0, mx(F2, F1), mx(T, LL), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LL, X}, Pair{LLf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
};
// clang-format on

// Fork behind the right end's lone part, reaching the middle and left sides.
// clang-format off
constexpr Pattern kBehindRightLone[] = {
    {when(meets(F1f, TM), meets(F2f, TL)), kindCode::NotGreater, Left, mem(TL, LRf, F2f, F1),  // ≯
     sz(.5, v(F1), v(F2), mx(T, LR)), sz(.125, mx(F1, F2), v(T), v(LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F2f, TM), meets(F1f, TL)), kindCode::NotGreater, Left, mem(TL, LRf, F1f, F2),
     sz(.5, v(F1), v(F2), mx(T, LR)), sz(.125, mx(F1, F2), v(T), v(LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X})}},
    {when(meets(F1f, LMf), meets(F2f, TL)), kindCode::Infinity, Left, mem(TL, LRf, LM, F2f, F1),  // ∞
     sz(.5, mx(F1, LM), v(F2), mx(T, LR)), sz(0, mx(F1, F2), v(T), v(LM), v(LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F2f, LMf), meets(F1f, TL)), kindCode::Infinity, Left, mem(TL, LRf, LM, F1f, F2),
     sz(.5, mx(F2, LM), v(F1), mx(T, LR)), sz(0, mx(F2, F1), v(T), v(LM), v(LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X}), rw(Pair{LM, X}, Pair{LMf, X})}},
    {when(meets(F1f, LLf), meets(F2f, TM)), kindCode::Intersection, Left, mem(TL, LRf, LLf, F1f, F2),  // ∩
     sz(.5, mx(F1, LL), v(F2), mx(T, LR)), sz(.125, mx(F1, F2), mx(T, LL), v(LR)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X}), rw(Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, LLf), meets(F1f, TM)), kindCode::Intersection, Left, mem(TL, LRf, LLf, F2f, F1),
     sz(.5, mx(F2, LL), v(F1), mx(T, LR)), sz(.125, mx(F2, F1), mx(T, LL), v(LR)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X}), rw(Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F1f, LMf), meets(F2f, LLf)), kindCode::ReversedTilde, Left, mem(TL, LRf, LLf, LM, F2f, F1),  // ∽
     sz(.5, mx(F1, LM), mx(F2, LL), mx(T, LR)), sz(0, mx(F1, F2), mx(T, LL), v(LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Nn}, Pair{F2f, Np}, Pair{LR, X}, Pair{LRf, X}),
      rw(Pair{LM, X}, Pair{LMf, X}, Pair{LL, X}, Pair{LLf, X})}},
    {when(meets(F2f, LMf), meets(F1f, LLf)), kindCode::ReversedTilde, Left, mem(TL, LRf, LLf, LM, F1f, F2),
     sz(.5, mx(F2, LM), mx(F1, LL), mx(T, LR)), sz(0, mx(F2, F1), mx(T, LL), v(LR), v(LM)),
     {kForkFirst, rw(Pair{F1f, Np}, Pair{F2f, Nn}, Pair{LR, X}, Pair{LRf, X}),
      rw(Pair{LM, X}, Pair{LMf, X}, Pair{LL, X}, Pair{LLf, X})}},
};
// clang-format on

// clang-format off
constexpr Group kGroups[] = {
    {X, X, kBridgedEnds},
    {TM, X, kMiddleFork},
    {LMf, LM, kBehindMiddleLone},
    {TL, X, kLeftFork},
    {LLf, X, kBehindLeftLone},
    {TR, X, kRightFork},
    {LRf, X, kBehindRightLone},
};
// clang-format on

}  // namespace

// Order is priority, since patternAt tries the groups in this order at each node. Bridged ends
// come first, then, for the middle, left and right ends in turn, the fork at the end before the
// fork behind its lone part. Each entry gives the anchor, a role that must be filled, and the
// rows. takeFork needs the node to hold the anchor's text and exactly two plain terminals besides.
// Only the behind-middle group also demands LM; the other behind-lone groups rely on a missing
// lone part's far text sitting in no node. The span views static arrays, so Pattern pointers from
// patternAt stay valid.
std::span<const Group> groups() { return kGroups; }

}  // namespace qm::neighbourhood

// The pattern tables of foldThreeTerminalNeighbourhoods: every pattern names the texts it tests,
// lists and rewrites by their role around the three-terminal part, so that one engine runs them all.
#pragma once

#include <array>
#include <span>

namespace qm::neighbourhood {

// The texts a pattern works with. For a terminal X, "Far" is X's partner, the other terminal of
// its part; a lone part's far end, a fork member's far end.
// clang-format off
enum class Role : unsigned char {
    None,                                  // the empty text
    Left, Middle, Right,                   // the three ends
    Part,                                  // the three-terminal part itself (for its size)
    LoneLeft, LoneMiddle, LoneRight,       // the lone parts at the ends
    LoneLeftFar, LoneMiddleFar, LoneRightFar,
    Fork1, Fork2,                          // the fork's two members other than its anchor, in node order
    Fork1Far, Fork2Far,
    NewPositive, NewNegative,              // the new part's terminals
    Count
};
// clang-format on

// clang-format off
enum class Test : unsigned char {
    None,
    Filled,   // a's text is not empty
    AtNode,   // the node being tried holds a's text
    Meet,     // some node holds a's text and b's text
};
// clang-format on

struct Check {
    Test test = Test::None;
    Role a = Role::None;
    Role b = Role::None;
};

// One summand of a size: the width (or height) of one part, or the running maxTolerant of two or
// three, left to right, or with `nestedRight` as maxTolerant(first, maxTolerant(second, third)).
struct Term {
    std::array<Role, 3> roles{};
    bool nestedRight = false;
};

// Summands taken left to right, then the constant.
struct Size {
    std::array<Term, 4> terms{};
    double constant = 0.0;
};

// One (old, new) pair of a rewrite; a new role None drops the old text.
struct Pair {
    Role from = Role::None;
    Role to = Role::None;
};
using Rewrite = std::array<Pair, 5>;

struct Pattern {
    std::array<Check, 4> checks{};  // all must hold, tested in order
    char16_t code = 0;
    bool leftSide = false;  // sides "左", else "右"
    std::array<Role, 6> members{};
    Size width;
    Size height;
    std::array<Rewrite, 3> rewrites{};  // applied in order to each node; an empty first pair ends them
};

// A group of patterns tried at one node. A fork group first needs its anchor text in the node,
// together with exactly two more members, which become the fork members.
struct Group {
    Role anchor = Role::None;  // None: no fork (the patterns test the node themselves)
    Role needsFilled = Role::None;  // a text that must not be empty before the anchor is looked for
    std::span<const Pattern> patterns;
};

// The seven groups in the order they are tried at a node.
std::span<const Group> groups();

}  // namespace qm::neighbourhood

// The pair patterns, in groups tried in this order for every ordered pair (A, B). Each gives the
// fold of the lowest-numbered pattern of its group that holds, or nothing.
#pragma once

#include <optional>

#include "diagram/rules/pair_facts.h"
#include "diagram/rules/pair_fold.h"

namespace qm {

// The kind codes of the pair folds built so far.
namespace pairCode {
inline constexpr char16_t Eta = u'\u03b7';      // η
inline constexpr char16_t Theta = u'\u03b8';    // θ
inline constexpr char16_t Iota = u'\u03b9';     // ι
inline constexpr char16_t Kappa = u'\u03ba';    // κ
inline constexpr char16_t Lambda = u'\u03bb';   // λ
inline constexpr char16_t Mu = u'\u03bc';       // μ
inline constexpr char16_t Nu = u'\u03bd';       // ν
inline constexpr char16_t Xi = u'\u03be';       // ξ
inline constexpr char16_t Omicron = u'\u03bf';  // ο (Greek)
inline constexpr char16_t Pi = u'\u03c0';       // π
}  // namespace pairCode

// The fold of the first pattern, in the order of trial, that holds for the pair; nothing when none.
std::optional<PairFold> firstPairFold(const PairFacts& facts, const VirtualPartTable& table);

// Two links between the pair: two bare wires (1-13), or one bare wire and one part that bridges
// another end of each (14-49).
std::optional<PairFold> matchTwoDirectLinks(const PairFacts& facts, const VirtualPartTable& table);

}  // namespace qm

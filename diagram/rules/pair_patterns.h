// The pair patterns, in groups tried in this order for every ordered pair (A, B). Each gives the
// fold of the lowest-numbered pattern of its group that holds, or nothing.
#pragma once

#include <optional>

#include "diagram/rules/pair_facts.h"
#include "diagram/rules/pair_fold.h"

namespace qm {

// The kind codes of the pair folds built so far.
namespace pairCode {
inline constexpr char16_t Eta = u'\u03b7';  // η
inline constexpr char16_t Theta = u'\u03b8';  // θ
inline constexpr char16_t Iota = u'\u03b9';  // ι
inline constexpr char16_t Kappa = u'\u03ba';  // κ
inline constexpr char16_t Lambda = u'\u03bb';  // λ
inline constexpr char16_t Mu = u'\u03bc';  // μ
inline constexpr char16_t Nu = u'\u03bd';  // ν
inline constexpr char16_t Xi = u'\u03be';  // ξ
inline constexpr char16_t Omicron = u'\u03bf';  // ο (Greek)
inline constexpr char16_t Pi = u'\u03c0';  // π
inline constexpr char16_t Rho = u'\u03c1';  // ρ
inline constexpr char16_t Sigma = u'\u03c3';  // σ
inline constexpr char16_t Tau = u'\u03c4';  // τ
inline constexpr char16_t Upsilon = u'\u03c5';  // υ
inline constexpr char16_t Omega = u'\u03c9';  // ω
inline constexpr char16_t CyrIo = u'\u0451';  // ё
inline constexpr char16_t CyrEm = u'\u043c';  // м
inline constexpr char16_t CyrSoftSign = u'\u044c';  // ь
inline constexpr char16_t BopomofoT = u'\u310a';  // ㄊ
inline constexpr char16_t BopomofoQ = u'\u3111';  // ㄑ
inline constexpr char16_t CyrA = u'\u0430';  // а
inline constexpr char16_t CyrBe = u'\u0431';  // б
inline constexpr char16_t CyrVe = u'\u0432';  // в
inline constexpr char16_t CyrGhe = u'\u0433';  // г
inline constexpr char16_t CyrDe = u'\u0434';  // д
inline constexpr char16_t CyrIe = u'\u0435';  // е
inline constexpr char16_t CyrZhe = u'\u0436';  // ж
inline constexpr char16_t CyrZe = u'\u0437';  // з
inline constexpr char16_t CyrI = u'\u0438';  // и
inline constexpr char16_t CyrShortI = u'\u0439';  // й
inline constexpr char16_t CyrKa = u'\u043a';  // к (not the Greek κ)
inline constexpr char16_t CyrEl = u'\u043b';  // л (not the Greek λ)
// A's middle joined to an end of B: by a wire, н to ъ and ы; through one part, э to ㄆ.
inline constexpr char16_t CyrEn = u'\u043d';  // н
inline constexpr char16_t CyrO = u'\u043e';  // о (not the Greek ο)
inline constexpr char16_t CyrPe = u'\u043f';  // п (not the Greek π)
inline constexpr char16_t CyrEr = u'\u0440';  // р (not the Greek ρ)
inline constexpr char16_t CyrEs = u'\u0441';  // с
inline constexpr char16_t CyrTe = u'\u0442';  // т (not the Greek τ)
inline constexpr char16_t CyrU = u'\u0443';  // у (not the Greek υ)
inline constexpr char16_t CyrEf = u'\u0444';  // ф
inline constexpr char16_t CyrHa = u'\u0445';  // х
inline constexpr char16_t CyrTse = u'\u0446';  // ц
inline constexpr char16_t CyrChe = u'\u0447';  // ч
inline constexpr char16_t CyrSha = u'\u0448';  // ш
inline constexpr char16_t CyrShcha = u'\u0449';  // щ
inline constexpr char16_t CyrHard = u'\u044a';  // ъ
inline constexpr char16_t CyrYeru = u'\u044b';  // ы
inline constexpr char16_t CyrE = u'\u044d';  // э
inline constexpr char16_t CyrYu = u'\u044e';  // ю
inline constexpr char16_t CyrYa = u'\u044f';  // я
inline constexpr char16_t BopomofoB = u'\u3105';  // ㄅ
inline constexpr char16_t BopomofoD = u'\u3109';  // ㄉ
inline constexpr char16_t Caron = u'\u02c7';  // ˇ
inline constexpr char16_t GraveTone = u'\u02cb';  // ˋ
inline constexpr char16_t BopomofoZh = u'\u3113';  // ㄓ
inline constexpr char16_t AcuteTone = u'\u02ca';  // ˊ
inline constexpr char16_t DotAbove = u'\u02d9';  // ˙
inline constexpr char16_t BopomofoA = u'\u311a';  // ㄚ
inline constexpr char16_t BopomofoAi = u'\u311e';  // ㄞ
inline constexpr char16_t BopomofoAn = u'\u3122';  // ㄢ
inline constexpr char16_t BopomofoEr = u'\u3126';  // ㄦ
inline constexpr char16_t BopomofoP = u'\u3106';  // ㄆ
// In a row, an outer end of A joined to an outer end of B by a wire or one part.
inline constexpr char16_t BopomofoG = u'\u310d';  // ㄍ
inline constexpr char16_t BopomofoJ = u'\u3110';  // ㄐ
inline constexpr char16_t BopomofoCh = u'\u3114';  // ㄔ
inline constexpr char16_t BopomofoZ = u'\u3117';  // ㄗ
inline constexpr char16_t BopomofoI = u'\u3127';  // ㄧ
inline constexpr char16_t BopomofoO = u'\u311b';  // ㄛ
inline constexpr char16_t BopomofoEn = u'\u3123';  // ㄣ
inline constexpr char16_t BopomofoM = u'\u3107';  // ㄇ
inline constexpr char16_t BopomofoN = u'\u310b';  // ㄋ
inline constexpr char16_t BopomofoSh = u'\u3115';  // ㄕ
inline constexpr char16_t BopomofoC = u'\u3118';  // ㄘ
inline constexpr char16_t BopomofoU = u'\u3128';  // ㄨ
inline constexpr char16_t BopomofoE = u'\u311c';  // ㄜ
inline constexpr char16_t BopomofoAu = u'\u3120';  // ㄠ
inline constexpr char16_t BopomofoAng = u'\u3124';  // ㄤ
inline constexpr char16_t BopomofoF = u'\u3108';  // ㄈ
inline constexpr char16_t BopomofoL = u'\u310c';  // ㄌ
inline constexpr char16_t BopomofoH = u'\u310f';  // ㄏ
// Side by side, an outer end of A wired to an outer end of B, the middles joined.
inline constexpr char16_t BopomofoX = u'\u3112';  // ㄒ
inline constexpr char16_t BopomofoR = u'\u3116';  // ㄖ
inline constexpr char16_t BopomofoS = u'\u3119';  // ㄙ
inline constexpr char16_t BopomofoIu = u'\u3129';  // ㄩ
inline constexpr char16_t BopomofoEh = u'\u311d';  // ㄝ
inline constexpr char16_t BopomofoOu = u'\u3121';  // ㄡ
inline constexpr char16_t BopomofoEng = u'\u3125';  // ㄥ
inline constexpr char16_t Phi = u'\u03c6';  // φ
inline constexpr char16_t Psi = u'\u03c8';  // ψ
// ... the same with one part R in series between Aℓ and Bℓ.
inline constexpr char16_t UpRight = u'\u2514';  // └
inline constexpr char16_t DownRight = u'\u250c';  // ┌
inline constexpr char16_t UpRightHeavy = u'\u2515';  // ┕
inline constexpr char16_t DownRightHeavy = u'\u250d';  // ┍
inline constexpr char16_t UpHeavyRight = u'\u2516';  // ┖
inline constexpr char16_t DownHeavyRight = u'\u250e';  // ┎
inline constexpr char16_t UpRightAllHeavy = u'\u2517';  // ┗
inline constexpr char16_t DownRightAllHeavy = u'\u250f';  // ┏
inline constexpr char16_t UpLeft = u'\u2518';  // ┘
// Outer ends meeting pairwise in two three-member nodes bridged by one part.
inline constexpr char16_t DownLeft = u'\u2510';  // ┐
inline constexpr char16_t UpLeftHeavy = u'\u2519';  // ┙
inline constexpr char16_t DownLeftHeavy = u'\u2511';  // ┑
inline constexpr char16_t UpLeftAllHeavy = u'\u251b';  // ┛
inline constexpr char16_t DownLeftAllHeavy = u'\u2513';  // ┓
// A's middle as an outer end, a bridge between the nodes of A's ends (┤ to ┣: U+2524, U+251C ...).
}  // namespace pairCode

// A pattern written over roles: the first part F and the second S (A and B, or B and A in an
// exchanged form), each with its left role ℓ, middle m and right role r. The sides fix the roles:
// "左" puts ℓ on the ○ end and r on the ● end, "右" the other way round.
struct PairRoles {
    // Inline: every pair tries some hundred roles.
    PairRoles(const PairFacts& facts, const VirtualPartTable& table, const char* lr, bool exchanged = false)
        : first_(exchanged ? &facts.b : &facts.a), second_(exchanged ? &facts.a : &facts.b), table_(&table), lr_(lr)
    {
        const int f = exchanged ? pairEnd::BLeft : pairEnd::ALeft;
        const int s = exchanged ? pairEnd::ALeft : pairEnd::BLeft;
        const bool fLeft = lr[0] == 'L';
        const bool sLeft = lr[1] == 'L';
        fl = f + (fLeft ? 0 : 2);
        fm = f + 1;
        fr = f + (fLeft ? 2 : 0);
        sl = s + (sLeft ? 0 : 2);
        sm = s + 1;
        sr = s + (sLeft ? 2 : 0);
    }

    int fl, fm, fr;  // ends of F
    int sl, sm, sr;  // ends of S

    // Read only once a pattern holds: the grid sizes of F and S, and the sides, F's first.
    double wf() const { return virtualPartWidth(*first_, *table_); }
    double hf() const { return virtualPartHeight(*first_, *table_); }
    double ws() const { return virtualPartWidth(*second_, *table_); }
    double hs() const { return virtualPartHeight(*second_, *table_); }
    QStringList sides() const { return pairSides(lr_); }

private:
    // Every pattern tries many roles per pair: point into the facts, which outlive the roles.
    const QString* first_;
    const QString* second_;
    const VirtualPartTable* table_;
    const char* lr_;
};

// The fold of the first pattern, in the order of trial, that holds for the pair; nothing when none.
std::optional<PairFold> firstPairFold(const PairFacts& facts, const VirtualPartTable& table);

// Two links between the pair: two bare wires (1-13), or one bare wire and one part that bridges
// another end of each (14-49).
std::optional<PairFold> matchTwoDirectLinks(const PairFacts& facts, const VirtualPartTable& table);

// Two lone parts, each alone between an end of A and an end of B (50-67).
std::optional<PairFold> matchTwoLoneBridges(const PairFacts& facts, const VirtualPartTable& table);

// Two ends of each part meeting in shared nodes, and a third link by a wire or one lone part (68-97).
std::optional<PairFold> matchSharedNodeLinks(const PairFacts& facts, const VirtualPartTable& table);

// Middles joined by a wire or one lone part, outer ends joined through lone parts whose far ends
// reach the other part's end or meet each other (98-121).
std::optional<PairFold> matchLonePartsAcross(const PairFacts& facts, const VirtualPartTable& table);

// A ladder: the middles bridged by one lone part, the left ends and the right ends each joined
// through one or two lone parts or a shared node (122-137).
std::optional<PairFold> matchMiddleBridgeLadders(const PairFacts& facts, const VirtualPartTable& table);

// How two terminals x (of A) and y (of B) are linked: in one node, by a lone part at x reaching
// y's node, by a lone part at y reaching x's node, or by lone parts at both meeting at their far
// ends.
enum class PairLink { Shared, FromA, FromB, Meet };
bool pairLinkHolds(const PairFacts& facts, PairLink link, int x, int y);
inline bool usesPartAtA(PairLink link) { return link == PairLink::FromA || link == PairLink::Meet; }
inline bool usesPartAtB(PairLink link) { return link == PairLink::FromB || link == PairLink::Meet; }

// A's middle wired alone to an end of B, the other ends linked to B's middle and B's other end
// through shared nodes or lone parts (138-193); the same joined through one lone part, and the wired
// joint with both links through two parts (194-257).
std::optional<PairFold> matchMiddleJoinedToEnd(const PairFacts& facts, const VirtualPartTable& table);

// In a row: an outer end Ar of A joined to an outer end Bℓ of B by a wire or one lone part, Aℓ
// linked to B's middle and A's middle to Br (258-329).
std::optional<PairFold> matchEndToEndRows(const PairFacts& facts, const VirtualPartTable& table);

// Side by side: Aℓ wired alone to Bℓ (330-365) or joined to it through one lone part R in series
// (366-401), the middles joined and Ar joined to Br.
std::optional<PairFold> matchSideBySide(const PairFacts& facts, const VirtualPartTable& table);

// Side by side with a bridge: Aℓ and Bℓ reach one three-member node, Ar and Br another, each
// directly or through a lone part, and one part X joins the two nodes; the middles stay outside
// (402-413).
std::optional<PairFold> matchBridgeBetweenEnds(const PairFacts& facts, const VirtualPartTable& table);

// A's middle as one outer end and an end of B as the other: A's ends and B's remaining end and
// middle meet, directly or through lone parts, in two three-member nodes bridged by one part
// (414-477).
std::optional<PairFold> matchMiddleAsOuterEnd(const PairFacts& facts, const VirtualPartTable& table);

// The middles' node bridged to the node where an end of each part meets the other, each leg
// directly or through a lone part; the other two ends are the outer ends (478-517).
std::optional<PairFold> matchBridgeFromMiddles(const PairFacts& facts, const VirtualPartTable& table);

// The crossed form: A's middle and an end of B meet in one node, an end of A and B's middle in
// another, bridged by one part (518-557).
std::optional<PairFold> matchCrossedBridge(const PairFacts& facts, const VirtualPartTable& table);

// Every end of one part meeting an end of the other in a node with further members: the two act as
// one three-terminal part "〓" (558-561).
inline constexpr char16_t kDoubledThreeTerminal = u'\u3013';  // 〓
std::optional<PairFold> matchDoubledThreeTerminal(const PairFacts& facts, const VirtualPartTable& table);

}  // namespace qm

// The kind codes of virtual parts: one code point each, naming the drawer's template for the
// part. Look-alike letters are different codes (Greek ο and Cyrillic о, ┦ and ┧), so each code is
// written once below as a \u escape, used by its name and compared as a code point, never by its look.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace qm {

// Which family of drawer templates draws a code.
// clang-format off
enum class TemplateGroup {
    SourceSeriesParallel,       // the source row, series, parallel, bridge, bypassed and hanging parts
    ThreeTerminalPattern,       // three-terminal parts side by side and their two-terminal forms
    Branch,                     // a three-terminal part with hanging branches
    Junction,                   // a three-terminal part with parts across two ends; itself three-terminal
    OneThreeTerminal,           // one three-terminal part with the parts wired to its ends
    PairInOneRow,               // pairs of three-terminal parts: both in one row
    PairInTwoRows,              // ... in two rows
    PairFacingMiddleLeads,      // ... with facing middle leads
    PairJoinedMiddleLeads,      // ... with joined middle leads
    PairMiddleToEndTopWire,     // ... with a middle-to-end link and a top wire
    PairMiddleToEndTopMember,   // ... with a middle-to-end link and a top member
    PairMiddleLeadsUp,          // ... with both middle leads up
    PairFirstMiddleLeadDown,    // ... in one row with the first middle lead down
    PairUnderTopMember,         // ... in a row under a top member
    PairSecondMiddleLeadDown,   // ... with the second middle lead down
    PairTopAndBottomWires,      // ... with top and bottom wires
    PairCentreRail,             // ... with a centre rail
    PairLadder,                 // ... ladders
    PairStackedCornerLead,      // ... stacked with a corner lead
    PairStacked,                // ... stacked
    PairSideBySide,             // ... side by side
    PairDiagonal,               // ... diagonal
    PairedThreeTerminal,        // two three-terminal parts acting as one; itself three-terminal
};
// clang-format on

struct KindCode {
    char16_t code;
    TemplateGroup group;
};

// Every code by name, in the order of kindCodes(). Written as \u escapes here only: everywhere
// else a code is used by its name.
// clang-format off
namespace kindCode {
// TemplateGroup::SourceSeriesParallel
inline constexpr char16_t VirtualSource = u'\u002a';  // *
inline constexpr char16_t Series = u'\u002d';  // -
inline constexpr char16_t Parallel = u'\u007c';  // |
inline constexpr char16_t Bridge = u'\u0023';  // #
inline constexpr char16_t Bypassed = u'\u0040';  // @
inline constexpr char16_t Hanging = u'\u0026';  // &
// TemplateGroup::ThreeTerminalPattern
inline constexpr char16_t ParallelThreeTerminals = u'\u2261';  // ≡
inline constexpr char16_t MiddleAlone = u'\u005c';  // backslash
inline constexpr char16_t OuterAlone = u'\u002f';  // /
inline constexpr char16_t MiddleAndOuterAlone = u'\u2234';  // ∴
inline constexpr char16_t OutersAlone = u'\u2235';  // ∵
// TemplateGroup::Branch
inline constexpr char16_t BranchAtMiddle = u'\u0024';  // $
inline constexpr char16_t BranchAtEnd = u'\u0021';  // !
inline constexpr char16_t BranchesAtEnds = u'\u005e';  // ^
inline constexpr char16_t BranchesAtMiddle = u'\u007e';  // ~
// TemplateGroup::Junction
inline constexpr char16_t AcrossLeftAndMiddle = u'\u253e';  // ┾
inline constexpr char16_t AcrossMiddleAndRight = u'\u2546';  // ╆
inline constexpr char16_t AcrossOuterEnds = u'\u253f';  // ┿
inline constexpr char16_t AcrossOuterAndLeft = u'\u2541';  // ╁
inline constexpr char16_t AcrossOuterAndRight = u'\u2549';  // ╉
inline constexpr char16_t AcrossBothHalves = u'\u2540';  // ╀
inline constexpr char16_t AcrossAllPairs = u'\u2542';  // ╂
// TemplateGroup::OneThreeTerminal
inline constexpr char16_t Alpha = u'\u03b1';  // α
inline constexpr char16_t Epsilon = u'\u03b5';  // ε
inline constexpr char16_t Gamma = u'\u03b3';  // γ
inline constexpr char16_t Zeta = u'\u03b6';  // ζ
inline constexpr char16_t Beta = u'\u03b2';  // β
inline constexpr char16_t WhiteStar = u'\u2606';  // ☆
inline constexpr char16_t WhiteTriangle = u'\u25b3';  // △
inline constexpr char16_t WhiteDiamond = u'\u25c7';  // ◇
inline constexpr char16_t BlackStar = u'\u2605';  // ★
inline constexpr char16_t BlackTriangle = u'\u25b2';  // ▲
inline constexpr char16_t BlackDiamond = u'\u25c6';  // ◆
inline constexpr char16_t NotLess = u'\u226e';  // ≮
inline constexpr char16_t Union = u'\u222a';  // ∪
inline constexpr char16_t Proportional = u'\u221d';  // ∝
inline constexpr char16_t AllEqual = u'\u224c';  // ≌
inline constexpr char16_t NotGreater = u'\u226f';  // ≯
inline constexpr char16_t Intersection = u'\u2229';  // ∩
inline constexpr char16_t Infinity = u'\u221e';  // ∞
inline constexpr char16_t ReversedTilde = u'\u223d';  // ∽
// TemplateGroup::PairInOneRow
inline constexpr char16_t Theta = u'\u03b8';  // θ
inline constexpr char16_t Mu = u'\u03bc';  // μ
inline constexpr char16_t Eta = u'\u03b7';  // η
inline constexpr char16_t Lambda = u'\u03bb';  // λ
inline constexpr char16_t Rho = u'\u03c1';  // ρ
// TemplateGroup::PairInTwoRows
inline constexpr char16_t Nu = u'\u03bd';  // ν
inline constexpr char16_t Sigma = u'\u03c3';  // σ
inline constexpr char16_t Iota = u'\u03b9';  // ι
inline constexpr char16_t Xi = u'\u03be';  // ξ
inline constexpr char16_t Tau = u'\u03c4';  // τ
inline constexpr char16_t Kappa = u'\u03ba';  // κ
inline constexpr char16_t Pi = u'\u03c0';  // π
inline constexpr char16_t Omicron = u'\u03bf';  // ο
inline constexpr char16_t Upsilon = u'\u03c5';  // υ
inline constexpr char16_t CyrIo = u'\u0451';  // ё
// TemplateGroup::PairFacingMiddleLeads
inline constexpr char16_t CyrA = u'\u0430';  // а
inline constexpr char16_t CyrBe = u'\u0431';  // б
inline constexpr char16_t CyrVe = u'\u0432';  // в
inline constexpr char16_t CyrGhe = u'\u0433';  // г
inline constexpr char16_t CyrDe = u'\u0434';  // д
inline constexpr char16_t CyrIe = u'\u0435';  // е
// TemplateGroup::PairJoinedMiddleLeads
inline constexpr char16_t CyrZhe = u'\u0436';  // ж
inline constexpr char16_t CyrZe = u'\u0437';  // з
inline constexpr char16_t CyrI = u'\u0438';  // и
inline constexpr char16_t CyrShortI = u'\u0439';  // й
inline constexpr char16_t CyrKa = u'\u043a';  // к
inline constexpr char16_t CyrEl = u'\u043b';  // л
// TemplateGroup::PairMiddleToEndTopWire
inline constexpr char16_t CyrEm = u'\u043c';  // м
inline constexpr char16_t CyrEn = u'\u043d';  // н
inline constexpr char16_t CyrO = u'\u043e';  // о
inline constexpr char16_t CyrEr = u'\u0440';  // р
inline constexpr char16_t CyrEs = u'\u0441';  // с
inline constexpr char16_t CyrU = u'\u0443';  // у
inline constexpr char16_t CyrHa = u'\u0445';  // х
inline constexpr char16_t CyrSha = u'\u0448';  // ш
inline constexpr char16_t CyrSoftSign = u'\u044c';  // ь
inline constexpr char16_t CyrE = u'\u044d';  // э
inline constexpr char16_t CyrYu = u'\u044e';  // ю
inline constexpr char16_t BopomofoB = u'\u3105';  // ㄅ
inline constexpr char16_t BopomofoD = u'\u3109';  // ㄉ
inline constexpr char16_t GraveTone = u'\u02cb';  // ˋ
inline constexpr char16_t AcuteTone = u'\u02ca';  // ˊ
// TemplateGroup::PairMiddleToEndTopMember
inline constexpr char16_t CyrPe = u'\u043f';  // п
inline constexpr char16_t CyrTe = u'\u0442';  // т
inline constexpr char16_t CyrEf = u'\u0444';  // ф
inline constexpr char16_t CyrTse = u'\u0446';  // ц
inline constexpr char16_t CyrChe = u'\u0447';  // ч
inline constexpr char16_t CyrShcha = u'\u0449';  // щ
inline constexpr char16_t CyrHardSign = u'\u044a';  // ъ
inline constexpr char16_t CyrYeru = u'\u044b';  // ы
inline constexpr char16_t CyrYa = u'\u044f';  // я
inline constexpr char16_t Caron = u'\u02c7';  // ˇ
inline constexpr char16_t BopomofoZh = u'\u3113';  // ㄓ
// TemplateGroup::PairMiddleLeadsUp
inline constexpr char16_t DotAbove = u'\u02d9';  // ˙
inline constexpr char16_t BopomofoA = u'\u311a';  // ㄚ
inline constexpr char16_t BopomofoAi = u'\u311e';  // ㄞ
inline constexpr char16_t BopomofoAn = u'\u3122';  // ㄢ
inline constexpr char16_t BopomofoEr = u'\u3126';  // ㄦ
inline constexpr char16_t BopomofoP = u'\u3106';  // ㄆ
// TemplateGroup::PairFirstMiddleLeadDown
inline constexpr char16_t BopomofoT = u'\u310a';  // ㄊ
inline constexpr char16_t BopomofoG = u'\u310d';  // ㄍ
inline constexpr char16_t BopomofoJ = u'\u3110';  // ㄐ
inline constexpr char16_t BopomofoCh = u'\u3114';  // ㄔ
inline constexpr char16_t BopomofoI = u'\u3127';  // ㄧ
inline constexpr char16_t BopomofoM = u'\u3107';  // ㄇ
inline constexpr char16_t BopomofoSh = u'\u3115';  // ㄕ
inline constexpr char16_t BopomofoC = u'\u3118';  // ㄘ
inline constexpr char16_t BopomofoU = u'\u3128';  // ㄨ
inline constexpr char16_t BopomofoAu = u'\u3120';  // ㄠ
inline constexpr char16_t BopomofoL = u'\u310c';  // ㄌ
// TemplateGroup::PairUnderTopMember
inline constexpr char16_t BopomofoZ = u'\u3117';  // ㄗ
inline constexpr char16_t BopomofoO = u'\u311b';  // ㄛ
inline constexpr char16_t BopomofoEn = u'\u3123';  // ㄣ
inline constexpr char16_t BopomofoN = u'\u310b';  // ㄋ
inline constexpr char16_t BopomofoE = u'\u311c';  // ㄜ
inline constexpr char16_t BopomofoAng = u'\u3124';  // ㄤ
inline constexpr char16_t BopomofoF = u'\u3108';  // ㄈ
inline constexpr char16_t BopomofoH = u'\u310f';  // ㄏ
// TemplateGroup::PairSecondMiddleLeadDown
inline constexpr char16_t BopomofoQ = u'\u3111';  // ㄑ
inline constexpr char16_t BopomofoX = u'\u3112';  // ㄒ
inline constexpr char16_t BopomofoR = u'\u3116';  // ㄖ
inline constexpr char16_t BopomofoS = u'\u3119';  // ㄙ
inline constexpr char16_t BopomofoIu = u'\u3129';  // ㄩ
inline constexpr char16_t BopomofoEh = u'\u311d';  // ㄝ
// TemplateGroup::PairTopAndBottomWires
inline constexpr char16_t BopomofoOu = u'\u3121';  // ㄡ
inline constexpr char16_t Omega = u'\u03c9';  // ω
inline constexpr char16_t LightDownAndRight = u'\u250c';  // ┌
inline constexpr char16_t DownHeavyAndRightLight = u'\u250e';  // ┎
// TemplateGroup::PairCentreRail
inline constexpr char16_t Phi = u'\u03c6';  // φ
inline constexpr char16_t LightUpAndRight = u'\u2514';  // └
inline constexpr char16_t UpLightAndRightHeavy = u'\u2515';  // ┕
inline constexpr char16_t UpHeavyAndRightLight = u'\u2516';  // ┖
inline constexpr char16_t HeavyDownAndRight = u'\u250f';  // ┏
inline constexpr char16_t BopomofoEng = u'\u3125';  // ㄥ
inline constexpr char16_t Psi = u'\u03c8';  // ψ
inline constexpr char16_t DownLightAndRightHeavy = u'\u250d';  // ┍
inline constexpr char16_t HeavyUpAndRight = u'\u2517';  // ┗
inline constexpr char16_t LightUpAndLeft = u'\u2518';  // ┘
// TemplateGroup::PairLadder
inline constexpr char16_t LightDownAndLeft = u'\u2510';  // ┐
inline constexpr char16_t UpLightAndLeftHeavy = u'\u2519';  // ┙
inline constexpr char16_t DownLightAndLeftHeavy = u'\u2511';  // ┑
inline constexpr char16_t HeavyUpAndLeft = u'\u251b';  // ┛
inline constexpr char16_t HeavyDownAndLeft = u'\u2513';  // ┓
// TemplateGroup::PairStackedCornerLead
inline constexpr char16_t LightVerticalAndLeft = u'\u2524';  // ┤
inline constexpr char16_t LightVerticalAndRight = u'\u251c';  // ├
inline constexpr char16_t VerticalLightAndLeftHeavy = u'\u2525';  // ┥
inline constexpr char16_t VerticalLightAndRightHeavy = u'\u251d';  // ┝
inline constexpr char16_t UpHeavyAndLeftDownLight = u'\u2526';  // ┦
inline constexpr char16_t UpHeavyAndRightDownLight = u'\u251e';  // ┞
inline constexpr char16_t DownHeavyAndLeftUpLight = u'\u2527';  // ┧
inline constexpr char16_t DownHeavyAndRightUpLight = u'\u251f';  // ┟
inline constexpr char16_t VerticalHeavyAndLeftLight = u'\u2528';  // ┨
// TemplateGroup::PairStacked
inline constexpr char16_t VerticalHeavyAndRightLight = u'\u2520';  // ┠
inline constexpr char16_t DownLightAndLeftUpHeavy = u'\u2529';  // ┩
inline constexpr char16_t DownLightAndRightUpHeavy = u'\u2521';  // ┡
inline constexpr char16_t UpLightAndLeftDownHeavy = u'\u252a';  // ┪
inline constexpr char16_t UpLightAndRightDownHeavy = u'\u2522';  // ┢
inline constexpr char16_t HeavyVerticalAndLeft = u'\u252b';  // ┫
inline constexpr char16_t HeavyVerticalAndRight = u'\u2523';  // ┣
// TemplateGroup::PairSideBySide
inline constexpr char16_t LightUpAndHorizontal = u'\u2534';  // ┴
inline constexpr char16_t LightDownAndHorizontal = u'\u252c';  // ┬
inline constexpr char16_t LeftHeavyAndRightUpLight = u'\u2535';  // ┵
inline constexpr char16_t LeftHeavyAndRightDownLight = u'\u252d';  // ┭
inline constexpr char16_t RightHeavyAndLeftUpLight = u'\u2536';  // ┶
inline constexpr char16_t RightHeavyAndLeftDownLight = u'\u252e';  // ┮
inline constexpr char16_t UpLightAndHorizontalHeavy = u'\u2537';  // ┷
inline constexpr char16_t DownLightAndHorizontalHeavy = u'\u252f';  // ┯
inline constexpr char16_t UpHeavyAndHorizontalLight = u'\u2538';  // ┸
inline constexpr char16_t DownHeavyAndHorizontalLight = u'\u2530';  // ┰
// TemplateGroup::PairDiagonal
inline constexpr char16_t RightLightAndLeftUpHeavy = u'\u2539';  // ┹
inline constexpr char16_t RightLightAndLeftDownHeavy = u'\u2531';  // ┱
inline constexpr char16_t LeftLightAndRightUpHeavy = u'\u253a';  // ┺
inline constexpr char16_t LeftLightAndRightDownHeavy = u'\u2532';  // ┲
inline constexpr char16_t HeavyUpAndHorizontal = u'\u253b';  // ┻
inline constexpr char16_t HeavyDownAndHorizontal = u'\u2533';  // ┳
inline constexpr char16_t RightUpHeavyAndLeftDownLight = u'\u2544';  // ╄
inline constexpr char16_t LightVerticalAndHorizontal = u'\u253c';  // ┼
inline constexpr char16_t LeftDownHeavyAndRightUpLight = u'\u2545';  // ╅
inline constexpr char16_t LeftHeavyAndRightVerticalLight = u'\u253d';  // ┽
// TemplateGroup::PairedThreeTerminal
inline constexpr char16_t DoubledThreeTerminal = u'\u3013';  // 〓
}  // namespace kindCode
// clang-format on

// All 181 codes, grouped by template family.
std::span<const KindCode> kindCodes();

// The group that draws the code, or nothing for a text that is not one known code.
std::optional<TemplateGroup> templateGroupOf(QStringView code);

// True for the codes whose part is itself a three-terminal element, standing in the netlist by
// "○", "◎" and "●" like a rheostat: three-terminal parts in parallel, the junction codes and the
// paired three-terminal code. Every other code's part has "∧" and "∨" ends.
bool isThreeTerminalCode(QStringView code);

inline QString kindCodeText(char16_t code) { return QString(QChar(code)); }

}  // namespace qm

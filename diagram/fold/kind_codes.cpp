/*
 * Holds the one table of kind codes, each paired with the template family that draws it, and
 * answers every lookup against it. kindCodes hands out the table in its grouped order.
 * templateGroupOf maps a one-character text to its family by scanning the table.
 * isThreeTerminalCode builds on that lookup to decide whether a code's part stands in the netlist
 * as a three-terminal element. The table is constexpr and nothing here holds state, so any call
 * may come in any order and each scans the table afresh.
 */
#include "diagram/fold/kind_codes.h"

#include <array>

namespace qm {

namespace {

// Each entry: the code and the template family that draws it.
// clang-format off
constexpr std::array<KindCode, 181> kCodes = {{
    {kindCode::VirtualSource, TemplateGroup::SourceSeriesParallel},  // *
    {kindCode::Series, TemplateGroup::SourceSeriesParallel},  // -
    {kindCode::Parallel, TemplateGroup::SourceSeriesParallel},  // |
    {kindCode::Bridge, TemplateGroup::SourceSeriesParallel},  // #
    {kindCode::Bypassed, TemplateGroup::SourceSeriesParallel},  // @
    {kindCode::Hanging, TemplateGroup::SourceSeriesParallel},  // &
    {kindCode::ParallelThreeTerminals, TemplateGroup::ThreeTerminalPattern},  // ≡
    {kindCode::MiddleAlone, TemplateGroup::ThreeTerminalPattern},  // backslash
    {kindCode::OuterAlone, TemplateGroup::ThreeTerminalPattern},  // /
    {kindCode::MiddleAndOuterAlone, TemplateGroup::ThreeTerminalPattern},  // ∴
    {kindCode::OutersAlone, TemplateGroup::ThreeTerminalPattern},  // ∵
    {kindCode::BranchAtMiddle, TemplateGroup::Branch},  // $
    {kindCode::BranchAtEnd, TemplateGroup::Branch},  // !
    {kindCode::BranchesAtEnds, TemplateGroup::Branch},  // ^
    {kindCode::BranchesAtMiddle, TemplateGroup::Branch},  // ~
    {kindCode::AcrossLeftAndMiddle, TemplateGroup::Junction},  // ┾
    {kindCode::AcrossMiddleAndRight, TemplateGroup::Junction},  // ╆
    {kindCode::AcrossOuterEnds, TemplateGroup::Junction},  // ┿
    {kindCode::AcrossOuterAndLeft, TemplateGroup::Junction},  // ╁
    {kindCode::AcrossOuterAndRight, TemplateGroup::Junction},  // ╉
    {kindCode::AcrossBothHalves, TemplateGroup::Junction},  // ╀
    {kindCode::AcrossAllPairs, TemplateGroup::Junction},  // ╂
    {kindCode::Alpha, TemplateGroup::OneThreeTerminal},  // α
    {kindCode::Epsilon, TemplateGroup::OneThreeTerminal},  // ε
    {kindCode::Gamma, TemplateGroup::OneThreeTerminal},  // γ
    {kindCode::Zeta, TemplateGroup::OneThreeTerminal},  // ζ
    {kindCode::Beta, TemplateGroup::OneThreeTerminal},  // β
    {kindCode::WhiteStar, TemplateGroup::OneThreeTerminal},  // ☆
    {kindCode::WhiteTriangle, TemplateGroup::OneThreeTerminal},  // △
    {kindCode::WhiteDiamond, TemplateGroup::OneThreeTerminal},  // ◇
    {kindCode::BlackStar, TemplateGroup::OneThreeTerminal},  // ★
    {kindCode::BlackTriangle, TemplateGroup::OneThreeTerminal},  // ▲
    {kindCode::BlackDiamond, TemplateGroup::OneThreeTerminal},  // ◆
    {kindCode::NotLess, TemplateGroup::OneThreeTerminal},  // ≮
    {kindCode::Union, TemplateGroup::OneThreeTerminal},  // ∪
    {kindCode::Proportional, TemplateGroup::OneThreeTerminal},  // ∝
    {kindCode::AllEqual, TemplateGroup::OneThreeTerminal},  // ≌
    {kindCode::NotGreater, TemplateGroup::OneThreeTerminal},  // ≯
    {kindCode::Intersection, TemplateGroup::OneThreeTerminal},  // ∩
    {kindCode::Infinity, TemplateGroup::OneThreeTerminal},  // ∞
    {kindCode::ReversedTilde, TemplateGroup::OneThreeTerminal},  // ∽
    {kindCode::Theta, TemplateGroup::PairInOneRow},  // θ
    {kindCode::Mu, TemplateGroup::PairInOneRow},  // μ
    {kindCode::Eta, TemplateGroup::PairInOneRow},  // η
    {kindCode::Lambda, TemplateGroup::PairInOneRow},  // λ
    {kindCode::Rho, TemplateGroup::PairInOneRow},  // ρ
    {kindCode::Nu, TemplateGroup::PairInTwoRows},  // ν
    {kindCode::Sigma, TemplateGroup::PairInTwoRows},  // σ
    {kindCode::Iota, TemplateGroup::PairInTwoRows},  // ι
    {kindCode::Xi, TemplateGroup::PairInTwoRows},  // ξ
    {kindCode::Tau, TemplateGroup::PairInTwoRows},  // τ
    {kindCode::Kappa, TemplateGroup::PairInTwoRows},  // κ
    {kindCode::Pi, TemplateGroup::PairInTwoRows},  // π
    {kindCode::Omicron, TemplateGroup::PairInTwoRows},  // ο
    {kindCode::Upsilon, TemplateGroup::PairInTwoRows},  // υ
    {kindCode::CyrIo, TemplateGroup::PairInTwoRows},  // ё
    {kindCode::CyrA, TemplateGroup::PairFacingMiddleLeads},  // а
    {kindCode::CyrBe, TemplateGroup::PairFacingMiddleLeads},  // б
    {kindCode::CyrVe, TemplateGroup::PairFacingMiddleLeads},  // в
    {kindCode::CyrGhe, TemplateGroup::PairFacingMiddleLeads},  // г
    {kindCode::CyrDe, TemplateGroup::PairFacingMiddleLeads},  // д
    {kindCode::CyrIe, TemplateGroup::PairFacingMiddleLeads},  // е
    {kindCode::CyrZhe, TemplateGroup::PairJoinedMiddleLeads},  // ж
    {kindCode::CyrZe, TemplateGroup::PairJoinedMiddleLeads},  // з
    {kindCode::CyrI, TemplateGroup::PairJoinedMiddleLeads},  // и
    {kindCode::CyrShortI, TemplateGroup::PairJoinedMiddleLeads},  // й
    {kindCode::CyrKa, TemplateGroup::PairJoinedMiddleLeads},  // к
    {kindCode::CyrEl, TemplateGroup::PairJoinedMiddleLeads},  // л
    {kindCode::CyrEm, TemplateGroup::PairMiddleToEndTopWire},  // м
    {kindCode::CyrEn, TemplateGroup::PairMiddleToEndTopWire},  // н
    {kindCode::CyrO, TemplateGroup::PairMiddleToEndTopWire},  // о
    {kindCode::CyrEr, TemplateGroup::PairMiddleToEndTopWire},  // р
    {kindCode::CyrEs, TemplateGroup::PairMiddleToEndTopWire},  // с
    {kindCode::CyrU, TemplateGroup::PairMiddleToEndTopWire},  // у
    {kindCode::CyrHa, TemplateGroup::PairMiddleToEndTopWire},  // х
    {kindCode::CyrSha, TemplateGroup::PairMiddleToEndTopWire},  // ш
    {kindCode::CyrSoftSign, TemplateGroup::PairMiddleToEndTopWire},  // ь
    {kindCode::CyrE, TemplateGroup::PairMiddleToEndTopWire},  // э
    {kindCode::CyrYu, TemplateGroup::PairMiddleToEndTopWire},  // ю
    {kindCode::BopomofoB, TemplateGroup::PairMiddleToEndTopWire},  // ㄅ
    {kindCode::BopomofoD, TemplateGroup::PairMiddleToEndTopWire},  // ㄉ
    {kindCode::GraveTone, TemplateGroup::PairMiddleToEndTopWire},  // ˋ
    {kindCode::AcuteTone, TemplateGroup::PairMiddleToEndTopWire},  // ˊ
    {kindCode::CyrPe, TemplateGroup::PairMiddleToEndTopMember},  // п
    {kindCode::CyrTe, TemplateGroup::PairMiddleToEndTopMember},  // т
    {kindCode::CyrEf, TemplateGroup::PairMiddleToEndTopMember},  // ф
    {kindCode::CyrTse, TemplateGroup::PairMiddleToEndTopMember},  // ц
    {kindCode::CyrChe, TemplateGroup::PairMiddleToEndTopMember},  // ч
    {kindCode::CyrShcha, TemplateGroup::PairMiddleToEndTopMember},  // щ
    {kindCode::CyrHardSign, TemplateGroup::PairMiddleToEndTopMember},  // ъ
    {kindCode::CyrYeru, TemplateGroup::PairMiddleToEndTopMember},  // ы
    {kindCode::CyrYa, TemplateGroup::PairMiddleToEndTopMember},  // я
    {kindCode::Caron, TemplateGroup::PairMiddleToEndTopMember},  // ˇ
    {kindCode::BopomofoZh, TemplateGroup::PairMiddleToEndTopMember},  // ㄓ
    {kindCode::DotAbove, TemplateGroup::PairMiddleLeadsUp},  // ˙
    {kindCode::BopomofoA, TemplateGroup::PairMiddleLeadsUp},  // ㄚ
    {kindCode::BopomofoAi, TemplateGroup::PairMiddleLeadsUp},  // ㄞ
    {kindCode::BopomofoAn, TemplateGroup::PairMiddleLeadsUp},  // ㄢ
    {kindCode::BopomofoEr, TemplateGroup::PairMiddleLeadsUp},  // ㄦ
    {kindCode::BopomofoP, TemplateGroup::PairMiddleLeadsUp},  // ㄆ
    {kindCode::BopomofoT, TemplateGroup::PairFirstMiddleLeadDown},  // ㄊ
    {kindCode::BopomofoG, TemplateGroup::PairFirstMiddleLeadDown},  // ㄍ
    {kindCode::BopomofoJ, TemplateGroup::PairFirstMiddleLeadDown},  // ㄐ
    {kindCode::BopomofoCh, TemplateGroup::PairFirstMiddleLeadDown},  // ㄔ
    {kindCode::BopomofoI, TemplateGroup::PairFirstMiddleLeadDown},  // ㄧ
    {kindCode::BopomofoM, TemplateGroup::PairFirstMiddleLeadDown},  // ㄇ
    {kindCode::BopomofoSh, TemplateGroup::PairFirstMiddleLeadDown},  // ㄕ
    {kindCode::BopomofoC, TemplateGroup::PairFirstMiddleLeadDown},  // ㄘ
    {kindCode::BopomofoU, TemplateGroup::PairFirstMiddleLeadDown},  // ㄨ
    {kindCode::BopomofoAu, TemplateGroup::PairFirstMiddleLeadDown},  // ㄠ
    {kindCode::BopomofoL, TemplateGroup::PairFirstMiddleLeadDown},  // ㄌ
    {kindCode::BopomofoZ, TemplateGroup::PairUnderTopMember},  // ㄗ
    {kindCode::BopomofoO, TemplateGroup::PairUnderTopMember},  // ㄛ
    {kindCode::BopomofoEn, TemplateGroup::PairUnderTopMember},  // ㄣ
    {kindCode::BopomofoN, TemplateGroup::PairUnderTopMember},  // ㄋ
    {kindCode::BopomofoE, TemplateGroup::PairUnderTopMember},  // ㄜ
    {kindCode::BopomofoAng, TemplateGroup::PairUnderTopMember},  // ㄤ
    {kindCode::BopomofoF, TemplateGroup::PairUnderTopMember},  // ㄈ
    {kindCode::BopomofoH, TemplateGroup::PairUnderTopMember},  // ㄏ
    {kindCode::BopomofoQ, TemplateGroup::PairSecondMiddleLeadDown},  // ㄑ
    {kindCode::BopomofoX, TemplateGroup::PairSecondMiddleLeadDown},  // ㄒ
    {kindCode::BopomofoR, TemplateGroup::PairSecondMiddleLeadDown},  // ㄖ
    {kindCode::BopomofoS, TemplateGroup::PairSecondMiddleLeadDown},  // ㄙ
    {kindCode::BopomofoIu, TemplateGroup::PairSecondMiddleLeadDown},  // ㄩ
    {kindCode::BopomofoEh, TemplateGroup::PairSecondMiddleLeadDown},  // ㄝ
    {kindCode::BopomofoOu, TemplateGroup::PairTopAndBottomWires},  // ㄡ
    {kindCode::Omega, TemplateGroup::PairTopAndBottomWires},  // ω
    {kindCode::LightDownAndRight, TemplateGroup::PairTopAndBottomWires},  // ┌
    {kindCode::DownHeavyAndRightLight, TemplateGroup::PairTopAndBottomWires},  // ┎
    {kindCode::Phi, TemplateGroup::PairCentreRail},  // φ
    {kindCode::LightUpAndRight, TemplateGroup::PairCentreRail},  // └
    {kindCode::UpLightAndRightHeavy, TemplateGroup::PairCentreRail},  // ┕
    {kindCode::UpHeavyAndRightLight, TemplateGroup::PairCentreRail},  // ┖
    {kindCode::HeavyDownAndRight, TemplateGroup::PairCentreRail},  // ┏
    {kindCode::BopomofoEng, TemplateGroup::PairCentreRail},  // ㄥ
    {kindCode::Psi, TemplateGroup::PairCentreRail},  // ψ
    {kindCode::DownLightAndRightHeavy, TemplateGroup::PairCentreRail},  // ┍
    {kindCode::HeavyUpAndRight, TemplateGroup::PairCentreRail},  // ┗
    {kindCode::LightUpAndLeft, TemplateGroup::PairCentreRail},  // ┘
    {kindCode::LightDownAndLeft, TemplateGroup::PairLadder},  // ┐
    {kindCode::UpLightAndLeftHeavy, TemplateGroup::PairLadder},  // ┙
    {kindCode::DownLightAndLeftHeavy, TemplateGroup::PairLadder},  // ┑
    {kindCode::HeavyUpAndLeft, TemplateGroup::PairLadder},  // ┛
    {kindCode::HeavyDownAndLeft, TemplateGroup::PairLadder},  // ┓
    {kindCode::LightVerticalAndLeft, TemplateGroup::PairStackedCornerLead},  // ┤
    {kindCode::LightVerticalAndRight, TemplateGroup::PairStackedCornerLead},  // ├
    {kindCode::VerticalLightAndLeftHeavy, TemplateGroup::PairStackedCornerLead},  // ┥
    {kindCode::VerticalLightAndRightHeavy, TemplateGroup::PairStackedCornerLead},  // ┝
    {kindCode::UpHeavyAndLeftDownLight, TemplateGroup::PairStackedCornerLead},  // ┦
    {kindCode::UpHeavyAndRightDownLight, TemplateGroup::PairStackedCornerLead},  // ┞
    {kindCode::DownHeavyAndLeftUpLight, TemplateGroup::PairStackedCornerLead},  // ┧
    {kindCode::DownHeavyAndRightUpLight, TemplateGroup::PairStackedCornerLead},  // ┟
    {kindCode::VerticalHeavyAndLeftLight, TemplateGroup::PairStackedCornerLead},  // ┨
    {kindCode::VerticalHeavyAndRightLight, TemplateGroup::PairStacked},  // ┠
    {kindCode::DownLightAndLeftUpHeavy, TemplateGroup::PairStacked},  // ┩
    {kindCode::DownLightAndRightUpHeavy, TemplateGroup::PairStacked},  // ┡
    {kindCode::UpLightAndLeftDownHeavy, TemplateGroup::PairStacked},  // ┪
    {kindCode::UpLightAndRightDownHeavy, TemplateGroup::PairStacked},  // ┢
    {kindCode::HeavyVerticalAndLeft, TemplateGroup::PairStacked},  // ┫
    {kindCode::HeavyVerticalAndRight, TemplateGroup::PairStacked},  // ┣
    {kindCode::LightUpAndHorizontal, TemplateGroup::PairSideBySide},  // ┴
    {kindCode::LightDownAndHorizontal, TemplateGroup::PairSideBySide},  // ┬
    {kindCode::LeftHeavyAndRightUpLight, TemplateGroup::PairSideBySide},  // ┵
    {kindCode::LeftHeavyAndRightDownLight, TemplateGroup::PairSideBySide},  // ┭
    {kindCode::RightHeavyAndLeftUpLight, TemplateGroup::PairSideBySide},  // ┶
    {kindCode::RightHeavyAndLeftDownLight, TemplateGroup::PairSideBySide},  // ┮
    {kindCode::UpLightAndHorizontalHeavy, TemplateGroup::PairSideBySide},  // ┷
    {kindCode::DownLightAndHorizontalHeavy, TemplateGroup::PairSideBySide},  // ┯
    {kindCode::UpHeavyAndHorizontalLight, TemplateGroup::PairSideBySide},  // ┸
    {kindCode::DownHeavyAndHorizontalLight, TemplateGroup::PairSideBySide},  // ┰
    {kindCode::RightLightAndLeftUpHeavy, TemplateGroup::PairDiagonal},  // ┹
    {kindCode::RightLightAndLeftDownHeavy, TemplateGroup::PairDiagonal},  // ┱
    {kindCode::LeftLightAndRightUpHeavy, TemplateGroup::PairDiagonal},  // ┺
    {kindCode::LeftLightAndRightDownHeavy, TemplateGroup::PairDiagonal},  // ┲
    {kindCode::HeavyUpAndHorizontal, TemplateGroup::PairDiagonal},  // ┻
    {kindCode::HeavyDownAndHorizontal, TemplateGroup::PairDiagonal},  // ┳
    {kindCode::RightUpHeavyAndLeftDownLight, TemplateGroup::PairDiagonal},  // ╄
    {kindCode::LightVerticalAndHorizontal, TemplateGroup::PairDiagonal},  // ┼
    {kindCode::LeftDownHeavyAndRightUpLight, TemplateGroup::PairDiagonal},  // ╅
    {kindCode::LeftHeavyAndRightVerticalLight, TemplateGroup::PairDiagonal},  // ┽
    {kindCode::DoubledThreeTerminal, TemplateGroup::PairedThreeTerminal},  // 〓
}};
// clang-format on

}  // namespace

// The span views the static array itself rather than a copy, so it stays valid for the whole run.
// Its order is the table's order, family by family, with the source code first.
std::span<const KindCode> kindCodes() { return kCodes; }

// Gets its result by a linear scan of all 181 entries, returning the group of the first entry
// whose code unit matches. For example, "-" meets the Series entry and yields
// SourceSeriesParallel, while "--" or an empty text never reaches the scan.
std::optional<TemplateGroup> templateGroupOf(QStringView code)
{
    // A code is exactly one UTF-16 unit, so an empty text, a text of two or more characters, or a
    // character outside the Basic Multilingual Plane (two units) yields nothing here. Without this
    // check, at(0) on an empty view would read past its end.
    if (code.size() != 1)
        return std::nullopt;
    // Each entry is compared by its numeric code unit against the text's single unit. Nothing is
    // normalised or case-folded.
    for (const KindCode& entry : kCodes) {
        // Comparing unicode() values keeps look-alike letters apart: Greek omicron (U+03BF) and
        // Cyrillic o (U+043E) meet different entries and so different families.
        if (entry.code == code.at(0).unicode())
            return entry.group;
    }
    // A single character with no entry in the table ends here. Callers treat this empty result as
    // "not a known code".
    return std::nullopt;
}

// Three cases make a part three-terminal: the one code for three-terminal parts in parallel, every
// Junction code and the PairedThreeTerminal code. Every other code, known or not, gives false.
bool isThreeTerminalCode(QStringView code)
{
    // The group is looked up once and reused for both group tests. An empty optional compares
    // unequal to every enumerator, so an unknown or multi-character text fails both group tests
    // without a separate check.
    const std::optional<TemplateGroup> group = templateGroupOf(code);
    // ParallelThreeTerminals shares ThreeTerminalPattern with four codes whose parts are
    // two-terminal, so it is matched by its exact code rather than by its group. The view spans
    // the one char16_t of the constant; a text of any other length compares unequal. Traced: "≡"
    // passes the first test; "┿" has group Junction and passes; "〓" has group PairedThreeTerminal
    // and passes; the backslash (MiddleAlone) has group ThreeTerminalPattern but is not "≡", so it
    // gives false; "α" has group OneThreeTerminal and gives false.
    return code == QStringView(&kindCode::ParallelThreeTerminals, 1) || group == TemplateGroup::Junction ||
           group == TemplateGroup::PairedThreeTerminal;
}

}  // namespace qm

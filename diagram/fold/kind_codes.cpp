#include "diagram/fold/kind_codes.h"

#include <array>

namespace qm {

namespace {

// Each entry: the code as a \u escape, the template family that draws it, and its glyph and
// Unicode name for the reader.
constexpr std::array<KindCode, 181> kCodes = {{
    {u'\u002a', TemplateGroup::SourceSeriesParallel},  // * asterisk
    {u'\u002d', TemplateGroup::SourceSeriesParallel},  // - hyphen-minus
    {u'\u007c', TemplateGroup::SourceSeriesParallel},  // | vertical line
    {u'\u0023', TemplateGroup::SourceSeriesParallel},  // # number sign
    {u'\u0040', TemplateGroup::SourceSeriesParallel},  // @ commercial at
    {u'\u0026', TemplateGroup::SourceSeriesParallel},  // & ampersand
    {u'\u2261', TemplateGroup::ThreeTerminalPattern},  // ≡ identical to
    {u'\u005c', TemplateGroup::ThreeTerminalPattern},  // \ reverse solidus
    {u'\u002f', TemplateGroup::ThreeTerminalPattern},  // / solidus
    {u'\u2234', TemplateGroup::ThreeTerminalPattern},  // ∴ therefore
    {u'\u2235', TemplateGroup::ThreeTerminalPattern},  // ∵ because
    {u'\u0024', TemplateGroup::Branch},  // $ dollar sign
    {u'\u0021', TemplateGroup::Branch},  // ! exclamation mark
    {u'\u005e', TemplateGroup::Branch},  // ^ circumflex accent
    {u'\u007e', TemplateGroup::Branch},  // ~ tilde
    {u'\u253e', TemplateGroup::Junction},  // ┾ box drawings right heavy and left vertical light
    {u'\u2546', TemplateGroup::Junction},  // ╆ box drawings right down heavy and left up light
    {u'\u253f', TemplateGroup::Junction},  // ┿ box drawings vertical light and horizontal heavy
    {u'\u2541', TemplateGroup::Junction},  // ╁ box drawings down heavy and up horizontal light
    {u'\u2549', TemplateGroup::Junction},  // ╉ box drawings right light and left vertical heavy
    {u'\u2540', TemplateGroup::Junction},  // ╀ box drawings up heavy and down horizontal light
    {u'\u2542', TemplateGroup::Junction},  // ╂ box drawings vertical heavy and horizontal light
    {u'\u03b1', TemplateGroup::OneThreeTerminal},  // α greek small letter alpha
    {u'\u03b5', TemplateGroup::OneThreeTerminal},  // ε greek small letter epsilon
    {u'\u03b3', TemplateGroup::OneThreeTerminal},  // γ greek small letter gamma
    {u'\u03b6', TemplateGroup::OneThreeTerminal},  // ζ greek small letter zeta
    {u'\u03b2', TemplateGroup::OneThreeTerminal},  // β greek small letter beta
    {u'\u2606', TemplateGroup::OneThreeTerminal},  // ☆ white star
    {u'\u25b3', TemplateGroup::OneThreeTerminal},  // △ white up-pointing triangle
    {u'\u25c7', TemplateGroup::OneThreeTerminal},  // ◇ white diamond
    {u'\u2605', TemplateGroup::OneThreeTerminal},  // ★ black star
    {u'\u25b2', TemplateGroup::OneThreeTerminal},  // ▲ black up-pointing triangle
    {u'\u25c6', TemplateGroup::OneThreeTerminal},  // ◆ black diamond
    {u'\u226e', TemplateGroup::OneThreeTerminal},  // ≮ not less-than
    {u'\u222a', TemplateGroup::OneThreeTerminal},  // ∪ union
    {u'\u221d', TemplateGroup::OneThreeTerminal},  // ∝ proportional to
    {u'\u224c', TemplateGroup::OneThreeTerminal},  // ≌ all equal to
    {u'\u226f', TemplateGroup::OneThreeTerminal},  // ≯ not greater-than
    {u'\u2229', TemplateGroup::OneThreeTerminal},  // ∩ intersection
    {u'\u221e', TemplateGroup::OneThreeTerminal},  // ∞ infinity
    {u'\u223d', TemplateGroup::OneThreeTerminal},  // ∽ reversed tilde
    {u'\u03b8', TemplateGroup::PairInOneRow},  // θ greek small letter theta
    {u'\u03bc', TemplateGroup::PairInOneRow},  // μ greek small letter mu
    {u'\u03b7', TemplateGroup::PairInOneRow},  // η greek small letter eta
    {u'\u03bb', TemplateGroup::PairInOneRow},  // λ greek small letter lamda
    {u'\u03c1', TemplateGroup::PairInOneRow},  // ρ greek small letter rho
    {u'\u03bd', TemplateGroup::PairInTwoRows},  // ν greek small letter nu
    {u'\u03c3', TemplateGroup::PairInTwoRows},  // σ greek small letter sigma
    {u'\u03b9', TemplateGroup::PairInTwoRows},  // ι greek small letter iota
    {u'\u03be', TemplateGroup::PairInTwoRows},  // ξ greek small letter xi
    {u'\u03c4', TemplateGroup::PairInTwoRows},  // τ greek small letter tau
    {u'\u03ba', TemplateGroup::PairInTwoRows},  // κ greek small letter kappa
    {u'\u03c0', TemplateGroup::PairInTwoRows},  // π greek small letter pi
    {u'\u03bf', TemplateGroup::PairInTwoRows},  // ο greek small letter omicron
    {u'\u03c5', TemplateGroup::PairInTwoRows},  // υ greek small letter upsilon
    {u'\u0451', TemplateGroup::PairInTwoRows},  // ё cyrillic small letter io
    {u'\u0430', TemplateGroup::PairFacingMiddleLeads},  // а cyrillic small letter a
    {u'\u0431', TemplateGroup::PairFacingMiddleLeads},  // б cyrillic small letter be
    {u'\u0432', TemplateGroup::PairFacingMiddleLeads},  // в cyrillic small letter ve
    {u'\u0433', TemplateGroup::PairFacingMiddleLeads},  // г cyrillic small letter ghe
    {u'\u0434', TemplateGroup::PairFacingMiddleLeads},  // д cyrillic small letter de
    {u'\u0435', TemplateGroup::PairFacingMiddleLeads},  // е cyrillic small letter ie
    {u'\u0436', TemplateGroup::PairJoinedMiddleLeads},  // ж cyrillic small letter zhe
    {u'\u0437', TemplateGroup::PairJoinedMiddleLeads},  // з cyrillic small letter ze
    {u'\u0438', TemplateGroup::PairJoinedMiddleLeads},  // и cyrillic small letter i
    {u'\u0439', TemplateGroup::PairJoinedMiddleLeads},  // й cyrillic small letter short i
    {u'\u043a', TemplateGroup::PairJoinedMiddleLeads},  // к cyrillic small letter ka
    {u'\u043b', TemplateGroup::PairJoinedMiddleLeads},  // л cyrillic small letter el
    {u'\u043c', TemplateGroup::PairMiddleToEndTopWire},  // м cyrillic small letter em
    {u'\u043d', TemplateGroup::PairMiddleToEndTopWire},  // н cyrillic small letter en
    {u'\u043e', TemplateGroup::PairMiddleToEndTopWire},  // о cyrillic small letter o
    {u'\u0440', TemplateGroup::PairMiddleToEndTopWire},  // р cyrillic small letter er
    {u'\u0441', TemplateGroup::PairMiddleToEndTopWire},  // с cyrillic small letter es
    {u'\u0443', TemplateGroup::PairMiddleToEndTopWire},  // у cyrillic small letter u
    {u'\u0445', TemplateGroup::PairMiddleToEndTopWire},  // х cyrillic small letter ha
    {u'\u0448', TemplateGroup::PairMiddleToEndTopWire},  // ш cyrillic small letter sha
    {u'\u044c', TemplateGroup::PairMiddleToEndTopWire},  // ь cyrillic small letter soft sign
    {u'\u044d', TemplateGroup::PairMiddleToEndTopWire},  // э cyrillic small letter e
    {u'\u044e', TemplateGroup::PairMiddleToEndTopWire},  // ю cyrillic small letter yu
    {u'\u3105', TemplateGroup::PairMiddleToEndTopWire},  // ㄅ bopomofo letter b
    {u'\u3109', TemplateGroup::PairMiddleToEndTopWire},  // ㄉ bopomofo letter d
    {u'\u02cb', TemplateGroup::PairMiddleToEndTopWire},  // ˋ modifier letter grave accent
    {u'\u02ca', TemplateGroup::PairMiddleToEndTopWire},  // ˊ modifier letter acute accent
    {u'\u043f', TemplateGroup::PairMiddleToEndTopMember},  // п cyrillic small letter pe
    {u'\u0442', TemplateGroup::PairMiddleToEndTopMember},  // т cyrillic small letter te
    {u'\u0444', TemplateGroup::PairMiddleToEndTopMember},  // ф cyrillic small letter ef
    {u'\u0446', TemplateGroup::PairMiddleToEndTopMember},  // ц cyrillic small letter tse
    {u'\u0447', TemplateGroup::PairMiddleToEndTopMember},  // ч cyrillic small letter che
    {u'\u0449', TemplateGroup::PairMiddleToEndTopMember},  // щ cyrillic small letter shcha
    {u'\u044a', TemplateGroup::PairMiddleToEndTopMember},  // ъ cyrillic small letter hard sign
    {u'\u044b', TemplateGroup::PairMiddleToEndTopMember},  // ы cyrillic small letter yeru
    {u'\u044f', TemplateGroup::PairMiddleToEndTopMember},  // я cyrillic small letter ya
    {u'\u02c7', TemplateGroup::PairMiddleToEndTopMember},  // ˇ caron
    {u'\u3113', TemplateGroup::PairMiddleToEndTopMember},  // ㄓ bopomofo letter zh
    {u'\u02d9', TemplateGroup::PairMiddleLeadsUp},  // ˙ dot above
    {u'\u311a', TemplateGroup::PairMiddleLeadsUp},  // ㄚ bopomofo letter a
    {u'\u311e', TemplateGroup::PairMiddleLeadsUp},  // ㄞ bopomofo letter ai
    {u'\u3122', TemplateGroup::PairMiddleLeadsUp},  // ㄢ bopomofo letter an
    {u'\u3126', TemplateGroup::PairMiddleLeadsUp},  // ㄦ bopomofo letter er
    {u'\u3106', TemplateGroup::PairMiddleLeadsUp},  // ㄆ bopomofo letter p
    {u'\u310a', TemplateGroup::PairFirstMiddleLeadDown},  // ㄊ bopomofo letter t
    {u'\u310d', TemplateGroup::PairFirstMiddleLeadDown},  // ㄍ bopomofo letter g
    {u'\u3110', TemplateGroup::PairFirstMiddleLeadDown},  // ㄐ bopomofo letter j
    {u'\u3114', TemplateGroup::PairFirstMiddleLeadDown},  // ㄔ bopomofo letter ch
    {u'\u3127', TemplateGroup::PairFirstMiddleLeadDown},  // ㄧ bopomofo letter i
    {u'\u3107', TemplateGroup::PairFirstMiddleLeadDown},  // ㄇ bopomofo letter m
    {u'\u3115', TemplateGroup::PairFirstMiddleLeadDown},  // ㄕ bopomofo letter sh
    {u'\u3118', TemplateGroup::PairFirstMiddleLeadDown},  // ㄘ bopomofo letter c
    {u'\u3128', TemplateGroup::PairFirstMiddleLeadDown},  // ㄨ bopomofo letter u
    {u'\u3120', TemplateGroup::PairFirstMiddleLeadDown},  // ㄠ bopomofo letter au
    {u'\u310c', TemplateGroup::PairFirstMiddleLeadDown},  // ㄌ bopomofo letter l
    {u'\u3117', TemplateGroup::PairUnderTopMember},  // ㄗ bopomofo letter z
    {u'\u311b', TemplateGroup::PairUnderTopMember},  // ㄛ bopomofo letter o
    {u'\u3123', TemplateGroup::PairUnderTopMember},  // ㄣ bopomofo letter en
    {u'\u310b', TemplateGroup::PairUnderTopMember},  // ㄋ bopomofo letter n
    {u'\u311c', TemplateGroup::PairUnderTopMember},  // ㄜ bopomofo letter e
    {u'\u3124', TemplateGroup::PairUnderTopMember},  // ㄤ bopomofo letter ang
    {u'\u3108', TemplateGroup::PairUnderTopMember},  // ㄈ bopomofo letter f
    {u'\u310f', TemplateGroup::PairUnderTopMember},  // ㄏ bopomofo letter h
    {u'\u3111', TemplateGroup::PairSecondMiddleLeadDown},  // ㄑ bopomofo letter q
    {u'\u3112', TemplateGroup::PairSecondMiddleLeadDown},  // ㄒ bopomofo letter x
    {u'\u3116', TemplateGroup::PairSecondMiddleLeadDown},  // ㄖ bopomofo letter r
    {u'\u3119', TemplateGroup::PairSecondMiddleLeadDown},  // ㄙ bopomofo letter s
    {u'\u3129', TemplateGroup::PairSecondMiddleLeadDown},  // ㄩ bopomofo letter iu
    {u'\u311d', TemplateGroup::PairSecondMiddleLeadDown},  // ㄝ bopomofo letter eh
    {u'\u3121', TemplateGroup::PairTopAndBottomWires},  // ㄡ bopomofo letter ou
    {u'\u03c9', TemplateGroup::PairTopAndBottomWires},  // ω greek small letter omega
    {u'\u250c', TemplateGroup::PairTopAndBottomWires},  // ┌ box drawings light down and right
    {u'\u250e', TemplateGroup::PairTopAndBottomWires},  // ┎ box drawings down heavy and right light
    {u'\u03c6', TemplateGroup::PairCentreRail},  // φ greek small letter phi
    {u'\u2514', TemplateGroup::PairCentreRail},  // └ box drawings light up and right
    {u'\u2515', TemplateGroup::PairCentreRail},  // ┕ box drawings up light and right heavy
    {u'\u2516', TemplateGroup::PairCentreRail},  // ┖ box drawings up heavy and right light
    {u'\u250f', TemplateGroup::PairCentreRail},  // ┏ box drawings heavy down and right
    {u'\u3125', TemplateGroup::PairCentreRail},  // ㄥ bopomofo letter eng
    {u'\u03c8', TemplateGroup::PairCentreRail},  // ψ greek small letter psi
    {u'\u250d', TemplateGroup::PairCentreRail},  // ┍ box drawings down light and right heavy
    {u'\u2517', TemplateGroup::PairCentreRail},  // ┗ box drawings heavy up and right
    {u'\u2518', TemplateGroup::PairCentreRail},  // ┘ box drawings light up and left
    {u'\u2510', TemplateGroup::PairLadder},  // ┐ box drawings light down and left
    {u'\u2519', TemplateGroup::PairLadder},  // ┙ box drawings up light and left heavy
    {u'\u2511', TemplateGroup::PairLadder},  // ┑ box drawings down light and left heavy
    {u'\u251b', TemplateGroup::PairLadder},  // ┛ box drawings heavy up and left
    {u'\u2513', TemplateGroup::PairLadder},  // ┓ box drawings heavy down and left
    {u'\u2524', TemplateGroup::PairStackedCornerLead},  // ┤ box drawings light vertical and left
    {u'\u251c', TemplateGroup::PairStackedCornerLead},  // ├ box drawings light vertical and right
    {u'\u2525', TemplateGroup::PairStackedCornerLead},  // ┥ box drawings vertical light and left heavy
    {u'\u251d', TemplateGroup::PairStackedCornerLead},  // ┝ box drawings vertical light and right heavy
    {u'\u2526', TemplateGroup::PairStackedCornerLead},  // ┦ box drawings up heavy and left down light
    {u'\u251e', TemplateGroup::PairStackedCornerLead},  // ┞ box drawings up heavy and right down light
    {u'\u2527', TemplateGroup::PairStackedCornerLead},  // ┧ box drawings down heavy and left up light
    {u'\u251f', TemplateGroup::PairStackedCornerLead},  // ┟ box drawings down heavy and right up light
    {u'\u2528', TemplateGroup::PairStackedCornerLead},  // ┨ box drawings vertical heavy and left light
    {u'\u2520', TemplateGroup::PairStacked},  // ┠ box drawings vertical heavy and right light
    {u'\u2529', TemplateGroup::PairStacked},  // ┩ box drawings down light and left up heavy
    {u'\u2521', TemplateGroup::PairStacked},  // ┡ box drawings down light and right up heavy
    {u'\u252a', TemplateGroup::PairStacked},  // ┪ box drawings up light and left down heavy
    {u'\u2522', TemplateGroup::PairStacked},  // ┢ box drawings up light and right down heavy
    {u'\u252b', TemplateGroup::PairStacked},  // ┫ box drawings heavy vertical and left
    {u'\u2523', TemplateGroup::PairStacked},  // ┣ box drawings heavy vertical and right
    {u'\u2534', TemplateGroup::PairSideBySide},  // ┴ box drawings light up and horizontal
    {u'\u252c', TemplateGroup::PairSideBySide},  // ┬ box drawings light down and horizontal
    {u'\u2535', TemplateGroup::PairSideBySide},  // ┵ box drawings left heavy and right up light
    {u'\u252d', TemplateGroup::PairSideBySide},  // ┭ box drawings left heavy and right down light
    {u'\u2536', TemplateGroup::PairSideBySide},  // ┶ box drawings right heavy and left up light
    {u'\u252e', TemplateGroup::PairSideBySide},  // ┮ box drawings right heavy and left down light
    {u'\u2537', TemplateGroup::PairSideBySide},  // ┷ box drawings up light and horizontal heavy
    {u'\u252f', TemplateGroup::PairSideBySide},  // ┯ box drawings down light and horizontal heavy
    {u'\u2538', TemplateGroup::PairSideBySide},  // ┸ box drawings up heavy and horizontal light
    {u'\u2530', TemplateGroup::PairSideBySide},  // ┰ box drawings down heavy and horizontal light
    {u'\u2539', TemplateGroup::PairDiagonal},  // ┹ box drawings right light and left up heavy
    {u'\u2531', TemplateGroup::PairDiagonal},  // ┱ box drawings right light and left down heavy
    {u'\u253a', TemplateGroup::PairDiagonal},  // ┺ box drawings left light and right up heavy
    {u'\u2532', TemplateGroup::PairDiagonal},  // ┲ box drawings left light and right down heavy
    {u'\u253b', TemplateGroup::PairDiagonal},  // ┻ box drawings heavy up and horizontal
    {u'\u2533', TemplateGroup::PairDiagonal},  // ┳ box drawings heavy down and horizontal
    {u'\u2544', TemplateGroup::PairDiagonal},  // ╄ box drawings right up heavy and left down light
    {u'\u253c', TemplateGroup::PairDiagonal},  // ┼ box drawings light vertical and horizontal
    {u'\u2545', TemplateGroup::PairDiagonal},  // ╅ box drawings left down heavy and right up light
    {u'\u253d', TemplateGroup::PairDiagonal},  // ┽ box drawings left heavy and right vertical light
    {u'\u3013', TemplateGroup::PairedThreeTerminal},  // 〓 geta mark
}};

}  // namespace

std::span<const KindCode> kindCodes() { return kCodes; }

std::optional<TemplateGroup> templateGroupOf(QStringView code)
{
    if (code.size() != 1)
        return std::nullopt;
    for (const KindCode& entry : kCodes) {
        if (entry.code == code.at(0).unicode())
            return entry.group;
    }
    return std::nullopt;
}

bool isThreeTerminalCode(QStringView code)
{
    const std::optional<TemplateGroup> group = templateGroupOf(code);
    return code == u"\u2261" /* ≡ */ || group == TemplateGroup::Junction || group == TemplateGroup::PairedThreeTerminal;
}

}  // namespace qm

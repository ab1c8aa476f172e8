#include "diagram/free_branches.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/components.h"

namespace qm {

void reverseFreeBranches(const FreeBranchList& branches, FreeBranchList& reversed)
{
    reversed.reserve(reversed.size() + branches.size());
    for (auto it = branches.crbegin(); it != branches.crend(); ++it)
        reversed.append(*it);
}

void findFreeBranchAttachments(const FreeBranchList& branches, const NodeList& preparedNodes,
                               const VirtualPartTable& virtualParts, AttachmentList& attachments)
{
    for (const FreeBranch& branch : branches) {
        const QString real = resolveVirtualTerminal(branch.terminal, virtualParts);
        QStringList record;
        if (!real.isEmpty()) {
            for (const NodeGroup& node : preparedNodes) {
                if (containsText(node.terminals, real)) {
                    record = node.terminals;
                    break;
                }
            }
        }
        // The drawer numbers records by their place, so an unplaced branch still takes its place.
        attachments.append(record);
    }
}

namespace {

const QString kLeftSide = QStringLiteral("左");
const QString kRightSide = QStringLiteral("右");

// How one end of a virtual part leads to a text built from its members.
// clang-format off
enum class Step : quint8 {
    None,               // the code has no such end
    Member,             // mk
    PartnerOf,          // partnerTerminal(mk)
    PartnerOfLast,      // partnerTerminal(the last member)
    AsMiddle,           // mk with every "○" and "●" made "◎"
    AsRight,            // mk with every "○" made "●"
    Flipped,            // flipTerminalMark(mk)
    FlippedWhenRight,   // mk facing "左", flipTerminalMark(mk) facing "右"
    FlippedWhenLeft,    // flipTerminalMark(mk) facing "左", mk facing "右"
    MiddleToFacedEnd,   // mk with "◎" made "●" facing "左", "○" facing "右"
    PartAtFacedEnd,     // mk's part with "○" facing "左", "●" facing "右"
    PartAtFarEnd,       // mk's part with "●" facing "左", "○" facing "右"
    PartAtMiddle,       // mk's part with "◎"
};
// clang-format on

struct Cell {
    Step step = Step::None;
    int member = 0;  // k, 1-based
};

constexpr Cell none() { return {Step::None, 0}; }
constexpr Cell member(int k) { return {Step::Member, k}; }
constexpr Cell partnerOf(int k) { return {Step::PartnerOf, k}; }
constexpr Cell partnerOfLast() { return {Step::PartnerOfLast, 0}; }
constexpr Cell asMiddle(int k) { return {Step::AsMiddle, k}; }
constexpr Cell asRight(int k) { return {Step::AsRight, k}; }
constexpr Cell flipped(int k) { return {Step::Flipped, k}; }
constexpr Cell flippedWhenRight(int k) { return {Step::FlippedWhenRight, k}; }
constexpr Cell flippedWhenLeft(int k) { return {Step::FlippedWhenLeft, k}; }
constexpr Cell middleToFacedEnd(int k) { return {Step::MiddleToFacedEnd, k}; }
constexpr Cell partAtFacedEnd(int k) { return {Step::PartAtFacedEnd, k}; }
constexpr Cell partAtFarEnd(int k) { return {Step::PartAtFarEnd, k}; }
constexpr Cell partAtMiddle(int k) { return {Step::PartAtMiddle, k}; }

// Codes with "∧" and "∨" ends: the text each end leads to.
struct TwoTerminalRow {
    std::u16string_view codes;
    std::array<Cell, 2> ends;  // entered by "∧", by "∨"
};

// Codes that stand in the netlist as three-terminal elements.
struct ThreeTerminalRow {
    std::u16string_view codes;
    std::array<Cell, 3> ends;  // entered by "○", "◎", "●"
};

// Each row must follow the member order its fold stores, so that an end leads to the terminal that
// stood, before the fold, where the part's end stands now.
// clang-format off
constexpr TwoTerminalRow kTwoTerminalRows[] = {
    {u"\u002d\u007c\u0023", {member(1), partnerOfLast()}},  // - | #
    {u"\u0040\u0026\u005e\u007e", {member(1), none()}},  // @ & ^ ~
    {u"\u0024", {member(1), asRight(1)}},  // $
    {u"\u0021", {member(1), middleToFacedEnd(1)}},  // !
    {u"\u2234", {flippedWhenRight(1), none()}},  // ∴
    {u"\u2235", {asMiddle(1), none()}},  // ∵
    {u"\u03b1", {member(1), partAtFacedEnd(1)}},  // α
    {u"\u03b5", {member(1), partAtFarEnd(1)}},  // ε
    {u"\u03b3", {member(1), partAtMiddle(1)}},  // γ
    {u"\u03b8\u03b9\u03b7\u03ba\u043c\u310a", {member(1), member(2)}},  // θ ι η κ м ㄊ
    {u"\u03bc\u03bd\u03be\u03bb\u03c0\u03bf\u0451\u043e\u043f\u044c\u3110\u3111\u03c9\u2534\u2539", {member(1), member(3)}},  // μ ν ξ λ π ο ё о п ь ㄐ ㄑ ω ┴ ┹
    {u"\u03c3\u03c4\u03c1\u03c5\u044e\u044f\u3118\u252c\u2535\u2531\u253a", {member(1), member(4)}},  // σ τ ρ υ ю я ㄘ ┬ ┵ ┱ ┺
    {u"\u252d\u2536\u252e\u2537\u2532\u253b\u2533\u2544", {member(1), member(5)}},  // ┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄
    {u"\u252f\u2538\u253c\u2545", {member(1), member(6)}},  // ┯ ┸ ┼ ╅
    {u"\u2530\u253d", {member(1), member(7)}},  // ┰ ┽
    // β's m2 is already the far end of the part at ○, which its ∨ replaced in the common node.
    {u"\u03b2", {member(1), member(2)}},  // β
    {u"\u03b6\u0440\u0445\u044a", {member(1), partnerOf(2)}},  // ζ р х ъ
    {u"\u0446\u3105\u02ca\u3126", {member(1), partnerOf(3)}},  // ц ㄅ ˊ ㄦ
    {u"\u0430\u043d\u310d\u3112", {member(2), member(3)}},  // а н ㄍ ㄒ
    {u"\u0432\u0442\u3114\u3117\u3129", {member(2), member(4)}},  // в т ㄔ ㄗ ㄩ
    {u"\u3123", {member(2), member(5)}},  // ㄣ
    {u"\u2606\u226e\u0431\u0433\u0434\u0435\u0441\u0443\u0447\u0448\u044b\u3127\u3107\u310b\u3119\u311d\u3125\u03c6\u03c8", {member(2), partnerOf(3)}},  // ☆ ≮ б г д е с у ч ш ы ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ
    {u"\u25b3\u222a\u0449", {member(2), partnerOf(4)}},  // △ ∪ щ
    {u"\u25c7\u224c", {member(2), partnerOf(5)}},  // ◇ ≌
    {u"\u0436\u044d\u311b\u3115\u2514", {member(3), member(4)}},  // ж э ㄛ ㄕ └
    {u"\u0438\u02c7\u3128\u311c\u250d", {member(3), member(5)}},  // и ˇ ㄨ ㄜ ┍
    {u"\u3108", {member(3), member(6)}},  // ㄈ
    {u"\u0444", {member(3), partnerOf(2)}},  // ф
    {u"\u2605\u25c6\u221d\u226f\u0437\u0439\u043a\u043b\u3109\u02cb\u02d9\u311a\u311e\u3106\u3120\u310c\u310f\u2515\u2516\u2517\u250f\u2518", {member(3), partnerOf(4)}},  // ★ ◆ ∝ ≯ з й к л ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘
    {u"\u25b2\u2229\u3122", {member(3), partnerOf(5)}},  // ▲ ∩ ㄢ
    {u"\u223d", {member(3), partnerOf(6)}},  // ∽
    {u"\u3124", {member(4), member(5)}},  // ㄤ
    {u"\u3113", {member(4), partnerOf(3)}},  // ㄓ
    {u"\u221e", {member(4), partnerOf(5)}},  // ∞
    {u"\u2524", {asMiddle(1), member(3)}},  // ┤
    {u"\u251c\u2525\u251d\u2526", {asMiddle(1), member(4)}},  // ├ ┥ ┝ ┦
    {u"\u251e\u2527\u251f\u2528\u2520\u2529", {asMiddle(1), member(5)}},  // ┞ ┧ ┟ ┨ ┠ ┩
    {u"\u2521\u252a\u252b", {asMiddle(1), member(6)}},  // ┡ ┪ ┫
    {u"\u2523", {asMiddle(1), member(7)}},  // ┣
    {u"\u3116\u3121", {asMiddle(1), partnerOf(2)}},  // ㄖ ㄡ
    {u"\u250c\u250e", {asMiddle(1), partnerOf(3)}},  // ┌ ┎
    {u"\u2510", {asMiddle(1), asMiddle(3)}},  // ┐
    {u"\u2519", {asMiddle(1), asMiddle(4)}},  // ┙
    {u"\u2511", {asMiddle(1), asMiddle(5)}},  // ┑
    {u"\u251b", {asMiddle(1), asMiddle(6)}},  // ┛
    {u"\u2513", {asMiddle(1), asMiddle(7)}},  // ┓
    // A "≡" part turned two-terminal keeps its members: m1 is its "○" side. "\" has its ∧ where its
    // "○" stood and its ∨ where its "●" stood; "/" has its ∧ where its "◎" stood and its ∨ at the
    // end it does not face.
    {u"\u005c", {member(1), flipped(1)}},  // backslash
    {u"\u002f", {asMiddle(1), flippedWhenLeft(1)}},  // /
    // ∧ where the first part's "◎" stood, ∨ at the second part's outer end (its sixth member).
    {u"\u2522", {asMiddle(1), member(6)}},  // ┢
};
// clang-format on

constexpr ThreeTerminalRow kThreeTerminalRows[] = {
    {u"\u2261\u3013", {member(1), asMiddle(1), flipped(1)}},  // ≡ 〓
    {u"\u253e\u2546\u253f\u2541\u2549\u2540\u2542", {member(1), asMiddle(1), asRight(1)}},  // ┾ ╆ ┿ ╁ ╉ ╀ ╂
};

template <typename Row>
const Row* rowOf(const Row* begin, const Row* end, QChar code)
{
    for (const Row* row = begin; row != end; ++row) {
        if (row->codes.find(char16_t(code.unicode())) != std::u16string_view::npos)
            return row;
    }
    return nullptr;
}

// The cell for the code entered by the mark, or none.
Cell cellFor(const QString& kindCode, QChar endMark)
{
    if (kindCode.size() != 1)
        return none();
    const QChar code = kindCode.front();
    static constexpr std::u16string_view twoTerminalMarks = u"\u2227\u2228";  // ∧ ∨
    static constexpr std::u16string_view threeTerminalMarks = u"\u25cb\u25ce\u25cf";  // ○ ◎ ●
    const char16_t mark = char16_t(endMark.unicode());
    if (const auto at = twoTerminalMarks.find(mark); at != std::u16string_view::npos) {
        const TwoTerminalRow* row = rowOf(std::begin(kTwoTerminalRows), std::end(kTwoTerminalRows), code);
        return row ? row->ends[at] : none();
    }
    if (const auto at = threeTerminalMarks.find(mark); at != std::u16string_view::npos) {
        const ThreeTerminalRow* row = rowOf(std::begin(kThreeTerminalRows), std::end(kThreeTerminalRows), code);
        return row ? row->ends[at] : none();
    }
    return none();
}

// The text the cell names for this record; empty when the record lacks the member or the side
// the cell needs.
QString apply(const Cell& cell, const VirtualPart& part)
{
    if (cell.step == Step::None)
        return {};
    if (cell.step == Step::PartnerOfLast)
        return part.members.isEmpty() ? QString() : partnerTerminal(part.members.last());
    if (cell.member < 1 || cell.member > part.members.size())
        return {};
    const QString& m = part.members.at(cell.member - 1);
    const QString side = part.sides.value(0);
    const bool left = side == kLeftSide;
    const bool right = side == kRightSide;
    switch (cell.step) {
    case Step::Member:
        return m;
    case Step::PartnerOf:
        return partnerTerminal(m);
    case Step::AsMiddle:
        return QString(m).replace(endMark::Left, endMark::Middle).replace(endMark::Right, endMark::Middle);
    case Step::AsRight:
        return QString(m).replace(endMark::Left, endMark::Right);
    case Step::Flipped:
        return flipTerminalMark(m);
    case Step::FlippedWhenRight:
        return left ? m : right ? flipTerminalMark(m) : QString();
    case Step::FlippedWhenLeft:
        return left ? flipTerminalMark(m) : right ? m : QString();
    case Step::MiddleToFacedEnd:
        if (!left && !right)
            return {};
        return QString(m).replace(endMark::Middle, left ? endMark::Right : endMark::Left);
    case Step::PartAtFacedEnd:
        if (!left && !right)
            return {};
        return componentNameOfTerminal(m) + (left ? endMark::Left : endMark::Right);
    case Step::PartAtFarEnd:
        if (!left && !right)
            return {};
        return componentNameOfTerminal(m) + (left ? endMark::Right : endMark::Left);
    case Step::PartAtMiddle:
        return componentNameOfTerminal(m) + endMark::Middle;
    case Step::None:
    case Step::PartnerOfLast:
        break;
    }
    return {};
}

const VirtualPart* firstRecordNamed(const QString& name, const VirtualPartTable& table)
{
    const auto it = std::find_if(table.cbegin(), table.cend(), [&](const VirtualPart& p) { return p.name == name; });
    return it == table.cend() ? nullptr : &*it;
}

}  // namespace

QString resolveVirtualTerminal(const QString& terminal, const VirtualPartTable& virtualParts)
{
    QString text = terminal;
    // A fold only takes in parts made before it, so a sound chain enters each record once at most;
    // more steps than records means the records lead back into themselves.
    for (qsizetype steps = 0; text.startsWith(kVirtualPartPrefix); ++steps) {
        if (steps >= virtualParts.size())
            return {};
        const VirtualPart* part = firstRecordNamed(componentNameOfTerminal(text), virtualParts);
        if (!part)
            return {};
        text = apply(cellFor(part->kindCode, text.back()), *part);
    }
    return text;
}

}  // namespace qm

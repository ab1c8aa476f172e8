// The row-table engine of the pair templates. A template is a list of rows (members drawn into
// sub-boxes, lines, dots), every position a sum of grid terms of the frame and the members' sizes;
// one interpreter draws any template. A "∨" drawing is either written out or made from the "∧"
// rows by reflection about the part's width, with the order of the member calls given as data.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "diagram/drawer/drawer_frame.h"

namespace qm {

// A sum of grid terms, read as an offset from the box's corner: a constant in grid units, a
// member's width or height, the part's width or height (the box's own extent), or a scaled
// maximum of sums (maxTolerant for two, maxOfFive for three to five, in the order written). An X
// may also start at the whole pixel where a member's box was drawn in the same variant, a Y at the
// whole pixel where its top was, and either end a number of whole pixels past a point.
class GridSum {
public:
    enum class Kind { Unit, MemberWidth, MemberHeight, PartWidth, PartHeight, Max, MemberLeft, MemberTop, Pixel };
    struct Term {
        Kind kind = Kind::Unit;
        int member = 0;
        double factor = 1.0;
        std::shared_ptr<const std::vector<GridSum>> args;  // Max only
        bool inPixels = false;  // Max only: the arguments compared as unitX pixels, not grid units
        bool sameQuantity(const Term& other) const;
    };

    GridSum() = default;
    GridSum(double constant);  // NOLINT: constants read as grid units, as the tables write them
    static GridSum of(Kind kind, int member = 0);
    static GridSum maximum(std::vector<GridSum> args);
    // maxTolerant of two widths with the tolerance applied to their pixel widths.
    static GridSum pixelMaximum(GridSum a, GridSum b);

    const std::vector<Term>& terms() const { return terms_; }
    bool empty() const { return terms_.empty(); }
    bool operator==(const GridSum& other) const;

    friend GridSum operator+(GridSum a, const GridSum& b);
    friend GridSum operator-(GridSum a, const GridSum& b);
    friend GridSum operator*(double k, GridSum s);

    // Like terms merged, zero terms dropped, constants first, then member sizes by member, then
    // the rest as they came: how an offset reads when summed from the left edge.
    GridSum simplified() const;
    // The part's width and height replaced by a sum.
    GridSum withPartWidth(const GridSum& width) const;
    // Members a and b change places: every size term or left edge of one names the other.
    GridSum withMembersExchanged(int a, int b) const;

private:
    std::vector<Term> terms_;
};

inline GridSum Wm(int i) { return GridSum::of(GridSum::Kind::MemberWidth, i); }
inline GridSum Hm(int i) { return GridSum::of(GridSum::Kind::MemberHeight, i); }
// L(mi): the whole pixel X at which member i's box starts, as an offset from the box's corner.
inline GridSum Lm(int i) { return GridSum::of(GridSum::Kind::MemberLeft, i); }
// T(mi): the whole pixel Y at which member i's box starts; T(mi) + 0.5·Hi is the row its end
// leads are drawn on.
inline GridSum Tm(int i) { return GridSum::of(GridSum::Kind::MemberTop, i); }
// n whole pixels, never scaled: a lead that runs a pixel past the box's edge.
inline GridSum px(int n) { return static_cast<double>(n) * GridSum::of(GridSum::Kind::Pixel); }
template <typename... Sums>
GridSum mx(const Sums&... sums)
{
    return GridSum::maximum({GridSum(sums)...});
}

// The terms as the tables name them.
namespace grid {
inline const GridSum W1 = Wm(1), W2 = Wm(2), W3 = Wm(3), W4 = Wm(4), W5 = Wm(5), W6 = Wm(6), W7 = Wm(7);
inline const GridSum H1 = Hm(1), H2 = Hm(2), H3 = Hm(3), H4 = Hm(4), H5 = Hm(5), H6 = Hm(6), H7 = Hm(7);
inline const GridSum W = GridSum::of(GridSum::Kind::PartWidth);
inline const GridSum H = GridSum::of(GridSum::Kind::PartHeight);
}  // namespace grid

// A test of a sum's pixels against the tolerance, for rows drawn only where the sizes call for
// them: positive (> tolerance), not positive, negative (< −tolerance) or not negative.
struct SizeTest {
    enum class Sign { Positive, NotPositive, Negative, NotNegative };
    GridSum value;
    bool down = false;  // in the height's unit; across otherwise
    Sign sign = Sign::Positive;
};

// A depth against mid-height: below it, not below, above it, not above (beyond the tolerance).
SizeTest belowMid(const GridSum& depth);
SizeTest notBelowMid(const GridSum& depth);
SizeTest aboveMid(const GridSum& depth);
SizeTest notAboveMid(const GridSum& depth);

// The side a member call is given.
enum class SideArg { None, First, Second, FirstSwapped, SecondSwapped };

namespace grid {
inline constexpr SideArg s1 = SideArg::First, s2 = SideArg::Second, s1x = SideArg::FirstSwapped,
                         s2x = SideArg::SecondSwapped;
}  // namespace grid

struct TemplateRow {
    // Rail: the centre rail from mid-height to the bands' middles y (upper) and y2 (lower);
    // RailDot: its junction dot, drawn among the dots.
    enum class Kind { HLine, VLine, Dot, Member, Filler, Rail, RailDot };
    // A row of the "∧" rows that its mirror leaves out, or one written in "∧" terms that only the
    // mirror draws: the few lines where a mirror is not the exact image.
    enum class Variant { Both, ForwardOnly, MirrorOnly };
    Kind kind = Kind::HLine;
    GridSum x, y;
    GridSum x2;  // a line's other end, a member's width
    GridSum y2;  // a line's other end, a member's height
    int member = 0;
    bool byPartner = false;  // entered by the partner terminal
    SideArg side = SideArg::None;
    int middleLeadDown = 0;
    GridSum condition;  // a filler line is drawn when this many grid units exceed the tolerance
    std::vector<SizeTest> tests;  // the row is drawn only where all of them hold
    bool threePoint = false;  // a centre rail of the three-point form
    bool keepsCentre = false;  // a member whose box, its top cut to a whole pixel, keeps its middle
    GridSum raisedUpTo;  // not empty: y may rise to this, clear above the labels of parts on mid-height
    Variant variant = Variant::Both;
};

// A template's rows, and two lists of them one after the other.
using Rows = std::vector<TemplateRow>;
Rows operator+(Rows a, const Rows& b);

TemplateRow hLine(GridSum x, GridSum y, GridSum x2);
TemplateRow vLine(GridSum x, GridSum y, GridSum y2);
TemplateRow dot(GridSum x, GridSum y);
// Member i into the box (x, y, width, height), entered by its own text.
TemplateRow byItself(int i, GridSum x, GridSum y, GridSum width, GridSum height, SideArg side = SideArg::None);
TemplateRow byPartner(int i, GridSum x, GridSum y, GridSum width, GridSum height, SideArg side = SideArg::None);
// An H-line drawn only where gap (grid units) is wider than the tolerance in pixels.
TemplateRow filler(GridSum x, GridSum y, GridSum x2, GridSum gap);
// The member row drawn with its three-terminal part's middle lead down.
TemplateRow leadDown(TemplateRow row);
// The member row's box made as much taller as its top was cut to a whole pixel, so that the
// member's leads run on the row the table puts its middle on.
TemplateRow centred(TemplateRow row);
// The H-line, or the top of the member's box (its middle kept), raised if need be, no higher than
// highest, to stand clear above the labels of parts whose middles lie at the box's mid-height: a
// box squeezed below its own height leaves a label less room than the row's grid offset assumes.
TemplateRow overLabels(TemplateRow row, GridSum highest);
// The row drawn only where every test holds.
TemplateRow drawnIf(TemplateRow row, std::initializer_list<SizeTest> tests);
// The row left out of the mirror, and a row (in "∧" terms) that only the mirror draws.
TemplateRow forwardOnly(TemplateRow row);
TemplateRow mirrorOnly(TemplateRow row);
// The centre rail at x between the bands' middles a and b, and its dot: the rail spans from the
// higher to the lower of its points and mid-height, the dot marks the one in the middle.
TemplateRow centreRail(GridSum x, GridSum a, GridSum b, bool threePoint);
TemplateRow railDot(GridSum x, GridSum a, GridSum b, bool threePoint);

struct PairTemplate {
    char16_t code = 0;
    std::vector<TemplateRow> forward;  // entered by "∧"
    std::vector<TemplateRow> backward;  // entered by "∨" when written out; empty: the mirror
    GridSum width;  // the part's width the mirror reflects about
    std::vector<int> backwardOrder;  // the mirror's member calls, in order
    bool endLeads = true;  // false: the end leads are not drawn, nor the pen set unless penWithoutLeads
    int members = 0;  // a record with fewer members draws only the end leads
    // -1: the entry mark chooses the variant. 0 or 1: drawn like a three-terminal part, only for a
    // frame whose middle lead points this way (down 1), the side faced choosing the variant (left:
    // forward, right: backward) whatever the mark; a code may have one template for each.
    int middleLead = -1;
    bool penWithoutLeads = false;  // the pen set to width 0 though no end leads are drawn
    // Every sum added up in grid units and scaled to pixels once (whole-pixel terms added after),
    // where the other tables scale each term and add pixels: the two may differ by a pixel where a
    // stretched box puts a point on a pixel's edge, and each table keeps the pixels it was drawn at.
    bool scaledOnce = false;
    // Lines on a member's middle row or column drawn where the member's box, cut to whole pixels,
    // puts its leads; false: where the grid puts them.
    bool linesOnDrawnBoxes = true;
    // Where linesOnDrawnBoxes is false: H-lines and dots on a member's middle row still drawn on
    // the row its cut box puts its end leads on, so that a wire from a member's end meets it end
    // to end; V-lines and columns stay where the grid puts them.
    bool wiresOnDrawnRows = false;
};

// The "∨" rows reflected from the "∧" rows: x becomes width − x (a box width − x − its width; an
// X built on L(mi) is built on mi's reflected box, L(mi) + its width − the offset; the box's
// centre 0.5·W, where a middle lead leaves, stays put),
// the first and last three-terminal members keep their text with the side swapped, every other
// member is entered by its partner, and the member calls follow the order given.
std::vector<TemplateRow> mirroredRows(const PairTemplate& t);
// The templates with every "∨" drawing not written out made by mirroredRows.
std::vector<PairTemplate> withMirrors(std::vector<PairTemplate> templates);
// The "∨" rows of a code that keeps its "∧" layout and exchanges members instead: each member of a
// pair takes the other's place, size terms and lines and is entered by its partner; a member
// given a side keeps its text with the side swapped.
std::vector<TemplateRow> exchangedRows(const std::vector<TemplateRow>& rows,
                                       std::initializer_list<std::pair<int, int>> pairs);

// A family's templates made from its code table, one per entry.
template <typename Entry, std::size_t N>
std::vector<PairTemplate> templatesFrom(const Entry (&entries)[N], PairTemplate (*make)(const Entry&))
{
    std::vector<PairTemplate> out;
    for (const Entry& entry : entries)
        out.push_back(make(entry));
    return out;
}

// The templates written as tables, by family.
std::span<const PairTemplate> cornerLeadTemplates();
std::span<const PairTemplate> sideBySideTemplates();
std::span<const PairTemplate> ladderTemplates();
std::span<const PairTemplate> stackedTemplates();
std::span<const PairTemplate> pairLeadsTemplates();
std::span<const PairTemplate> railTemplates();
std::span<const PairTemplate> rowTemplates();
std::span<const PairTemplate> diagonalTemplates();
std::span<const PairTemplate> underTemplates();
std::span<const PairTemplate> topWireTemplates();
std::span<const PairTemplate> topMemberTemplates();
std::span<const PairTemplate> middleLeadTemplates();
std::span<const PairTemplate> oneThreeTerminalTemplates();

// Draws the frame's part if a table template has its code: the two end leads, then the variant
// the entry mark chooses (nothing more for another mark; a template steered by its middle lead:
// the variant of the side faced), the dots last. False for another code.
bool drawPairTableTemplate(DrawerFrame& frame);

}  // namespace qm

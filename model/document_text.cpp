// The document text: a header record, then one record per part, wire, junction, note and
// arrow, each closed by "‖" with its fields separated by "|". Texts are escaped so that
// neither separator, no line break and no character GBK cannot hold appears in them raw;
// the text so survives the GBK file boundary unchanged.
//
//   Quenmoor|实验|1|parts|wires|notes|arrows‖          (a board: 手绘 and parts|wires|junctions|notes|arrows)
//   元件|id|label|labelIsAscii|kind|state|state2|x|y|value|resistance|currentRange|voltageRating|extra|
//        valueHidden|picture|probe1X|probe1Y|probe2X|probe2Y‖
//   导线|number|n|x1|y1|…|xn|yn|colour|startTerminal|endTerminal‖
//   节点|x|y|dot|n|starting…|n|ending…|n|terminals…‖                          (board only)
//   注释|x|y|width|height|charWidth|lineHeight|angle|bold|italic|strikeOut|underline|size|faceName|colour|text‖
//   箭头|style|colour|headLength|shaftWidth|x|y|dx|dy‖
//
// Integers "%d", reals "%.13g", flags 真/假. Escapes in texts: \\ \p (|) \d (‖) \r \n and
// \u{hex} for a character GBK cannot hold. The solver's results are not kept: every
// restore and every opening solves again.
#include "model/document_text.h"

#include <bitset>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <memory>

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include "model/components.h"
#include "model/field_ranges.h"

namespace qm {

namespace {

constexpr char16_t kRecordEnd = u'‖';
constexpr char16_t kFieldSep = u'|';
constexpr char16_t kEscape = u'\\';
// Written as the header's third field and compared exactly on reading: a header with any other
// number is Damaged.
constexpr int kFormatVersion = 1;

const QString kMagic = QStringLiteral("Quenmoor");
const QString kExperimentName = QStringLiteral("实验");
const QString kBoardName = QStringLiteral("手绘");
// Flags are written and read as these two words only; FieldReader::boolean refuses anything else,
// 1 and 0 included.
const QString kTrue = QStringLiteral("真");
const QString kFalse = QStringLiteral("假");

// Each record's first field; the parser picks the reader by comparing it with these tags, and a
// tag matching none makes the text Damaged.
const QString kComponentTag = QStringLiteral("元件");
const QString kWireTag = QStringLiteral("导线");
const QString kNoteTag = QStringLiteral("注释");
const QString kArrowTag = QStringLiteral("箭头");
const QString kJunctionTag = QStringLiteral("节点");

// Which characters of the basic plane GBK holds and gives back unchanged: built once by
// encoding and decoding each character (a few milliseconds). A character that fails or
// comes back as something else is escaped instead.
std::unique_ptr<std::bitset<0x10000>> buildGbkTable()
{
    auto table = std::make_unique<std::bitset<0x10000>>();
    QStringEncoder encoder("GBK");
    QStringDecoder decoder("GBK");
    for (int c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;  // a lone half of a pair is never held
        const QString one{QChar(char16_t(c))};
        // ASCII is set without a round trip. Every other character must decode back to itself, so
        // one that comes back different is left unset and will be escaped.
        if (c < 0x80 || decoder.decode(encoder.encode(one)) == one)
            table->set(c);
    }
    return table;
}

// The ideographs of Unicode 1.1 (U+4E00 to U+9FA5), all of which GBK holds: a document's usual
// text is written without the table, whose codec and 65,536 round trips cost a start ~10 ms.
constexpr char16_t kFirstIdeograph = 0x4E00;
constexpr char16_t kLastIdeograph = 0x9FA5;

bool gbkHolds(char16_t c)
{
    if (c < 0x80 || (c >= kFirstIdeograph && c <= kLastIdeograph))
        return true;
    // Built on the first character outside the fast ranges and kept from then on; a function-local
    // static is initialised once, even with concurrent callers.
    static const std::unique_ptr<std::bitset<0x10000>> table = buildGbkTable();
    return table->test(c);
}

bool needsEscape(char16_t c)
{
    // The escape character and both separators are escaped, else a text would split or end early,
    // and so are the two line-break characters. So is anything the GBK round trip would not return
    // unchanged, every lone surrogate included, since the table never sets U+D800 to U+DFFF.
    return c == kEscape || c == kFieldSep || c == kRecordEnd || c == u'\r' || c == u'\n' || !gbkHolds(c);
}

void appendEscaped(QString& out, const QString& text)
{
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        // Most characters are copied as they are; only those needsEscape picks reach the switch.
        if (!needsEscape(c)) {
            out.append(p[i]);
            continue;
        }
        switch (c) {
        case kEscape:
            out.append(u"\\\\");
            break;
        case kFieldSep:
            out.append(u"\\p");
            break;
        case kRecordEnd:
            out.append(u"\\d");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        default: {
            char32_t code = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(c, p[i + 1].unicode());
                ++i;
            }
            char buf[16];
            const int len = std::snprintf(buf, sizeof buf, "\\u{%X}", unsigned(code));
            out.append(QLatin1StringView(buf, len));
        }
        }
    }
}

// Builds one text by appending. begin writes the tag with no separator, each field call puts a |
// before its value, and end closes with ‖. Traced through writeWire: a wire numbered 3 with points
// (0,0) and (10,0), colour 5 and terminals a and b gives 导线|3|2|0|0|10|0|5|a|b‖.
class Writer {
public:
    // The reserve is only a capacity estimate; a longer text still grows the string.
    explicit Writer(qsizetype reserve) { out_.reserve(reserve); }
    void begin(const QString& tag) { out_.append(tag); }
    void integer(int v)
    {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        sep();
        out_.append(QLatin1StringView(buf, r.ptr - buf));
    }
    // Thirteen significant digits, in fixed or exponent form as %g chooses; FieldReader::real
    // reads the result back with std::from_chars in general format.
    void real(double v)
    {
        char buf[40];
        const int len = std::snprintf(buf, sizeof buf, "%.13g", v);
        sep();
        out_.append(QLatin1StringView(buf, len));
    }
    // Any non-zero value is written as 真, so a flag of 2 reads back as 1.
    void boolean(int v)
    {
        sep();
        out_.append(v ? kTrue : kFalse);
    }
    void text(const QString& t)
    {
        sep();
        appendEscaped(out_, t);
    }
    void end() { out_.append(QChar(kRecordEnd)); }
    // Moves the built string out, so the writer holds nothing afterwards.
    QString take() { return std::move(out_); }

private:
    void sep() { out_.append(QChar(kFieldSep)); }
    QString out_;
};

void writeComponent(Writer& w, const Component& c)
{
    // Fields are identified only by position, so this order must match readComponent's read order
    // exactly.
    w.begin(kComponentTag);
    w.text(c.id);
    w.text(c.label);
    w.boolean(c.labelIsAscii);
    w.text(c.kind);
    w.integer(c.state);
    w.integer(c.state2);
    w.integer(c.x);
    w.integer(c.y);
    w.real(c.value);
    w.real(c.resistance);
    w.real(c.currentRange);
    w.real(c.voltageRating);
    w.real(c.extra);
    w.boolean(c.valueHidden);
    w.integer(c.picture);
    w.integer(c.probe1X);
    w.integer(c.probe1Y);
    w.integer(c.probe2X);
    w.integer(c.probe2Y);
    w.end();
}

void writeWire(Writer& w, const Wire& wire)
{
    w.begin(kWireTag);
    w.integer(wire.number);
    // The point count comes before the points so the reader knows how many x,y pairs to take
    // before the colour and terminal fields.
    w.integer(int(wire.points.size()));
    for (const QPoint& p : wire.points) {
        w.integer(p.x());
        w.integer(p.y());
    }
    w.integer(wire.colour);
    w.text(wire.startTerminal);
    w.text(wire.endTerminal);
    w.end();
}

void writeAnnotation(Writer& w, const Annotation& a)
{
    w.begin(kNoteTag);
    w.integer(a.x);
    w.integer(a.y);
    w.integer(a.width);
    w.integer(a.height);
    w.integer(a.charWidth);
    w.integer(a.lineHeight);
    w.integer(a.font.angle);
    w.boolean(a.font.bold);
    w.boolean(a.font.italic);
    w.boolean(a.font.strikeOut);
    w.boolean(a.font.underline);
    w.integer(a.font.size);
    w.text(a.font.faceName);
    w.integer(a.colour);
    w.text(a.text);
    w.end();
}

void writeArrow(Writer& w, const Arrow& a)
{
    w.begin(kArrowTag);
    w.integer(a.style);
    w.integer(a.colour);
    w.integer(a.headLength);
    w.integer(a.shaftWidth);
    w.integer(a.x);
    w.integer(a.y);
    w.integer(a.dx);
    w.integer(a.dy);
    w.end();
}

void writeJunction(Writer& w, const JunctionNode& j)
{
    // After the point and the dot flag come three counted lists: starting wire numbers, ending
    // wire numbers, then terminal texts, each preceded by its size; readJunction reads them in
    // this same order.
    w.begin(kJunctionTag);
    w.integer(j.point.x());
    w.integer(j.point.y());
    w.boolean(j.dot);
    for (const QList<int>* list : {&j.startingWires, &j.endingWires}) {
        w.integer(int(list->size()));
        for (int n : *list)
            w.integer(n);
    }
    w.integer(int(j.terminals.size()));
    for (const QString& t : j.terminals)
        w.text(t);
    w.end();
}

void writeHeader(Writer& w, const QString& kindName, std::initializer_list<qsizetype> counts)
{
    // The counts must come in the order the parser's List enum gives them in the header: parts,
    // wires, junctions (for a board only), notes, arrows.
    w.begin(kMagic);
    w.text(kindName);
    w.integer(kFormatVersion);
    for (qsizetype n : counts)
        w.integer(int(n));
    w.end();
}

// ---- reading ----

int hexDigit(char16_t c)
{
    // Only digits and uppercase A to F count, so a lowercase hex digit in an escape makes the text
    // Damaged.
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// What the whole text may still hold, counted down as records are read.
struct Allowance {
    // One Allowance lives in each TextParser and is passed by reference to every FieldReader it
    // makes, so texts and wire points are counted across all records, not per record.
    qsizetype text = limit::allText;
    qsizetype wirePoints = limit::allWirePoints;
};

// Reads the fields of one record in order; any misfit clears ok and every later read
// gives a neutral value, so a record is checked once, at its end.
class FieldReader {
public:
    // The reader keeps references to both the field list and the allowance, so both must outlive
    // it; TextParser refills one field list for each record.
    FieldReader(const QList<QStringView>& fields, Allowance& left) : f_(fields), left_(left) {}

    bool ok() const { return ok_; }
    // A record is whole only when every read succeeded and every field was consumed, so one field
    // too many fails here as well.
    bool done() const { return ok_ && i_ == f_.size(); }
    Limit crossed() const { return crossed_; }
    // Past a limit: refused like a misfit, but told apart by the limit.
    int beyond(Limit which)
    {
        // Only the first limit passed is kept, so the fault names the earliest one.
        if (crossed_ == Limit::None)
            crossed_ = which;
        ok_ = false;
        return 0;
    }
    qsizetype remaining() const { return f_.size() - i_; }

    int integer()
    {
        // Accepts an optional minus sign and one to ten decimal digits, nothing else: no plus
        // sign, no spaces, no empty field. Ten digits fit a long long, so the range test is exact:
        // -2147483648 is read, 2147483648 fails. A lone - skips the sign branch and fails in the
        // digit loop.
        QStringView v = next();
        if (!ok_)
            return 0;
        qsizetype i = 0;
        bool negative = false;
        if (v.size() > 1 && v.at(0) == u'-') {
            negative = true;
            i = 1;
        }
        if (i == v.size() || v.size() - i > 10)
            return fail();
        long long n = 0;
        for (; i < v.size(); ++i) {
            const char16_t c = v.at(i).unicode();
            if (c < u'0' || c > u'9')
                return fail();
            n = n * 10 + (c - u'0');
        }
        if (negative)
            n = -n;
        if (n < INT_MIN || n > INT_MAX)
            return fail();
        return int(n);
    }

    // An integer under its field's rule.
    int integer(const FieldRange& range)
    {
        // A non-integer fails under any rule. A number out of range is refused under
        // OutOfRange::Refuse and clamped under any other rule: with a clamping range of 0 to 100,
        // 150 reads as 100.
        const int n = integer();
        if (n >= range.low && n <= range.high)
            return n;
        if (range.rule == OutOfRange::Refuse)
            return fail();
        return std::clamp(n, range.low, range.high);
    }

    // A count of at most `most` items that follow, each taking `width` fields.
    int count(int width, Limit most)
    {
        // A count above its limit is reported as that limit; a count the record's remaining fields
        // cannot hold is plain damage. A wire announcing 5 points needs 10 more fields, so with
        // only 6 left the record is Damaged before any point is read.
        const int n = integer(field::count);
        if (ok_ && n > limitValue(most))
            return beyond(most);
        if (ok_ && qsizetype(n) * width > remaining())
            return fail();
        return n;
    }

    // Copies the field into a byte buffer because std::from_chars takes char. A non-ASCII
    // character, an empty field or one of 64 characters or more fails. The whole field must be
    // consumed, so trailing text such as 1.5x is refused.
    double real()
    {
        QStringView v = next();
        if (!ok_)
            return 0.0;
        char buf[64];
        if (v.isEmpty() || v.size() >= qsizetype(sizeof buf))
            return fail();
        for (qsizetype i = 0; i < v.size(); ++i) {
            const char16_t c = v.at(i).unicode();
            if (c >= 0x80)
                return fail();
            buf[i] = char(c);
        }
        double d = 0.0;
        const auto r = std::from_chars(buf, buf + v.size(), d, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != buf + v.size())
            return fail();
        return d;
    }

    int boolean()
    {
        QStringView v = next();
        if (!ok_)
            return 0;
        if (v == kTrue)
            return 1;
        if (v == kFalse)
            return 0;
        return fail();
    }

    // A text of at most `longest` characters; an escape is one of them, and no escape is longer
    // than ten.
    QString text(Limit longest = Limit::TextLength)
    {
        // Lengths are counted in decoded UTF-16 units, against both the field's own limit and the
        // whole text's allowance. The raw-size test rejects early what cannot decode within the
        // limit: with a limit of 100, a raw field of 1,001 characters is refused before any
        // decoding.
        QStringView v = next();
        if (!ok_)
            return QString();
        if (v.size() > 10 * limitValue(longest))
            return beyondText(longest);
        // Without a backslash the field is the text itself, so it is copied without decoding.
        if (!v.contains(kEscape)) {
            if (const Limit passed = take(v.size(), longest); passed != Limit::None)
                return beyondText(passed);
            return v.toString();
        }
        QString out;
        out.reserve(v.size());
        for (qsizetype i = 0; i < v.size(); ++i) {
            const QChar c = v.at(i);
            if (c != kEscape) {
                out.append(c);
                continue;
            }
            // A backslash as the field's last character has nothing to escape and makes the text
            // Damaged.
            if (++i == v.size())
                return failText();
            switch (v.at(i).unicode()) {
            case u'\\':
                out.append(QChar(kEscape));
                break;
            case u'p':
                out.append(QChar(kFieldSep));
                break;
            case u'd':
                out.append(QChar(kRecordEnd));
                break;
            case u'r':
                out.append(u'\r');
                break;
            case u'n':
                out.append(u'\n');
                break;
            case u'u': {
                if (++i == v.size() || v.at(i) != u'{')
                    return failText();
                char32_t code = 0;
                int digits = 0;
                for (++i; i < v.size() && v.at(i) != u'}'; ++i) {
                    const int h = hexDigit(v.at(i).unicode());
                    if (h < 0 || ++digits > 6)
                        return failText();
                    code = code * 16 + char32_t(h);
                }
                if (i == v.size() || digits == 0 || code > 0x10FFFF)
                    return failText();
                if (code > 0xFFFF) {
                    out.append(QChar(QChar::highSurrogate(code)));
                    out.append(QChar(QChar::lowSurrogate(code)));
                } else {
                    out.append(QChar(char16_t(code)));
                }
                break;
            }
            default:
                return failText();
            }
        }
        // Measured after decoding, so \p counts as one character though it takes two in the field.
        if (const Limit passed = take(out.size(), longest); passed != Limit::None)
            return beyondText(passed);
        return out;
    }

    // Wire points, from what the whole text may hold.
    bool takePoints(qsizetype n)
    {
        // Subtracts even when the result goes below zero. The first overflow records AllWirePoints
        // and returns false, since beyond returns 0. readJunction charges junction ends to this
        // same allowance.
        left_.wirePoints -= n;
        return left_.wirePoints >= 0 || beyond(Limit::AllWirePoints);
    }

private:
    // The limit a text of this length passes, if any.
    Limit take(qsizetype length, Limit longest)
    {
        // The allowance is charged in every case. The per-field limit is tested before the running
        // total, so a field too long on its own names its own limit even when the total is also
        // spent.
        left_.text -= length;
        if (length > limitValue(longest))
            return longest;
        return left_.text < 0 ? Limit::AllText : Limit::None;
    }
    QStringView next()
    {
        // Running out of fields is a misfit like any other: a record with too few fields clears
        // ok, and every later read returns a neutral value.
        if (!ok_ || i_ >= f_.size()) {
            ok_ = false;
            return {};
        }
        return f_.at(i_++);
    }
    int fail()
    {
        ok_ = false;
        return 0;
    }

    QString failText()
    {
        ok_ = false;
        return QString();
    }
    QString beyondText(Limit which)
    {
        beyond(which);
        return QString();
    }

    const QList<QStringView>& f_;
    Allowance& left_;
    qsizetype i_ = 1;  // field 0 is the record's tag
    bool ok_ = true;
    Limit crossed_ = Limit::None;
};

bool readComponent(FieldReader& r, Component& c)
{
    // parseItem has already appended this part, so a failure leaves a partial entry in the list,
    // but parsing stops there and nothing reaches a document. The serial is tested only when every
    // field read well, and the kind must be one kindInfo knows.
    c.id = r.text();
    c.label = r.text();
    c.labelIsAscii = r.boolean();
    c.kind = r.text();
    c.state = r.integer(field::state);
    c.state2 = r.integer(field::state);
    c.x = r.integer(field::coordinate);
    c.y = r.integer(field::coordinate);
    c.value = r.real();
    c.resistance = r.real();
    c.currentRange = r.real();
    c.voltageRating = r.real();
    c.extra = r.real();
    c.valueHidden = r.boolean();
    c.picture = r.integer(field::picture);
    c.probe1X = r.integer(field::coordinate);
    c.probe1Y = r.integer(field::coordinate);
    c.probe2X = r.integer(field::coordinate);
    c.probe2Y = r.integer(field::coordinate);
    if (r.ok() && serialOfId(c.id) > limit::serial)
        r.beyond(Limit::Serial);
    return r.done() && kindInfo(c.kind) != nullptr;
}

bool readWire(FieldReader& r, Wire& w)
{
    w.number = r.integer(field::wireNumber);
    // Returns early when the count or the allowance fails, since reading pairs would be
    // meaningless; the point loop stops as soon as one coordinate fails.
    const int n = r.count(2, Limit::WirePoints);
    if (!r.ok() || !r.takePoints(n))
        return false;
    w.points.reserve(n);
    for (int i = 0; i < n && r.ok(); ++i) {
        const int x = r.integer(field::coordinate);
        const int y = r.integer(field::coordinate);
        w.points.append(QPoint(x, y));
    }
    w.colour = r.integer(field::colour);
    w.startTerminal = r.text();
    w.endTerminal = r.text();
    return r.done();
}

bool readAnnotation(FieldReader& r, Annotation& a)
{
    a.x = r.integer(field::coordinate);
    a.y = r.integer(field::coordinate);
    a.width = r.integer(field::noteSize);
    a.height = r.integer(field::noteSize);
    a.charWidth = r.integer(field::noteSize);
    a.lineHeight = r.integer(field::noteSize);
    a.font.angle = r.integer(field::fontAngle);
    a.font.bold = r.boolean();
    a.font.italic = r.boolean();
    a.font.strikeOut = r.boolean();
    a.font.underline = r.boolean();
    a.font.size = r.integer(field::fontSize);
    a.font.faceName = r.text();
    a.colour = r.integer(field::colour);
    a.text = r.text(Limit::NoteLength);
    return r.done();
}

bool readArrow(FieldReader& r, Arrow& a)
{
    a.style = r.integer(field::arrowStyle);
    a.colour = r.integer(field::colour);
    a.headLength = r.integer(field::arrowHead);
    a.shaftWidth = r.integer(field::arrowShaft);
    a.x = r.integer(field::coordinate);
    a.y = r.integer(field::coordinate);
    a.dx = r.integer(field::coordinate);
    a.dy = r.integer(field::coordinate);
    return r.done();
}

bool readJunction(FieldReader& r, JunctionNode& j)
{
    const int x = r.integer(field::coordinate);
    const int y = r.integer(field::coordinate);
    j.point = QPoint(x, y);
    j.dot = r.boolean();
    for (QList<int>* list : {&j.startingWires, &j.endingWires}) {
        // Both wire-number lists and the terminal list are bounded by JunctionEnds each, and all
        // three draw on the wire-point allowance.
        const int n = r.count(1, Limit::JunctionEnds);
        if (!r.ok() || !r.takePoints(n))
            return false;
        for (int i = 0; i < n && r.ok(); ++i)
            list->append(r.integer(field::wireNumber));
    }
    const int n = r.count(1, Limit::JunctionEnds);
    if (!r.ok() || !r.takePoints(n))
        return false;
    for (int i = 0; i < n && r.ok(); ++i)
        j.terminals.append(r.text());
    return r.done();
}

// Everything a text holds, read before any of it reaches a document.
struct ParsedText {
    // Records gather here and are moved into a document only after the whole text has read well,
    // so a failed text leaves the document untouched.
    QList<Component> parts;
    QList<Wire> wires;
    QList<JunctionNode> junctions;
    QList<Annotation> notes;
    QList<Arrow> arrows;
};

// Cuts a record at its separators; false when it has more fields than any record may.
bool splitFields(QStringView record, QList<QStringView>& fields)
{
    // n separators give n+1 fields, with an empty field where two separators meet or where the
    // record ends in one. The size test runs before each append, so the list holds at most
    // limit::fields + 1 fields.
    fields.clear();
    qsizetype from = 0;
    for (;;) {
        if (fields.size() > limit::fields)
            return false;
        const qsizetype sep = record.indexOf(QChar(kFieldSep), from);
        if (sep < 0) {
            fields.append(record.sliced(from));
            return true;
        }
        fields.append(record.sliced(from, sep - from));
        from = sep + 1;
    }
}

// Reads a text record by record: the header first, then the lists' records, each list no longer
// than the header announced and, at the end, as long.
class TextParser {
public:
    // Constructed fresh for each parse: ids_, expected_, the header flag and the allowance all
    // start empty or full, so one parser reads one text.
    TextParser(DocumentKind kind, ParsedText& out, ParseFault& fault)
        : board_(kind == DocumentKind::Board), out_(out), fault_(fault)
    {}

    ParseResult parse(const QString& text)
    {
        // Resets the fault, so a reused ParseFault never keeps an earlier text's details.
        fault_ = ParseFault{};
        fault_.result = parseRecords(text);
        return fault_.result;
    }

private:
    // The lists in the order of the header and of the file.
    enum List { Parts, Wires, Junctions, Notes, Arrows };

    ParseResult parseRecords(const QString& text)
    {
        const QStringView all(text);
        qsizetype pos = 0;
        // Every record, the last included, must end in ‖. An empty text never sees a header and
        // comes out Damaged.
        while (pos < all.size()) {
            const qsizetype end = all.indexOf(QChar(kRecordEnd), pos);
            if (end < 0)
                return ParseResult::Damaged;  // a record not closed: truncated
            const ParseResult r = parseRecord(all.sliced(pos, end - pos));
            if (r != ParseResult::Read)
                return r;
            pos = end + 1;
        }
        return headerSeen_ && listsAsAnnounced() ? ParseResult::Read : ParseResult::Damaged;
    }

    ParseResult beyond(Limit which)
    {
        fault_.limit = which;
        fault_.most = limitValue(which);
        return ParseResult::BeyondLimits;
    }

    // A record of more fields than any: of a wire, its points are past their limit.
    static Limit tooManyFields(QStringView record)
    {
        // Only the tag is inspected, because the record was never fully split. A wire or junction
        // with too many fields is reported as too many points or ends; anything else as too many
        // fields.
        const QStringView tag = record.left(record.indexOf(QChar(kFieldSep)));
        if (tag == kWireTag)
            return Limit::WirePoints;
        return tag == kJunctionTag ? Limit::JunctionEnds : Limit::Fields;
    }

    ParseResult parseRecord(QStringView record)
    {
        // A limit passed outranks damage: the reader reports it even though it also cleared ok. A
        // part that reads well still has to pass checkPart before the next record.
        if (!splitFields(record, fields_))
            return beyond(tooManyFields(record));
        FieldReader r(fields_, left_);
        const QStringView tag = fields_.first();
        if (!headerSeen_)
            return parseHeader(r, tag);
        const bool ok = parseItem(r, tag);
        if (r.crossed() != Limit::None) {
            // readComponent already appended the part, so last() is the one whose serial passed
            // the limit.
            if (r.crossed() == Limit::Serial)
                fault_.part = out_.parts.last().id;
            return beyond(r.crossed());
        }
        if (!ok)
            return ParseResult::Damaged;
        return tag == kComponentTag ? checkPart(out_.parts.last()) : ParseResult::Read;
    }

    // What no editor writes and the solver would misread: a second part of one id (their
    // terminals would merge into one), or a state the part's kind gives no meaning.
    ParseResult checkPart(const Component& c)
    {
        // Set first so a Damaged result names the part, and cleared again once the part is
        // accepted.
        fault_.part = c.id;
        if (ids_.contains(c.id))
            return ParseResult::Damaged;
        ids_.insert(c.id);
        // Only an experiment's parts have their states checked; a board's are not tested here.
        if (!board_) {
            for (const KindState& k : kindStates) {
                // Each kindStates entry names a kind, which of the two state fields it governs,
                // and the range that kind allows; the first entry the part breaks fills the fault.
                const int v = k.second ? c.state2 : c.state;
                if (c.kind == k.kind && (v < k.low || v > k.high)) {
                    fault_.field = QString::fromUtf16(k.name);
                    fault_.low = k.low;
                    fault_.high = k.high;
                    return ParseResult::Damaged;
                }
            }
        }
        fault_.part.clear();
        return ParseResult::Read;
    }

    ParseResult parseHeader(FieldReader& r, QStringView tag)
    {
        // The kind name must match the kind asked for, so a board text does not open as an
        // experiment. The version is read without a range and compared exactly.
        if (tag != kMagic || r.text() != (board_ ? kBoardName : kExperimentName) || r.integer() != kFormatVersion)
            return ParseResult::Damaged;
        const QList<Limit> most =
            board_ ? QList<Limit>{Limit::Parts, Limit::Wires, Limit::Junctions, Limit::Notes, Limit::Arrows}
                   : QList<Limit>{Limit::Parts, Limit::Wires, Limit::Notes, Limit::Arrows};
        for (Limit m : most) {
            // Each count is kept even when out of range; returning beyond at once ends the parse,
            // so the stored value is never used.
            expected_.append(r.integer(field::count));
            if (r.ok() && expected_.last() > limitValue(m))
                return beyond(m);
        }
        // After the counts nothing may follow, so a board header given to an experiment parse,
        // with its one extra count, is Damaged.
        if (!r.done())
            return ParseResult::Damaged;
        headerSeen_ = true;
        return ParseResult::Read;
    }

    // One record of a list; false for a tag of no list, or more records of a list than the header
    // announced: damaged, known at once.
    bool parseItem(FieldReader& r, QStringView tag)
    {
        // room fails once a list holds as many records as announced. An extra record, like a
        // junction in an experiment, makes the text Damaged before any of its fields are read.
        if (tag == kComponentTag && room(out_.parts, Parts))
            return readComponent(r, out_.parts.emplaceBack());
        if (tag == kWireTag && room(out_.wires, Wires))
            return readWire(r, out_.wires.emplaceBack());
        if (tag == kNoteTag && room(out_.notes, Notes))
            return readAnnotation(r, out_.notes.emplaceBack());
        if (tag == kArrowTag && room(out_.arrows, Arrows))
            return readArrow(r, out_.arrows.emplaceBack());
        if (tag == kJunctionTag && board_ && room(out_.junctions, Junctions))
            return readJunction(r, out_.junctions.emplaceBack());
        return false;
    }

    // Where a list's count stands in the header: the experiment's has no junctions.
    int place(List list) const { return !board_ && list > Junctions ? list - 1 : list; }

    template <typename T>
    bool room(const QList<T>& have, List list) const
    {
        // The header's counts are only ceilings while reading; listsAsAnnounced checks at the end
        // that they were reached.
        return have.size() < expected_.at(place(list));
    }

    bool listsAsAnnounced() const
    {
        // A text whose records stop short of any announced count is Damaged, though every record
        // in it read well.
        const bool partsAndWires =
            out_.parts.size() == expected_.at(place(Parts)) && out_.wires.size() == expected_.at(place(Wires));
        const bool junctions = !board_ || out_.junctions.size() == expected_.at(place(Junctions));
        return partsAndWires && junctions && out_.notes.size() == expected_.at(place(Notes)) &&
               out_.arrows.size() == expected_.at(place(Arrows));
    }

    const bool board_;
    ParsedText& out_;
    ParseFault& fault_;
    QSet<QString> ids_;  // of the parts read
    bool headerSeen_ = false;
    QList<int> expected_;  // record counts the header announces, in list order
    // Reused for every record. Its views point into the text given to parse, which must stay alive
    // until parsing ends.
    QList<QStringView> fields_;
    Allowance left_;
};

ParseResult parseText(const QString& text, DocumentKind kind, ParsedText& out, ParseFault& fault)
{
    return TextParser(kind, out, fault).parse(text);
}

// Raises a counter from a part read: a one-instance slot to 1, another to the serial.
void raiseCounter(QList<int>& counters, int slot, bool oneInstance, const QString& id)
{
    // Slots are one-based; slot 0, or any slot past the list, leaves all counters alone. A counter
    // never falls: at 2, a part whose serialOfId gives 5 raises it to 5, while a one-instance slot
    // only ever rises to 1.
    if (slot < 1 || slot > counters.size())
        return;
    int& c = counters[slot - 1];
    c = std::max(c, oneInstance ? 1 : serialOfId(id));
}

// Moves each item, so the source list is left holding moved-from entries; the parsed lists are not
// read after this.
template <typename T>
void appendAll(OneBasedList<T>& to, QList<T>& from)
{
    to.reserve(to.size() + from.size());
    for (T& item : from)
        to.append(std::move(item));
}

}  // namespace

QString experimentDocumentText(const ExperimentDocument& doc)
{
    // Size guesses per item only. The lists are written in the same order as their header counts,
    // which is the order the parser's List enum expects.
    Writer w(200 + 160 * doc.componentList.size() + 120 * doc.wireList.size() + 120 * doc.annotationList.size() +
             40 * doc.arrowList.size());
    writeHeader(w, kExperimentName,
                {doc.componentList.size(), doc.wireList.size(), doc.annotationList.size(), doc.arrowList.size()});
    for (const Component& c : doc.componentList)
        writeComponent(w, c);
    for (const Wire& wire : doc.wireList)
        writeWire(w, wire);
    for (const Annotation& a : doc.annotationList)
        writeAnnotation(w, a);
    for (const Arrow& a : doc.arrowList)
        writeArrow(w, a);
    return w.take();
}

QString boardDocumentText(const BoardDocument& doc)
{
    Writer w(200 + 160 * doc.boardParts.size() + 80 * doc.boardWires.size() + 80 * doc.boardJunctions.size() +
             120 * doc.boardAnnotations.size() + 40 * doc.boardArrows.size());
    writeHeader(w, kBoardName,
                {doc.boardParts.size(), doc.boardWires.size(), doc.boardJunctions.size(), doc.boardAnnotations.size(),
                 doc.boardArrows.size()});
    for (const Component& c : doc.boardParts)
        writeComponent(w, c);
    for (const Wire& wire : doc.boardWires)
        writeWire(w, wire);
    for (const JunctionNode& j : doc.boardJunctions)
        writeJunction(w, j);
    for (const Annotation& a : doc.boardAnnotations)
        writeAnnotation(w, a);
    for (const Arrow& a : doc.boardArrows)
        writeArrow(w, a);
    return w.take();
}

bool parseDocument(const QString& text, ExperimentDocument& doc, ParseFault* fault)
{
    ParsedText parsed;
    ParseFault local;
    ParseFault& f = fault ? *fault : local;
    // parseText fills f; a failure returns here, before any counter or list of the document
    // changes.
    if (parseText(text, DocumentKind::Experiment, parsed, f) != ParseResult::Read)
        return false;
    // New parts go after the existing ones in a one-based list, so the i-th parsed part lands at
    // base + i + 1. With three parts already present, a multimeter at i = 1 gets index 5. Only the
    // first multimeter sets the index, and only when the document had none.
    const int base = int(doc.componentList.size());
    for (int i = 0; i < parsed.parts.size(); ++i) {
        const Component& c = parsed.parts.at(i);
        if (const KindInfo* info = kindInfoOfId(c.id))
            raiseCounter(doc.kindCounters, info->slot, info->oneInstance, c.id);
        if (c.kind == kind::Multimeter && doc.multimeterIndex == 0)
            doc.multimeterIndex = base + i + 1;
        if (c.kind == kind::TemperatureLamp)
            doc.hasTemperatureLamp = 1;
    }
    // Counters and flags are raised before the lists move, because appendAll leaves parsed.parts
    // moved-from.
    appendAll(doc.componentList, parsed.parts);
    appendAll(doc.wireList, parsed.wires);
    appendAll(doc.annotationList, parsed.notes);
    appendAll(doc.arrowList, parsed.arrows);
    return true;
}

bool parseDocument(const QString& text, BoardDocument& doc, ParseFault* fault)
{
    ParsedText parsed;
    ParseFault local;
    ParseFault& f = fault ? *fault : local;
    if (parseText(text, DocumentKind::Board, parsed, f) != ParseResult::Read)
        return false;
    // The board keeps its own counters, raised through the board slot and the board's one-instance
    // flag rather than the experiment's.
    for (const Component& c : parsed.parts)
        if (const KindInfo* info = kindInfoOfId(c.id))
            raiseCounter(doc.boardKindCounters, info->boardSlot, info->boardOneInstance, c.id);
    // Numbers still standing in junctions count too, so a new wire never takes one of them.
    for (const Wire& w : parsed.wires)
        doc.boardHighestWireNumber = std::max(doc.boardHighestWireNumber, w.number);
    for (const JunctionNode& j : parsed.junctions)
        for (const QList<int>* list : {&j.startingWires, &j.endingWires})
            for (int n : *list)
                doc.boardHighestWireNumber = std::max(doc.boardHighestWireNumber, n);
    appendAll(doc.boardParts, parsed.parts);
    appendAll(doc.boardWires, parsed.wires);
    appendAll(doc.boardJunctions, parsed.junctions);
    appendAll(doc.boardAnnotations, parsed.notes);
    appendAll(doc.boardArrows, parsed.arrows);
    return true;
}

}  // namespace qm

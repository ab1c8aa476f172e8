/*
 * Repaints the experiment's back canvas, drawing only what changed. Each repaint lists the items
 * to draw in layer order and draws each once onto a FootprintCanvas to learn its bounds, boxes,
 * digests and pictures. Comparing those footprints with the last repaint's, items alike and in the
 * same order need nothing, while the boxes of the rest, old and new, go into ChangedTiles and come
 * out as non-overlapping pieces. Each item is then redrawn only through the pieces it meets, or
 * everything is drawn when the order changed or the pieces cover over half the canvas. Label
 * pictures, label widths and note layouts are kept between repaints.
 */
#include "render/experiment_repaint.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/rect_overlap.h"
#include "render/pictures.h"
#include "drawing/drawing.h"
#include "render/experiment_clock.h"
#include "render/instrument_faces.h"
#include "render/hint_texts.h"
#include "render/note_box.h"
#include "solver/apparatus.h"

namespace qm {

namespace {

constexpr int kBackground = 0xFFFFFF;
constexpr int kLabelColour = 0x8B0000;  // dark blue (0xBBGGRR)
constexpr int kLabelHeight = 40;  // the rows a label may write in, below its part
constexpr int kMarkColour = 0x10108A;  // dark red
constexpr int kProbeCableRed = 0x2020C8;
constexpr int kProbeCableBlack = 0x202020;
constexpr int kThermometerRed = 0x1818D0;
const QString kAsciiFace = QStringLiteral("Arial");
const QString kChineseFace = QStringLiteral("宋体");

bool isLamp(const QString& k) { return k == kind::Lamp || k == kind::TemperatureLamp; }

// The thermometer's close-up beside a flask's stem (offsets from the flask).
struct ThermometerCloseUp {
    int left = 70;
    int width = 48;
    int height = 84;
    int minTop = 4;
    int maxBottom = 212;  // above the stopper
    // At 6 pixels a degree the 84-pixel close-up spans 14 degrees.
    double pixelsPerDegree = 6.0;
};

bool isSingleMeter(const QString& k)
{
    return k == kind::AmmeterSingle || k == kind::VoltmeterSingle || k == kind::Galvanometer;
}

// A cable hanging from a socket to a probe's handle: a sagging curve.
QList<QPoint> cablePoints(QPoint from, QPoint to)
{
    // The sag grows with the horizontal distance: ends 100 pixels apart put the control point 20 +
    // 15 = 35 pixels below the lower end.
    const double sag = 20.0 + std::abs(to.x() - from.x()) * 0.15;
    const QPointF control((from.x() + to.x()) / 2.0, std::max(from.y(), to.y()) + sag);
    QList<QPoint> points;
    constexpr int kSteps = 16;
    // A quadratic Bézier sampled at 17 points; t = 0 and t = 1 land exactly on the socket and the
    // handle.
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps, u = 1.0 - t;
        const double x = u * u * from.x() + 2 * u * t * control.x() + t * t * to.x();
        const double y = u * u * from.y() + 2 * u * t * control.y() + t * t * to.y();
        points << QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    return points;
}

}  // namespace

// What changed on the back canvas: the changed boxes themselves while they are few, merged where
// they overlap; past that, square tiles marked when something in them changed, which keep the
// region simple however many items changed.
class ExperimentRepaint::ChangedTiles {
public:
    // Tiles round up: a canvas 100 pixels wide has 4 tile columns, only 4 pixels of the last one
    // on the canvas.
    explicit ChangedTiles(QSize canvas)
        : canvas_(QPoint(0, 0), canvas), columns_((canvas.width() + kTile - 1) / kTile),
          rows_((canvas.height() + kTile - 1) / kTile), marked_(size_t(columns_) * size_t(rows_), 0)
    {}

    void mark(const QRect& box)
    {
        // A changed picture may lie partly off the canvas (a motor dragged half over its edge).
        const QRect shown = rectsCommon(box, canvas_);
        if (shown.isEmpty())
            return;
        // The first kMostExact boxes are kept as they are.
        if (!tiled_ && exact_.size() < kMostExact) {
            exact_.push_back(shown);
            return;
        }
        // On the switch, the boxes kept so far are marked as tiles too, so nothing marked before
        // is lost; exact_ is not read again after this.
        if (!tiled_) {
            tiled_ = true;
            for (const QRect& earlier : exact_)
                markTiles(earlier);
        }
        markTiles(shown);
    }

    // What changed as rectangles, none overlapping: the changed boxes, each pair that overlaps
    // replaced by the box around both; or the marked tiles, each grown right, then down, over tiles
    // not yet taken.
    std::vector<QRect> rectangles() const
    {
        // Few changes: the exact boxes, merged.
        if (!tiled_)
            return mergedBoxes();
        std::vector<QRect> out;
        std::vector<quint8> taken(marked_.size(), 0);
        // A tile is free while it is marked and not yet in a rectangle.
        auto free = [&](int row, int column) {
            const size_t at = size_t(row) * size_t(columns_) + size_t(column);
            return marked_[at] && !taken[at];
        };
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (!free(row, column))
                    continue;
                // Greedy: from the first free tile in reading order, grow right along free tiles,
                // then down while the whole width below is free. Tile rows 0 and 1 each marked in
                // columns 0-2 give one 96×64 rectangle.
                int right = column;
                while (right + 1 < columns_ && free(row, right + 1))
                    ++right;
                int bottom = row;
                auto rowFree = [&](int r) {
                    for (int c = column; c <= right; ++c)
                        if (!free(r, c))
                            return false;
                    return true;
                };
                while (bottom + 1 < rows_ && rowFree(bottom + 1))
                    ++bottom;
                for (int r = row; r <= bottom; ++r)
                    std::fill_n(taken.begin() + qsizetype(r) * columns_ + column, right - column + 1, quint8(1));
                const QRect box(column * kTile, row * kTile, (right - column + 1) * kTile, (bottom - row + 1) * kTile);
                // Tiles on the right and bottom edges reach past the canvas; the rectangle is cut
                // back to it.
                out.push_back(rectsCommon(box, canvas_));
            }
        }
        return out;
    }

private:
    // The box is already on the canvas, so every tile index is in range; a box from y 30 to 33
    // marks tile rows 0 and 1.
    void markTiles(const QRect& box)
    {
        for (int row = box.top() / kTile; row <= box.bottom() / kTile; ++row)
            for (int column = box.left() / kTile; column <= box.right() / kTile; ++column)
                marked_[size_t(row) * size_t(columns_) + size_t(column)] = 1;
    }

    // Each box absorbs every output box it meets, again and again until it meets none, so no two
    // results overlap; an absorbed box is removed by moving the last one into its slot, so output
    // order is not kept.
    std::vector<QRect> mergedBoxes() const
    {
        std::vector<QRect> out;
        for (QRect grown : exact_) {
            // A box grown over one piece may now overlap a piece already passed.
            for (bool merged = true; merged;) {
                merged = false;
                for (size_t i = 0; i < out.size();) {
                    if (rectsMeet(out[i], grown)) {
                        grown |= out[i];
                        out[i] = out.back();
                        out.pop_back();
                        merged = true;
                    } else {
                        ++i;
                    }
                }
            }
            out.push_back(grown);
        }
        return out;
    }

    static constexpr int kTile = 32;
    // Merging boxes takes time by the square of their number; past this many, tiles are cheaper.
    static constexpr size_t kMostExact = 512;
    QRect canvas_;
    std::vector<QRect> exact_;
    bool tiled_ = false;
    int columns_;
    int rows_;
    std::vector<quint8> marked_;
};

namespace {

// Whether any of an item's drawings falls in the area.
template <class Footprint>
bool touchesArea(const Footprint& item, const std::vector<QRect>& boxes, const QRect& area)
{
    // The item's bounds are tried first, so most items are passed by at one comparison; then its
    // own boxes, from firstBox for boxCount entries of the shared vector, decide.
    if (!rectsMeet(item.bounds, area))
        return false;
    for (int b = 0; b < item.boxCount; ++b) {
        if (rectsMeet(boxes[size_t(item.firstBox) + size_t(b)], area))
            return true;
    }
    return false;
}

}  // namespace

QPoint clockFacePosition(int canvasWidth) { return {canvasWidth - kClockFaceSize.width() - 8, 3}; }

// Collects the clock's state for the repaint's src_.motion; motor frames are taken only for motors
// still in the document.
ApparatusMotion motionOf(const ExperimentClock& clock, const ExperimentDocument& experiment)
{
    ApparatusMotion motion;
    motion.frame = clock.frame();
    motion.heatingMinutes = clock.clockMinutes();
    motion.flaskCelsius = clock.flaskTemperatures();
    for (const Component& c : experiment.componentList) {
        if (c.kind == kind::Motor)
            motion.motorFrames.insert(c.id, clock.motorFrame(c.id));
    }
    return motion;
}

// Only a power source can be shorted: when its current reaches kUnboundedReading to within 0.1%,
// or when its voltage is 0 while a current flows and its emf is positive.
bool sourceShorted(const Component& source)
{
    if (source.kind != kind::PowerSource)
        return false;
    if (std::abs(source.current) >= kUnboundedReading * 0.999)
        return true;
    return source.voltage == 0.0 && std::abs(source.current) > 1e-9 && sourceEmf(source) > 0.0;
}

ExperimentRepaint::ExperimentRepaint(const RepaintSources& sources, BackImageWidget& display, RepaintTargets* targets)
    : src_(sources), display_(display), targets_(targets)
{}

ExperimentRepaint::~ExperimentRepaint() = default;

const QImage& ExperimentRepaint::backImage() const { return display_.backImage(); }

// The list is the drawing order, later items over earlier; indices are 1-based, as at1 and valid1
// take them. A wire with no points is left out; the clock and the gesture are always listed and
// decide themselves whether to draw.
void ExperimentRepaint::listItems()
{
    const ExperimentDocument& e = src_.experiment;
    const SettingsValues& s = src_.settings;
    const auto& parts = e.componentList;
    items_.clear();
    for (int i = 1; i <= parts.size(); ++i)
        items_.push_back({Layer::Part, i});
    for (int i = 1; i <= e.wireList.size(); ++i) {
        if (!e.wireList.at1(i).points.isEmpty())
            items_.push_back({Layer::Wire, i});
    }
    // The probes only when multimeterIndex names a multimeter.
    if (parts.valid1(e.multimeterIndex) && parts.at1(e.multimeterIndex).kind == kind::Multimeter)
        items_.push_back({Layer::Probes, e.multimeterIndex});
    for (int i = 1; i <= parts.size(); ++i) {
        if (parts.at1(i).kind == kind::Flask)
            items_.push_back({Layer::Thermometer, i});
    }
    // Fire only with the fire effect on, one item per shorted source.
    if (s.fireEffect == 1) {
        for (int i = 1; i <= parts.size(); ++i) {
            if (sourceShorted(parts.at1(i)))
                items_.push_back({Layer::Fire, i});
        }
    }
    for (int i = 1; i <= parts.size(); ++i) {
        const Component& c = parts.at1(i);
        if (!c.label.isEmpty() && partLabelShown(c.kind, s.partLabelVisibility))
            items_.push_back({Layer::Label, i});
    }
    if (s.rheostatMarkMode == 1 || s.rheostatMarkMode == 2) {
        for (int i = 1; i <= parts.size(); ++i) {
            if (parts.at1(i).kind == kind::Rheostat)
                items_.push_back({Layer::RheostatMarks, i});
        }
    }
    for (int i = 1; i <= e.annotationList.size(); ++i)
        items_.push_back({Layer::Note, i});
    for (int i = 1; i <= e.arrowList.size(); ++i)
        items_.push_back({Layer::Arrow, i});
    items_.push_back({Layer::Clock, 0});
    items_.push_back({Layer::Gesture, 0});
}

// The same calls draw onto the footprint canvas and the painter canvas, so what a footprint
// records is what painting does.
void ExperimentRepaint::drawItem(Canvas& canvas, Item item)
{
    const ExperimentDocument& e = src_.experiment;
    switch (item.layer) {
    case Layer::Part:
        drawPart(canvas, e.componentList.at1(item.index));
        break;
    case Layer::Wire: {
        const Wire& wire = e.wireList.at1(item.index);
        drawPolyline(canvas, wire.points, src_.settings.wireThickness, wire.colour);
        break;
    }
    case Layer::Probes:
        drawProbes(canvas);
        break;
    case Layer::Thermometer:
        drawThermometer(canvas, e.componentList.at1(item.index));
        break;
    case Layer::Fire:
        drawFire(canvas, e.componentList.at1(item.index));
        break;
    case Layer::Label:
        drawLabel(canvas, e.componentList.at1(item.index));
        break;
    case Layer::RheostatMarks:
        drawRheostatMarks(canvas, e.componentList.at1(item.index));
        break;
    case Layer::Note:
        drawNote(canvas, e.annotationList.at1(item.index));
        break;
    case Layer::Arrow: {
        const Arrow& a = e.arrowList.at1(item.index);
        drawArrow(canvas, a.style, a.colour, a.headLength, a.shaftWidth, a.x, a.y, a.dx, a.dy);
        break;
    }
    case Layer::Clock:
        drawClock(canvas);
        break;
    case Layer::Gesture:
        drawGesture(canvas);
        break;
    }
}

// Marks the item's own boxes, not its bounds, so an L-shaped wire marks little of its box.
void ExperimentRepaint::Footprints::mark(const Footprint& item, ChangedTiles& changed) const
{
    for (int b = 0; b < item.boxCount; ++b)
        changed.mark(boxes[size_t(item.firstBox) + size_t(b)]);
}

// False when the stacking order of matched items changed, so only a whole repaint is right.
bool ExperimentRepaint::markChanges(const Footprints& next, ChangedTiles& changed)
{
    // An item drawn alike in the same place needs no drawing, as long as the items it overlaps
    // keep their order: match each item to the first unused alike one of last time, in order.
    const std::vector<Footprint>& before = shown_.items;
    const std::vector<Footprint>& now = next.items;
    // keyOf mixes digest, corners and layer into a bucket key; alike then checks all three
    // exactly, since keys can collide.
    auto keyOf = [](const Footprint& f) {
        return f.digest ^ (quint64(qHash(f.bounds.topLeft())) << 17) ^ quint64(qHash(f.bounds.bottomRight())) ^
               (quint64(f.layer) << 56);
    };
    auto alike = [](const Footprint& a, const Footprint& b) {
        return a.digest == b.digest && a.bounds == b.bounds && a.layer == b.layer;
    };
    QHash<quint64, std::vector<int>> byKey;
    byKey.reserve(qsizetype(before.size()));
    for (int i = 0; i < int(before.size()); ++i)
        byKey[keyOf(before[size_t(i)])].push_back(i);
    // used holds, per key, how far that key's list of old items has been taken, so two alike items
    // now take two alike old ones in order rather than both the first.
    QHash<quint64, size_t> used;
    std::vector<bool> matched(before.size(), false);
    std::vector<int> found(now.size(), -1);
    for (size_t n = 0; n < now.size(); ++n) {
        const quint64 key = keyOf(now[n]);
        if (auto it = byKey.constFind(key); it != byKey.constEnd()) {
            size_t& cursor = used[key];
            while (cursor < it->size() && !alike(before[size_t((*it)[cursor])], now[n]))
                ++cursor;
            if (cursor < it->size()) {
                found[n] = (*it)[cursor++];
                matched[size_t(found[n])] = true;
            }
        }
    }
    // An item left in its place that only shows other pictures (a turning rotor, a striking
    // hammer) changes only where those pictures differ.
    QList<QRect> differences;
    // Second pass, by position: an item at the same index in both lists, unmatched on both sides,
    // with the same layer, bounds, shape and picture count differs only in its pictures, and only
    // the rectangles where those differ are marked.
    for (size_t n = 0; n < now.size() && n < before.size(); ++n) {
        if (found[n] >= 0 || matched[n])
            continue;
        const Footprint &was = before[n], &is = now[n];
        if (was.layer != is.layer || was.bounds != is.bounds || was.shape != is.shape ||
            was.pictureCount != is.pictureCount)
            continue;
        differences.clear();
        if (!pictureDifferences(was, is, next, differences))
            continue;
        for (const QRect& difference : differences)
            changed.mark(difference);
        found[n] = int(n);
        matched[n] = true;
    }
    // Matched items must keep their old order: before A and B, now B and A, found is 1 then 0, and
    // since 0 < 1 the overlap order may have changed, so the caller draws everything. An item with
    // empty bounds draws nothing and cannot break the order.
    int last = -1;
    for (size_t n = 0; n < now.size(); ++n) {
        if (found[n] < 0) {
            next.mark(now[n], changed);
            continue;
        }
        if (found[n] < last && !now[n].bounds.isEmpty())
            return false;
        last = std::max(last, found[n]);
    }
    // Where an old item was drawn and is now gone or changed, its boxes are marked so that place
    // is cleared and redrawn.
    for (size_t i = 0; i < before.size(); ++i) {
        if (!matched[i])
            shown_.mark(before[i], changed);
    }
    return true;
}

// Pictures are paired in order; a pair at another place or size makes the whole item count as
// changed (false), and identical images, by cache key, add nothing.
bool ExperimentRepaint::pictureDifferences(const Footprint& was, const Footprint& is, const Footprints& next,
                                           QList<QRect>& differences)
{
    for (int p = 0; p < is.pictureCount; ++p) {
        const FootprintCanvas::PlacedPicture& a = shown_.pictures[size_t(was.firstPicture) + size_t(p)];
        const FootprintCanvas::PlacedPicture& b = next.pictures[size_t(is.firstPicture) + size_t(p)];
        if (a.at != b.at || a.picture.size() != b.picture.size())
            return false;
        if (a.picture.cacheKey() == b.picture.cacheKey())
            continue;
        if (a.picture.format() != b.picture.format())
            return false;
        // Differences come in picture coordinates and are moved onto the canvas.
        differences << pictureDifference(a.picture, b.picture).translated(b.at);
    }
    return true;
}

// Both pictures must have the same size and format, as pictureDifferences checks before calling.
QRect ExperimentRepaint::pictureDifference(const QImage& a, const QImage& b)
{
    // Values, not std::minmax's references to the two temporaries.
    const qint64 keyA = a.cacheKey(), keyB = b.cacheKey();
    // The pair is ordered, so comparing a with b and b with a shares one entry.
    const std::pair<qint64, qint64> key{std::min(keyA, keyB), std::max(keyA, keyB)};
    if (auto it = pictureDifferences_.constFind(key); it != pictureDifferences_.constEnd())
        return *it;
    // Pictures are few (parts' looks, labels), but labels change as the pupil types.
    if (pictureDifferences_.size() > 4096)
        pictureDifferences_.clear();
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    const int bytesPerPixel = a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* from = a.constScanLine(y);
        const uchar* to = b.constScanLine(y);
        // Pictures under 8 bits a pixel are compared a whole row at a time, and a changed row
        // marks the full width.
        if (bytesPerPixel < 1) {
            if (std::memcmp(from, to, size_t(a.bytesPerLine())) != 0) {
                left = 0;
                right = a.width() - 1;
                top = std::min(top, y);
                bottom = y;
            }
            continue;
        }
        for (int x = 0; x < a.width(); ++x) {
            if (std::memcmp(from + x * bytesPerPixel, to + x * bytesPerPixel, size_t(bytesPerPixel)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // No differing pixel leaves right at -1 and gives an empty rectangle.
    const QRect difference = right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    pictureDifferences_.insert(key, difference);
    return difference;
}

// True when every pixel of the area is fully opaque. A summed-area table of non-opaque pixels,
// with a zero first row and column, answers any area with four lookups.
bool ExperimentRepaint::opaqueWithin(const QImage& picture, const QRect& area)
{
    const int w = picture.width(), h = picture.height();
    // Counts up to the picture's pixels fit 16 bits.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || qint64(w) * h > 0xFFFF ||
        !picture.rect().contains(area))
        return false;
    // Stride w + 1: entry (x, y) counts the non-opaque pixels left of column x and above row y.
    const size_t stride = size_t(w) + 1;
    auto it = seeThrough_.constFind(picture.cacheKey());
    if (it == seeThrough_.constEnd()) {
        // The tables are cleared all at once past 1024 pictures.
        if (seeThrough_.size() > 1024)
            seeThrough_.clear();
        std::vector<quint16> table(stride * (size_t(h) + 1), 0);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
            quint16 inRow = 0;
            for (int x = 0; x < w; ++x) {
                inRow = quint16(inRow + ((row[x] >> 24) != 255));
                table[(size_t(y) + 1) * stride + size_t(x) + 1] =
                    quint16(table[size_t(y) * stride + size_t(x) + 1] + inRow);
            }
        }
        it = seeThrough_.emplace(picture.cacheKey(), std::move(table));
    }
    const std::vector<quint16>& t = *it;
    auto at = [&](int x, int y) { return int(t[size_t(y) * stride + size_t(x)]); };
    const int l = area.left(), r = area.right() + 1, top = area.top(), b = area.bottom() + 1;
    // For a 2×2 picture whose pixel (1, 0) is translucent, the whole area gives at(2,2) − at(0,2)
    // − at(2,0) + at(0,0) = 1 − 0 − 0 + 0 = 1: not opaque.
    return at(r, b) - at(l, b) - at(r, top) + at(l, top) == 0;
}

// Walks touched from the topmost item down; the first whose opening picture is opaque over the
// whole piece hides every item under it there, and those are erased from touched. The bottom item
// is never tried, as nothing lies beneath it.
void ExperimentRepaint::dropHidden(const Footprints& next, const QRect& piece, std::vector<size_t>& touched)
{
    for (size_t t = touched.size(); t-- > 1;) {
        const Footprint& item = next.items[touched[t]];
        if (!item.opensWithPicture)
            continue;
        const FootprintCanvas::PlacedPicture& opening = next.pictures[size_t(item.firstPicture)];
        // The piece is moved into the picture's coordinates; a piece reaching past the picture is
        // never counted opaque.
        if (opaqueWithin(opening.picture, piece.translated(-opening.at))) {
            touched.erase(touched.begin(), touched.begin() + qsizetype(t));
            return;
        }
    }
}

void ExperimentRepaint::redrawExperiment(int withHints)
{
    QImage& back = display_.backImage();
    // At least 1×1 even while the widget has no size.
    const QSize size(std::max(1, display_.width()), std::max(1, display_.height()));
    ++repaints_;
    listItems();

    // Where each item draws now, and what.
    Footprints next;
    next.items.reserve(items_.size());
    next.pictures.reserve(shown_.pictures.size());
    next.boxes.reserve(shown_.boxes.size());
    {
        FootprintCanvas footprint(size.width(), size.height());
        for (const Item& item : items_) {
            // Each item is measured alone: reset empties the footprint canvas between items.
            footprint.reset();
            drawItem(footprint, item);
            const auto& pictures = footprint.pictures();
            const auto& boxes = footprint.boxes();
            // Pictures and boxes of all items share two vectors; each item keeps its first index
            // and count into them.
            next.items.push_back({footprint.bounds(), footprint.digest(), footprint.shapeDigest(), item.layer,
                                  int(next.pictures.size()), int(pictures.size()), int(next.boxes.size()),
                                  int(boxes.size()), footprint.opensWithPicture()});
            next.pictures.insert(next.pictures.end(), pictures.begin(), pictures.end());
            next.boxes.insert(next.boxes.end(), boxes.begin(), boxes.end());
        }
    }

    static_assert(kBackground == 0xFFFFFF, "resize() clears to white");
    // Everything is drawn on the first repaint, after a size or format change, and when the back
    // image's cache key differs from the one kept after the last repaint.
    bool whole =
        !painted_ || back.size() != size || back.format() != QImage::Format_RGB32 || back.cacheKey() != shownKey_;
    ChangedTiles changedTiles(size);
    // The changed pieces, and for each item the pieces it draws in, item by item: pieces of item
    // i are itemPieces[firstPiece[i]] up to firstPiece[i + 1].
    QRegion changed;
    std::vector<QRect> itemPieces;
    std::vector<size_t> firstPiece;
    // markChanges returning false also means drawing everything.
    if (!whole && markChanges(next, changedTiles)) {
        const std::vector<QRect> pieces = changedTiles.rectangles();
        std::vector<std::pair<size_t, size_t>> meetings;  // item, piece
        qint64 area = 0;
        std::vector<size_t> touched;
        for (size_t p = 0; p < pieces.size(); ++p) {
            const QRect& piece = pieces[p];
            touched.clear();
            for (size_t i = 0; i < next.items.size(); ++i) {
                // Items touching the piece are gathered in list order, bottom first, as dropHidden
                // expects.
                if (touchesArea(next.items[i], next.boxes, piece))
                    touched.push_back(i);
            }
            dropHidden(next, piece, touched);
            for (size_t i : touched)
                meetings.emplace_back(i, p);
            // Pieces do not overlap, so the sum is the changed area; on an 800×600 canvas more
            // than 240000 pixels of it means drawing everything.
            area += qint64(piece.width()) * piece.height();
            changed += piece;
        }
        // A counting sort by item: meetings (0, p0), (2, p0), (2, p1) give counts 0, 1, 0, 2,
        // which become 0, 1, 1, 3, so item 2's pieces sit at 1 and 2.
        firstPiece.assign(next.items.size() + 1, 0);
        for (const auto& meeting : meetings)
            ++firstPiece[meeting.first + 1];
        for (size_t i = 1; i < firstPiece.size(); ++i)
            firstPiece[i] += firstPiece[i - 1];
        itemPieces.resize(meetings.size());
        std::vector<size_t> filled(firstPiece.begin(), firstPiece.end() - 1);
        for (const auto& [item, piece] : meetings)
            itemPieces[filled[item]++] = pieces[piece];
        // Each item is drawn once through the pieces it meets, where pictures and kept strokes
        // draw only what falls inside; over half the canvas, drawing everything is as cheap.
        whole = 2 * area > qint64(size.width()) * size.height();
    } else {
        whole = true;
    }
    if (whole) {
        // Strokes go through strokes_, so wires met again are replayed from kept coverage.
        PainterCanvas canvas(&back, true);
        canvas.keepStrokes(&strokes_);
        // resize leaves the new image white, so the clear is needed only when the size stays.
        if (back.size() != size)
            canvas.resize(size.width(), size.height());
        else
            canvas.clear(kBackground);
        canvas.beginBatch();
        for (const Item& item : items_)
            drawItem(canvas, item);
        display_.present();
        lastDrawn_ = QRegion(QRect(QPoint(0, 0), size));
    } else if (!changed.isEmpty()) {
        PainterCanvas canvas(&back, true);
        canvas.keepStrokes(&strokes_);
        canvas.setClip(changed);
        canvas.beginBatch();
        // Only the changed pieces are cleared to white.
        canvas.clear(kBackground);
        // Each item is drawn once, through its own pieces only; one meeting no piece is not drawn.
        for (size_t i = 0; i + 1 < firstPiece.size(); ++i) {
            if (firstPiece[i] == firstPiece[i + 1])
                continue;
            canvas.narrowClip(itemPieces.data() + firstPiece[i], qsizetype(firstPiece[i + 1] - firstPiece[i]));
            drawItem(canvas, items_[i]);
        }
        display_.present(changed);
        lastDrawn_ = changed;
    } else {
        // Nothing changed: nothing is drawn or presented.
        lastDrawn_ = QRegion();
    }
    // The new footprints are the next repaint's baseline; the key is taken after drawing, so this
    // repaint's own drawing does not count as a change.
    shown_ = std::move(next);
    shownKey_ = back.cacheKey();
    painted_ = true;
    // endFrame comes after drawing, so the strokes this repaint drew are the ones that survive a
    // sweep.
    strokes_.endFrame();

    const ExperimentDocument& e = src_.experiment;
    if (e.componentList.valid1(e.selectedComponent) && targets_) {
        const Component& selected = e.componentList.at1(e.selectedComponent);
        // A selected lamp whose value is shown has its state written to the contact texts on every
        // repaint.
        if (isLamp(selected.kind) && selected.valueHidden == 0)
            targets_->setContactTexts(lampStateText(selected.state));
    }

    const bool wired = !src_.experiment.wireList.isEmpty();
    // With hints, the hint text is composed again while wires exist and the instrument views are
    // redrawn; the hint shown is set every time: the circuit's, filtered, when wired, otherwise
    // the usage hint.
    if (withHints == 1) {
        if (wired)
            src_.circuit.hintText = composeHintText(src_.circuit.hints, src_.experiment.componentList);
        if (targets_)
            targets_->redrawInstrumentViews();
    }
    if (targets_)
        targets_->setHint(wired ? filterCircuitHint(src_.circuitHintsHidden, src_.circuit.hintText) : src_.usageHint);
}

void ExperimentRepaint::drawPart(Canvas& canvas, const Component& c)
{
    PartLook look;
    look.kind = c.kind;
    look.state = c.state;
    look.state2 = c.state2;
    if (isLamp(c.kind) && c.state == kLampBurnt && src_.settings.burntLampLook != 1) {
        look.state = 0;  // without the broken-bulb look a burnt lamp just stays dark
    } else if (c.kind == kind::Diode) {
        // A diode's value picks its LED colour, cut to 0–2 and truncated; NaN or infinity gives 0.
        look.ledColour = std::isfinite(c.value) ? static_cast<int>(std::clamp(c.value, 0.0, 2.0)) : 0;
        look.lit = c.diodeLit != 0;
    } else if (c.kind == kind::Bell) {
        // A ringing bell alternates between two frames with the clock's frame.
        look.frame = c.ringing != 0 ? src_.motion.frame % 2 : 0;
    } else if (c.kind == kind::Motor) {
        // The rotor looks the same every quarter turn, drawn in four steps: one step per frame
        // at most, or a fast rotor would seem to turn backwards. Slower classes step less often.
        const int steps = (src_.motion.frame * std::abs(c.motorSpeed)) / 3 % 4;
        // The computed step is used only when the clock has no frame for this motor: frame 7 at
        // speed 3 gives 7 % 4 = 3, and a negative speed counts the other way, (4 − 3) % 4 = 1.
        look.frame = src_.motion.motorFrames.value(c.id, c.motorSpeed >= 0 ? steps : (4 - steps) % 4);
    } else if (isSingleMeter(c.kind)) {
        // Single-range meters take their full scale from the voltage rating, or from the current
        // range for ammeters and galvanometers.
        look.fullScale = c.kind == kind::VoltmeterSingle ? c.voltageRating : c.currentRange;
    }
    canvas.drawPicture(c.x, c.y, src_.pictures.part(look));

    if (c.kind == kind::Rheostat) {
        // The knob slides with state, cut to 0–100 pixels.
        canvas.drawPicture(c.x + std::clamp(c.state, 0, 100) + kRheostatKnobDx, c.y, src_.pictures.rheostatKnob());
    } else if (c.kind == kind::ResistanceBox) {
        drawResistanceBoxPointers(canvas, c.x, c.y, resistanceBoxDigits(c.resistance));
    } else if (c.kind == kind::TestBench) {
        canvas.drawPicture(c.x + c.state, c.y, src_.pictures.benchClip(1));
        canvas.drawPicture(c.x + c.state2 + kBenchClip2Dx, c.y, src_.pictures.benchClip(2));
    } else if (c.kind == kind::Multimeter) {
        drawMeterNeedle(canvas, c.x, c.y, c.kind, storedNeedleRadians(c, src_.settings.manualZeroing));
        canvas.drawPicture(c.x + kMultimeterKnobCentre.x() - kMultimeterKnobSize / 2,
                           c.y + kMultimeterKnobCentre.y() - kMultimeterKnobSize / 2,
                           src_.pictures.multimeterKnob(selectorDegrees(c.state)));
    } else {
        const MeterGeometry g = meterGeometry(c.kind);
        // Other kinds get a zero screw and a needle only if their geometry has a needle.
        if (g.needleLength > 0) {
            canvas.drawPicture(c.x + g.zeroScrew.x(), c.y + g.zeroScrew.y(),
                               src_.pictures.zeroScrew(std::clamp(c.state2, 1, 10)));
            drawMeterNeedle(canvas, c.x, c.y, c.kind, storedNeedleRadians(c, src_.settings.manualZeroing));
        }
    }
}

void ExperimentRepaint::drawProbes(Canvas& canvas)
{
    const ExperimentDocument& e = src_.experiment;
    if (!e.componentList.valid1(e.multimeterIndex))
        return;
    const Component& m = e.componentList.at1(e.multimeterIndex);
    if (m.kind != kind::Multimeter)
        return;
    const QPoint origin(m.x, m.y);
    const QPoint tips[2] = {{m.probe1X, m.probe1Y}, {m.probe2X, m.probe2Y}};
    // Cables first, so each probe lies on its own cable's end.
    for (int probe = 1; probe <= 2; ++probe) {
        // The stored point is the probe's tip; the picture's top-left and the cable's end at the
        // handle are reached through fixed offsets per probe.
        const QPoint topLeft = tips[probe - 1] - probeTipOffset(probe);
        const QPoint handle = topLeft + probeHandleEnd(probe);
        const QPoint socket = origin + multimeterSocket(probe);
        // The cables are drawn with the wires' pen width.
        drawPolyline(canvas, cablePoints(socket, handle), src_.settings.wireThickness,
                     probe == 1 ? kProbeCableRed : kProbeCableBlack);
    }
    for (int probe = 1; probe <= 2; ++probe) {
        const QPoint topLeft = tips[probe - 1] - probeTipOffset(probe);
        canvas.drawPicture(topLeft.x(), topLeft.y(), src_.pictures.probe(probe));
    }
}

void ExperimentRepaint::drawThermometer(Canvas& canvas, const Component& c)
{
    const FlaskThermometer t;
    const double kept = src_.motion.celsius(c.id);
    // A non-finite temperature draws at room temperature.
    const double celsius = std::isfinite(kept) ? kept : ApparatusMotion::kRoomCelsius;
    const int x = c.x + t.columnX;
    const int top = c.y + t.columnTop(celsius);
    canvas.setPen(PenStyle::Solid, 3, kThermometerRed);
    canvas.line(x, c.y + t.bulbY, x, top);
    // state2 turns the close-up on.
    if (c.state2 != 0)
        drawThermometerCloseUp(canvas, c, celsius);
}

void ExperimentRepaint::drawThermometerCloseUp(Canvas& canvas, const Component& flask, double celsius)
{
    // A magnified piece of the scale beside the stem, a degree every few pixels, centred on the
    // column's top and joined to it by a leader.
    const FlaskThermometer t;
    const ThermometerCloseUp z;
    // The reading is held to the scale, 0 to topCelsius.
    const double shown = std::clamp(celsius, 0.0, t.topCelsius);
    const int stemTop = flask.y + t.columnTop(shown);
    // Centred on the column's top but held between minTop and maxBottom: a column top at flask.y +
    // 10 would put the box at flask.y − 32, so it sits at flask.y + 4 with the reading near its
    // top.
    const int boxTop = std::clamp(stemTop - z.height / 2, flask.y + z.minTop, flask.y + z.maxBottom - z.height);
    const int left = flask.x + z.left, right = left + z.width;
    const int midY = stemTop;  // the reading's level inside the box
    canvas.setPen(PenStyle::Solid, 1, 0x707070);
    canvas.line(flask.x + t.columnX + 5, stemTop, left, midY);
    canvas.setBrush(0xF4F8FA);
    canvas.rectangle(left, boxTop, right, boxTop + z.height);
    canvas.setNoBrush();
    const int stemX = left + 12;
    CanvasFont font;
    font.face = kAsciiFace;
    font.pointSize = 6;
    canvas.setFont(font);
    canvas.setTextColour(0x2A2A2A);
    for (int degree = 0; degree <= int(t.topCelsius); ++degree) {
        // Ticks move with the reading: each degree 6 pixels from the next, the reading's own
        // degree at midY.
        const double y = midY - (degree - shown) * z.pixelsPerDegree;
        // Ticks within 3 pixels of the box's edges are left out, numbers within 6; every fifth
        // tick is long and every second numbered.
        if (y < boxTop + 3 || y > boxTop + z.height - 3)
            continue;
        const int yy = static_cast<int>(std::lround(y));
        const int len = degree % 5 == 0 ? 8 : 4;
        canvas.setPen(PenStyle::Solid, 1, 0x3A3A3A);
        canvas.line(stemX + 5, yy, stemX + 5 + len, yy);
        if (degree % 2 == 0 && y > boxTop + 6 && y < boxTop + z.height - 6)
            canvas.text(stemX + 16, yy - canvas.textHeight() / 2, QString::number(degree));
    }
    // The glass and the red column up to the reading.
    canvas.setPen(PenStyle::Solid, 1, 0x9A8E7A);
    canvas.line(stemX - 4, boxTop + 1, stemX - 4, boxTop + z.height);
    canvas.line(stemX + 4, boxTop + 1, stemX + 4, boxTop + z.height);
    canvas.setPen(PenStyle::Solid, 5, kThermometerRed);
    // The column rises from the box's bottom to the reading, but no higher than 3 pixels below the
    // box's top.
    canvas.line(stemX, boxTop + z.height - 3, stemX, std::max(midY, boxTop + 3));
}

void ExperimentRepaint::drawFire(Canvas& canvas, const Component& c)
{
    // The flame picture follows the animation frame.
    const QImage& fire = src_.pictures.fire(src_.motion.frame);
    const QSize size = partPictureSize(c.kind, c.state);
    // Flames rise from the middle of the source's top.
    canvas.drawPicture(c.x + size.width() / 2 - fire.width() / 2, c.y + std::min(size.height(), 60) - fire.height(),
                       fire);
}

int ExperimentRepaint::labelWidth(const LabelKey& key, const QString& face)
{
    // Widths are kept per label key; each use stamps drawnIn with the repaint count, and
    // dropUnused gets its turn only when a new width is added.
    auto it = labelWidths_.find(key);
    if (it == labelWidths_.end()) {
        dropUnused(labelWidths_);
        PainterCanvas scratch(1, 1, true);
        // The measured width plus 4, no wider than kWidestLabel.
        const int width = std::min(subscriptLabelWidth(scratch, LabelTarget::Experiment, key.text, key.ascii, face) + 4,
                                   kWidestLabel);
        it = labelWidths_.insert(key, {width, repaints_});
    }
    it->drawnIn = repaints_;
    return it->value;
}

const QImage& ExperimentRepaint::labelPicture(const LabelPieceKey& key, const QString& face)
{
    // Keyed by the label and the piece of it on the canvas, so a label half off the edge has a
    // picture of its own.
    auto it = labelPictures_.find(key);
    if (it != labelPictures_.end()) {
        it->drawnIn = repaints_;
        return it->value;
    }
    // Shaping text is the dearest thing the repaint does; a label is drawn once onto white, and its
    // coverage becomes the alpha of a picture in the label colour.
    const QRect& shows = key.shows;
    static const QImage none;
    PainterCanvas ink(shows.width(), shows.height(), true);
    QImage picture(shows.size(), QImage::Format_ARGB32_Premultiplied);
    if (!ink.image() || ink.image()->isNull() || picture.isNull())
        return none;  // out of memory: the label is left out, the rest still drawn
    ink.setTextColour(0);
    // Drawn in black on white, offset by the piece's position so the piece lands at the image's
    // top-left.
    drawSubscriptLabel(ink, LabelTarget::Experiment, key.label.text, key.label.ascii, 1 - shows.x(), -shows.y(), face,
                       key.label.italic);
    ++labelPicturesDrawn_;
    const QImage& drawn = *ink.image();
    const QColor colour = colourFromBgr(kLabelColour);
    // One premultiplied label-colour pixel for each alpha, built once per picture.
    std::array<QRgb, 256> inked{};
    for (int alpha = 0; alpha < 256; ++alpha)
        inked[size_t(alpha)] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
    int bottom = 0;
    for (int y = 0; y < shows.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < shows.width(); ++x) {
            // Coverage is how dark the drawn pixel is: white gives alpha 0, black 255.
            const int alpha = 255 - qGray(from[x]);
            to[x] = inked[size_t(alpha)];
            if (alpha > 0)
                bottom = y + 1;
        }
    }
    // Rows below the last inked one are dropped, so ink ending in row 17 of 40 keeps 17 rows; at
    // least one row is kept.
    QImage kept = picture.copy(0, 0, shows.width(), std::max(1, bottom));
    if (kept.isNull())
        return none;
    // Labels change as the pupil types; past the bound the pictures no recent repaint drew go, once
    // a repaint (those it draws are all still wanted).
    if (labelBytes_ + kept.sizeInBytes() > kMostLabelBytes && labelsSweptIn_ != repaints_) {
        labelsSweptIn_ = repaints_;
        // Entries recent() accepts stay; the others are erased and their bytes taken off
        // labelBytes_.
        for (auto old = labelPictures_.begin(); old != labelPictures_.end();) {
            if (recent(*old)) {
                ++old;
                continue;
            }
            labelBytes_ -= old->value.sizeInBytes();
            old = labelPictures_.erase(old);
        }
    }
    // The new picture is counted whether or not a sweep ran.
    labelBytes_ += kept.sizeInBytes();
    return labelPictures_.insert(key, {std::move(kept), repaints_})->value;
}

void ExperimentRepaint::drawLabel(Canvas& canvas, const Component& c)
{
    const QString& face = c.labelIsAscii == 1 ? kAsciiFace : kChineseFace;
    // No letter is narrower than a pixel, so letters past the widest a label is written never
    // show: they are left unshaped.
    LabelKey label{c.labelIsAscii, src_.settings.italicResistorLetter, c.label.left(kWidestLabel)};
    const int width = labelWidth(label, face);
    // width − 4 is the measured text width: a part 60 wide under a label width of 44 puts the
    // label (60 − 40) / 2 − 1 = 9 pixels in.
    const QSize size = partPictureSize(c.kind, c.state);
    // Centred under the picture. Only the piece that falls on the canvas is drawn and kept, so
    // however long a label is, its picture is no wider than the canvas.
    const QPoint at(c.x + (size.width() - (width - 4)) / 2 - 1, c.y + size.height() + 1);
    // The part of the label's box on the canvas, in the label's own coordinates; empty when the
    // label lies wholly off the canvas.
    const QRect shows =
        QRect(at, QSize(width, kLabelHeight)).intersected(QRect(0, 0, canvas.width(), canvas.height())).translated(-at);
    if (shows.isEmpty())
        return;
    const QImage& picture = labelPicture({std::move(label), shows}, face);
    if (!picture.isNull())
        canvas.drawPicture(at.x() + shows.x(), at.y() + shows.y(), picture);
}

void ExperimentRepaint::drawRheostatMarks(Canvas& canvas, const Component& c)
{
    const int mode = src_.settings.rheostatMarkMode;
    CanvasFont font;
    font.face = kAsciiFace;
    font.pointSize = 10;
    font.bold = true;
    canvas.setFont(font);
    canvas.setTextColour(kMarkColour);
    // P beside the slider's knob; A and B under the coil's end posts, C and D over the bar's.
    canvas.text(c.x + std::clamp(c.state, 0, 100) + kRheostatKnobDx + 29, c.y - 2, QStringLiteral("P"));
    // Mode 2 adds the four end letters; mode 1 shows P alone.
    if (mode == 2) {
        canvas.text(c.x + 43, c.y + 75, QStringLiteral("A"));
        canvas.text(c.x + 155, c.y + 75, QStringLiteral("B"));
        canvas.text(c.x + 4, c.y - 16, QStringLiteral("C"));
        canvas.text(c.x + 195, c.y - 16, QStringLiteral("D"));
    }
}

const ExperimentRepaint::NoteLayout& ExperimentRepaint::noteLayout(const Annotation& note)
{
    // Measuring a long note is most of a repaint's work; a note is measured once for its text and
    // font, and every repaint after that writes the lines at the kept widths.
    const NoteKey key{note.text, note.font};
    auto it = noteLayouts_.find(key);
    if (it == noteLayouts_.end()) {
        dropUnused(noteLayouts_);
        PainterCanvas scratch(1, 1, true);
        scratch.setFont(canvasFontOf(note.font));
        NoteLayout layout;
        // Lines split on CR LF only; each is measured once and its width kept.
        layout.lines = note.text.split(QStringLiteral("\r\n"));
        layout.widths.reserve(layout.lines.size());
        for (const QString& line : std::as_const(layout.lines))
            layout.widths.append(scratch.textWidth(line));
        layout.lineHeight = scratch.textHeight();
        ++notesMeasured_;
        it = noteLayouts_.insert(key, {std::move(layout), repaints_});
    }
    it->drawnIn = repaints_;
    return it->value;
}

void ExperimentRepaint::drawNote(Canvas& canvas, const Annotation& note)
{
    const NoteLayout& layout = noteLayout(note);
    canvas.setFont(canvasFontOf(note.font));
    canvas.setTextColour(note.colour);
    // A note's own positive line height overrides the measured one.
    const int step = note.lineHeight > 0 ? note.lineHeight : layout.lineHeight;
    // Lines follow one another down the text's own slant.
    const double a = note.font.angle / 10.0 * M_PI / 180.0;
    // The font's angle is in tenths of a degree, so 900 is 90°; line i sits i steps along the
    // slant, and at angle 0 (sin 0, cos 1) the lines go straight down.
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const double along = double(i) * step;  // a line height read from a file may be anything
        // The kept width is passed along so the line is not measured again.
        canvas.measuredText(pixelOf(note.x + along * std::sin(a)), pixelOf(note.y + along * std::cos(a)),
                            layout.lines.at(i), layout.widths.at(i));
    }
}

void ExperimentRepaint::drawClock(Canvas& canvas)
{
    // The face appears only with the powered-clock setting on and a flask heating.
    if (src_.settings.showPoweredClock != 1 || src_.circuit.flaskHeating != 1)
        return;
    const QPoint at = clockFacePosition(canvas.width());
    canvas.drawPicture(at.x(), at.y(), src_.pictures.clockFace());
    drawClockHand(canvas, at.x(), at.y(), src_.motion.heatingMinutes);
    CanvasFont font;
    font.face = kChineseFace;
    font.pointSize = 9;
    canvas.setFont(font);
    canvas.setTextColour(0x202020);
    // Whole minutes, truncated: 12.9 reads 12, and the text ends 4 pixels left of the face.
    const QString minutes = QString::number(static_cast<int>(src_.motion.heatingMinutes)) + QStringLiteral("分钟");
    canvas.text(at.x() - 4 - canvas.textWidth(minutes), at.y() + 22, minutes);
    // A frozen clock adds a second line below it, in another colour.
    if (src_.clockFrozen == 1) {
        const QString frozen = QStringLiteral("已冻结");
        canvas.setTextColour(0x1010C0);
        canvas.text(at.x() - 4 - canvas.textWidth(frozen), at.y() + 40, frozen);
    }
}

void ExperimentRepaint::drawGesture(Canvas& canvas)
{
    const CanvasGesture& g = src_.gesture;
    const SettingsValues& s = src_.settings;
    // A wire being laid is drawn like a wire in the current colour; otherwise an arrow being
    // dragged, from the press point to its end given as an offset.
    if (g.wirePending == 1)
        drawPolyline(canvas, g.pendingWirePoints, s.wireThickness, src_.currentColour);
    else if (g.arrowDrawn == 1)
        drawArrow(canvas, s.arrowType, src_.currentColour, s.arrowHeadLength, s.arrowShaftWidth, g.pressX, g.pressY,
                  g.arrowEndX - g.pressX, g.arrowEndY - g.pressY);
}

}  // namespace qm

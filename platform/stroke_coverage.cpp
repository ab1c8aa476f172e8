/*
 * Draws repeated antialiased strokes from kept coverage instead of rasterising them again. draw
 * looks a stroke up by the hash and equality of its Shape. The first time a stroke is met it is
 * only noted in seen_. The second time, capture paints it white onto a transparent scratch image
 * and reads each pixel's alpha into row-ordered spans. From then on replay blends those spans in
 * the wanted colour, and endFrame advances the frame that stamps each use and, past kMostBytes,
 * drops strokes the last frame did not draw.
 */
#include "platform/stroke_coverage.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/pixel_blend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qm {

namespace {

// A solid colour over a run of pixels at one coverage, as the painter blends an opaque brush.
inline void blendRun(quint32* pixels, int length, quint32 colour, quint32 coverage)
{
    // Full coverage replaces the pixel outright, as an opaque brush over a fully covered pixel
    // does.
    if (coverage == 255) {
        std::fill_n(pixels, length, colour);
        return;
    }
    // The colour's share, byteMul(colour, coverage), is the same for every pixel of the run, so it
    // is worked out once; each pixel then adds its own value scaled by the rest, 255 − coverage,
    // so coverage 64 leaves the old pixel a factor of 191.
    const quint32 over = byteMul(colour, coverage), under = 255 - coverage;
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time, each channel in a 16-bit lane: the same products, sums and shifts.
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(short(under));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i on = _mm_set1_epi32(int(over));
    // Each lane is multiplied by under and divided by 255 with rounding as (x + (x >> 8) + 0x80)
    // >> 8; for x = 255 · 191 = 48705 this gives (48705 + 190 + 128) >> 8 = 191.
    auto scaled = [&](__m128i lanes) {
        lanes = _mm_mullo_epi16(lanes, factor);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), half), 8);
    };
    // Only whole groups of four are done here; the scalar loop below finishes the zero to three
    // pixels left, so a run of 7 takes one vector step and three scalar ones.
    for (; i + 4 <= length; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        // Unpacking against zero widens each byte to a 16-bit lane: low holds pixels 0 and 1, high
        // pixels 2 and 3.
        const __m128i low = scaled(_mm_unpacklo_epi8(four, zero)), high = scaled(_mm_unpackhi_epi8(four, zero));
        // packus narrows the lanes back to bytes in the same order, and over is added to each
        // whole 32-bit pixel just as the scalar loop adds it.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_add_epi32(_mm_packus_epi16(low, high), on));
    }
#endif
    for (; i < length; ++i)
        pixels[i] = over + byteMul(pixels[i], under);
}

// Span keeps rows, columns and lengths in quint16, so a reach wider or taller than this could not
// be stored; draw refuses it.
constexpr int kLargestSide = 0xFFFF;

}  // namespace

// The memory a kept stroke is counted as: the elements of its spans, rowStarts and near vectors
// plus the Kept record. draw adds it to bytes_ and endFrame subtracts it, so the vectors must not
// change while the stroke is kept.
qint64 StrokeCoverage::bytesOf(const Kept& kept)
{
    const size_t bytes = kept.spans.size() * sizeof(Span) + kept.rowStarts.size() * sizeof(quint32) +
                         kept.near.size() * sizeof(QRect) + sizeof(Kept);
    return qint64(bytes);
}

size_t StrokeCoverage::hashOf(const Shape& shape)
{
    // The call, pen width and canvas size seed the hash, then each point is folded in, in order;
    // equal shapes always hash alike, which both kept_ and seen_ rely on.
    size_t h = qHashMulti(0, shape.call, shape.penWidth, shape.canvas.width(), shape.canvas.height());
    for (const QPoint& p : shape.points)
        h = qHashMulti(h, p.x(), p.y());
    return h;
}

StrokeCoverage::Kept* StrokeCoverage::find(const Shape& shape, size_t hash)
{
    // Several kept strokes may share a hash; the walk stops at the first entry under another key,
    // and the full Shape comparison keeps a collision from replaying the wrong stroke.
    for (auto it = kept_.find(hash); it != kept_.end() && it.key() == hash; ++it) {
        if (it->shape == shape)
            return &*it;
    }
    return nullptr;
}

bool StrokeCoverage::draw(QImage& image, const ClipRects* clip, const Shape& shape, const QRect& reach, QRgb colour,
                          const Paint& paint)
{
    // Replay writes whole 32-bit pixels as opaque blends, so only RGB32 targets and fully opaque
    // colours qualify; anything else is left to the caller's own painting.
    if (image.format() != QImage::Format_RGB32 || qAlpha(colour) != 255 || reach.isEmpty() ||
        reach.width() > kLargestSide || reach.height() > kLargestSide)
        return false;
    const size_t hash = hashOf(shape);
    Kept* kept = find(shape, hash);
    if (!kept) {
        // A stroke is kept only on its second meeting: the first records its hash and frame and
        // returns false, so a wire dragged to a new position every frame is never captured.
        auto seen = seen_.find(hash);
        if (seen == seen_.end()) {
            seen_.insert(hash, frame_);
            return false;
        }
        // The note is dropped before capturing, so after a failed capture the count starts again.
        seen_.erase(seen);
        Kept fresh;
        if (!capture(shape, reach, paint, fresh))
            return false;
        bytes_ += bytesOf(fresh);
        // The pointer is used at once, before kept_ can change again.
        kept = &*kept_.emplace(hash, std::move(fresh));
    }
    // The stamp endFrame checks: a stroke drawn in the frame now ending survives a sweep.
    kept->lastFrame = frame_;
    replay(image, clip, *kept, colour);
    return true;
}

bool StrokeCoverage::capture(const Shape& shape, const QRect& reach, const Paint& paint, Kept& into)
{
    // The scratch only grows, to the largest reach met so far; capture leaves it transparent, so a
    // freshly grown one is cleared once here.
    if (scratch_.width() < reach.width() || scratch_.height() < reach.height()) {
        scratch_ = QImage(std::max(scratch_.width(), reach.width()), std::max(scratch_.height(), reach.height()),
                          QImage::Format_ARGB32_Premultiplied);
        // If the image cannot be allocated the stroke is not kept and the caller paints it.
        if (scratch_.isNull())
            return false;
        scratch_.fill(0);
    }
    {
        // White on transparent: each pixel's alpha is then the coverage the painter gave it.
        // Held to the box, so that no pixel is left on the scratch for the next stroke.
        QPainter p(&scratch_);
        p.setClipRect(QRect(QPoint(0, 0), reach.size()));
        p.translate(-reach.left(), -reach.top());
        paint(p, QColor(255, 255, 255));
    }
    // The stroke touches only pixels near its segments: those are read and cleared again, not the
    // whole box (a wire bent at right angles fills little of its box).
    const int margin = std::max(shape.penWidth, 1) / 2 + 3;
    // The margin around each segment: a pen of 5 gives 5 / 2 + 3 = 5 pixels, and a zero pen counts
    // as 1 and gives 3.
    std::vector<QRect> near;
    const QRect inScratch(QPoint(0, 0), reach.size());
    for (qsizetype i = 0; i < shape.points.size(); ++i) {
        const QPoint a = shape.points[i] - reach.topLeft();
        // Each point pairs with the next and the last with itself, so a one-point stroke still
        // gets a box.
        const QPoint b = shape.points[std::min(i + 1, shape.points.size() - 1)] - reach.topLeft();
        // Boxes are held to the scratch area so every row and column read below exists.
        const QRect box = QRect(QPoint(std::min(a.x(), b.x()) - margin, std::min(a.y(), b.y()) - margin),
                                QPoint(std::max(a.x(), b.x()) + margin, std::max(a.y(), b.y()) + margin)) &
                          inScratch;
        if (!box.isEmpty())
            near.push_back(box);
    }
    into.shape = shape;
    into.origin = reach.topLeft();
    into.box = inScratch;
    into.spans.clear();
    std::vector<std::pair<int, int>> columns;
    // Row by row, the column ranges of the boxes covering that row are read in order of their left
    // edge.
    for (int y = 0; y < reach.height(); ++y) {
        columns.clear();
        for (const QRect& box : near) {
            if (y >= box.top() && y <= box.bottom())
                columns.emplace_back(box.left(), box.right());
        }
        if (columns.empty())
            continue;
        std::sort(columns.begin(), columns.end());
        auto* row = reinterpret_cast<quint32*>(scratch_.scanLine(y));
        int done = -1;  // columns up to here are read
        for (auto [from, to] : columns) {
            // Starting past done keeps overlapping boxes from reading a column twice: boxes 0-10
            // and 5-20 are read as 0-10, then 11-20.
            for (int x = std::max(from, done + 1); x <= to;) {
                const quint32 coverage = row[x] >> 24;
                if (coverage == 0) {
                    ++x;
                    continue;
                }
                const int first = x;
                // A run ends where the coverage changes or the box ends.
                while (x <= to && (row[x] >> 24) == coverage)
                    ++x;
                // A run cut by the end of one box goes on in the next when they touch.
                if (!into.spans.empty()) {
                    Span& last = into.spans.back();
                    if (last.y == y && last.x + last.length == first && last.coverage == coverage) {
                        last.length = quint16(last.length + (x - first));
                        continue;
                    }
                }
                // The 16-bit casts hold because draw refused reaches over 0xFFFF on a side, and a
                // run never outgrows its row.
                into.spans.push_back({quint16(y), quint16(first), quint16(x - first), quint8(coverage)});
            }
            if (to > done) {
                // What was read is cleared back to transparent, leaving the scratch ready for the
                // next capture; columns up to done were already cleared with an earlier box.
                std::memset(row + std::max(from, done + 1), 0, size_t(to - std::max(from, done + 1) + 1) * 4);
                done = to;
            }
        }
    }
    // The vector lives as long as the stroke is kept, so its spare capacity is released.
    into.spans.shrink_to_fit();
    into.near = std::move(near);
    // One entry per row plus one: spans on rows 2, 2 and 5 of a 6-row box give 0, 0, 0, 2, 2, 2,
    // 3, the last entry being the span count.
    into.rowStarts.assign(size_t(reach.height()) + 1, 0);
    size_t span = 0;
    for (int y = 0; y <= reach.height(); ++y) {
        while (span < into.spans.size() && into.spans[span].y < y)
            ++span;
        into.rowStarts[size_t(y)] = quint32(span);
    }
    return true;
}

void StrokeCoverage::replay(QImage& image, const ClipRects* clip, const Kept& kept, QRgb colour) const
{
    // A stroke that covered no pixel draws nothing.
    if (kept.spans.empty())
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The kept box placed on the canvas and cut to the image, so every row and column blended is
    // inside both.
    const QRect box = kept.box.translated(kept.origin) & image.rect();
    const auto& spans = kept.spans;
    // The spans of the rows in `area` (canvas pixels, within the box), cut to its columns.
    auto blendWithin = [&](const QRect& area) {
        const int top = area.top() - kept.origin.y(), bottom = area.bottom() - kept.origin.y();
        const int left = area.left() - kept.origin.x(), right = area.right() - kept.origin.x();
        // area must lie within the box: its rows then index rowStarts directly, and the spans from
        // rowStarts[top] up to rowStarts[bottom + 1] are exactly those on rows top to bottom.
        const auto end = spans.begin() + kept.rowStarts[size_t(bottom) + 1];
        for (auto it = spans.begin() + kept.rowStarts[size_t(top)]; it != end; ++it) {
            // Each span is cut to the area's columns; one wholly outside is passed by.
            const int from = std::max(int(it->x), left), to = std::min(int(it->x) + int(it->length) - 1, right);
            if (from > to)
                continue;
            auto* row = reinterpret_cast<quint32*>(bits + qsizetype(kept.origin.y() + it->y) * stride);
            blendRun(row + kept.origin.x() + from, to - from + 1, colour, it->coverage);
        }
    };
    // Without a clip the whole box is blended in one pass.
    if (!clip) {
        if (!box.isEmpty())
            blendWithin(box);
        return;
    }
    const QRect* const nearFirst = kept.near.data();
    const QRect* const nearLast = nearFirst + kept.near.size();
    // With a clip, each rectangle the clip gives for the box's rows is cut to the box and blended
    // only if some segment box meets it, so a piece in the empty middle of a right-angled wire
    // costs only comparisons.
    clip->forRows(box.top(), box.bottom(), [&](const QRect& r) {
        const QRect area = rectsCommon(r, box);
        if (area.isEmpty())
            return;
        const QRect fromOrigin = area.translated(-kept.origin);
        if (std::any_of(nearFirst, nearLast, [&](const QRect& n) { return rectsMeet(n, fromOrigin); }))
            blendWithin(area);
    });
}

void StrokeCoverage::endFrame()
{
    // The frame advances before the sweep, so lastFrame + 1 < frame_ picks strokes not drawn in
    // the frame just ended: with frame_ now 8, one drawn in 7 stays and one drawn in 6 goes.
    ++frame_;
    // Kept strokes are swept only past the byte bound; below it they stay however old.
    if (bytes_ > kMostBytes) {
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (it->lastFrame + 1 < frame_) {
                bytes_ -= bytesOf(*it);
                it = kept_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Strokes met once and not again soon (a dragged wire's every step) are forgotten.
    if (seen_.size() > 4 * std::max<qsizetype>(kept_.size(), 1024)) {
        // seen_ is pruned only once it holds more than four times the kept count and at least 4096
        // entries; hashes noted in the frame just ended stay, so a stroke met in two frames
        // running is still captured.
        for (auto it = seen_.begin(); it != seen_.end();)
            it = it.value() + 1 < frame_ ? seen_.erase(it) : std::next(it);
    }
}

}  // namespace qm

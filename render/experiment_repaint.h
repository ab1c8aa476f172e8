// The repaint of the experiment: every part, wire, probe, note and arrow on a back canvas the
// size of the experiment canvas (显示画板), which then shows it. It reads everything by reference
// from the structs their owners keep and writes only the back image, the hint text and the few
// panel texts it is responsible for.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/document.h"
#include "platform/canvas.h"
#include "platform/settings_values.h"
#include "platform/stroke_coverage.h"
#include "render/experiment_clock.h"
#include "solver/circuit_solver.h"

namespace qm {

class BackImageWidget;
class PictureCache;

// The gestures of the experiment canvas that the repaint draws last: the wire being drawn and the
// arrow being stretched. The canvas editor fills it.
struct CanvasGesture {
    int wirePending = 0;
    QList<QPoint> pendingWirePoints;
    int arrowDrawn = 0;
    int pressX = 0;
    int pressY = 0;
    int arrowEndX = 0;
    int arrowEndY = 0;
};

// What moves with time, advanced by the 100 ms clock: the animation frame of bells, motors and the
// fire, the heating clock's minutes and each flask's oil temperature.
struct ApparatusMotion {
    int frame = 0;
    double heatingMinutes = 0.0;
    QHash<QString, double> flaskCelsius;  // by flask id; kRoomCelsius when absent
    // By motor id, when the clock steps each rotor itself (0-3); else the rotor follows `frame`.
    QHash<QString, int> motorFrames;

    static constexpr double kRoomCelsius = kRoomTemperature;
    double celsius(const QString& flaskId) const { return flaskCelsius.value(flaskId, kRoomCelsius); }
};

// The motion as the experiment's 100 ms clock keeps it, for the parts of the experiment.
ApparatusMotion motionOf(const ExperimentClock& clock, const ExperimentDocument& experiment);

// What the repaint reads. Every member is owned elsewhere and outlives the repaint.
struct RepaintSources {
    const ExperimentDocument& experiment;
    const SettingsValues& settings;
    CircuitState& circuit;  // the repaint with hints writes its hintText
    const CanvasGesture& gesture;
    const ApparatusMotion& motion;
    PictureCache& pictures;
    const int& currentColour;
    const int& clockFrozen;
    const int& circuitHintsHidden;
    const QString& usageHint;
};

// Where the repaint's texts go besides the back image. The application implements it; a repaint
// without one writes only its image.
class RepaintTargets {
public:
    virtual ~RepaintTargets() = default;
    // The selected lamp's state, for both contact boxes of the settings panel.
    virtual void setContactTexts(const QString& text) = 0;
    virtual void setHint(const QString& text) = 0;
    // Redraws the open enlarged dial windows and the open multimeter panel.
    virtual void redrawInstrumentViews() = 0;
};

// The clock corner of the experiment canvas: the clock face's top-left for a canvas width.
QPoint clockFacePosition(int canvasWidth);
// True when a power source is shorted: an unbounded current, or its terminals joined by a zero
// resistance while it delivers current.
bool sourceShorted(const Component& source);

class ExperimentRepaint final {
public:
    ExperimentRepaint(const RepaintSources& sources, BackImageWidget& display, RepaintTargets* targets = nullptr);
    ~ExperimentRepaint();

    // Repaints the experiment on the back canvas (the display's back image, drawn in place) and
    // shows it; withHints 1 also rebuilds the hint text and redraws the instrument windows.
    // Only what changed since the last repaint is drawn again: the picture comes out as a
    // repaint of everything would draw it.
    void redrawExperiment(int withHints = 0);
    // The back canvas as last drawn.
    const QImage& backImage() const;
    // What the last repaint drew again: the whole canvas, only what changed, or nothing.
    const QRegion& lastDrawnRegion() const { return lastDrawn_; }

    // The label pictures kept, their bytes, and how many were drawn since the repaint was made. A
    // picture holds only what of its label can show on the canvas; those the last two repaints
    // drew stay, and past kMostLabelBytes the others go.
    qsizetype labelPicturesKept() const { return labelPictures_.size(); }
    qint64 labelPictureBytes() const { return labelBytes_; }
    qint64 labelPicturesDrawn() const { return labelPicturesDrawn_; }
    // The widest a label is written, and the most bytes the pictures no recent repaint drew take.
    static constexpr int kWidestLabel = 4096;
    static constexpr qint64 kMostLabelBytes = 32 * 1024 * 1024;
    // How many notes were measured (split into lines and each line's width taken) since the repaint
    // was made. A note is measured again only when its text or font changed.
    qint64 notesMeasured() const { return notesMeasured_; }

private:
    // What the repaint draws, in its order; each item sets the pen, brush and font it uses.
    enum class Layer : quint8 {
        Part,
        Wire,
        Probes,
        Thermometer,
        Fire,
        Label,
        RheostatMarks,
        Note,
        Arrow,
        Clock,
        Gesture,
    };
    struct Item {
        Layer layer;
        int index;  // 1-based into the layer's list, where it has one
    };
    class ChangedTiles;
    // Where an item drew on the back canvas and what it drew there.
    struct Footprint {
        QRect bounds;
        quint64 digest;
        quint64 shape;  // the digest without the pictures drawn at their own size
        Layer layer;
        int firstPicture;  // those pictures, in the picture list beside the footprints
        int pictureCount;
        int firstBox;  // the boxes of its drawings, closer than bounds, in the box list
        int boxCount;
        bool opensWithPicture;  // its first drawing is its first picture, at its own size
    };
    struct Footprints {
        std::vector<Footprint> items;
        std::vector<FootprintCanvas::PlacedPicture> pictures;
        std::vector<QRect> boxes;
        void mark(const Footprint& item, ChangedTiles& changed) const;
    };

    void listItems();
    void drawItem(Canvas& canvas, Item item);
    // Marks what to draw again: everything that was drawn last time and is not drawn alike now,
    // and everything new. False when unchanged items changed their order (draw everything).
    bool markChanges(const Footprints& next, ChangedTiles& changed);
    // Where an item drawn alike but for some of its pictures changes: only the pixels in which
    // those pictures differ. False when the two draw differently otherwise.
    bool pictureDifferences(const Footprint& was, const Footprint& is, const Footprints& next,
                            QList<QRect>& differences);
    // The box of the pixels in which two pictures of one size differ (empty when alike).
    QRect pictureDifference(const QImage& a, const QImage& b);
    // Whether every pixel of the picture in the area (its own pixels) is opaque.
    bool opaqueWithin(const QImage& picture, const QRect& area);
    // Leaves out the items that draw in a piece only under an opaque picture drawn over all of it.
    void dropHidden(const Footprints& next, const QRect& piece, std::vector<size_t>& touched);

    void drawPart(Canvas& canvas, const Component& c);
    void drawProbes(Canvas& canvas);
    void drawThermometer(Canvas& canvas, const Component& c);
    void drawThermometerCloseUp(Canvas& canvas, const Component& flask, double celsius);
    void drawFire(Canvas& canvas, const Component& c);
    void drawLabel(Canvas& canvas, const Component& c);
    void drawRheostatMarks(Canvas& canvas, const Component& c);
    void drawNote(Canvas& canvas, const Annotation& note);
    void drawClock(Canvas& canvas);
    void drawGesture(Canvas& canvas);

    RepaintSources src_;
    BackImageWidget& display_;
    RepaintTargets* targets_;
    struct LabelKey {
        int ascii;
        int italic;
        QString text;
        friend bool operator==(const LabelKey&, const LabelKey&) = default;
        friend size_t qHash(const LabelKey& k, size_t seed = 0) { return qHashMulti(seed, k.ascii, k.italic, k.text); }
    };
    // A label's picture holds the piece of it that shows: `shows`, in the label's own pixels.
    struct LabelPieceKey {
        LabelKey label;
        QRect shows;
        friend bool operator==(const LabelPieceKey&, const LabelPieceKey&) = default;
        friend size_t qHash(const LabelPieceKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.label, k.shows.x(), k.shows.y(), k.shows.width(), k.shows.height());
        }
    };
    template <typename T>
    struct Kept {
        T value;
        quint64 drawnIn;  // the repaint that last asked for it
    };
    // Whether the last two repaints (this one and the one before) asked for what was kept.
    template <typename T>
    bool recent(const Kept<T>& kept) const
    {
        return kept.drawnIn + 1 >= repaints_;
    }
    // What no recent repaint asked for goes once the kept outnumber the items drawn.
    template <typename K, typename T>
    void dropUnused(QHash<K, Kept<T>>& kept) const
    {
        if (kept.size() <= 2 * qsizetype(items_.size()) + 256)
            return;
        for (auto old = kept.begin(); old != kept.end();)
            old = recent(*old) ? std::next(old) : kept.erase(old);
    }
    const QImage& labelPicture(const LabelPieceKey& key, const QString& face);
    int labelWidth(const LabelKey& key, const QString& face);
    QHash<LabelKey, Kept<int>> labelWidths_;
    struct NoteKey {
        QString text;
        NoteFont font;
        friend bool operator==(const NoteKey&, const NoteKey&) = default;
        friend size_t qHash(const NoteKey& k, size_t seed = 0)
        {
            const NoteFont& f = k.font;
            return qHashMulti(seed, k.text, f.faceName, f.size, f.angle, f.bold, f.italic, f.strikeOut, f.underline);
        }
    };
    // A note's lines and the width of each in its font; lineHeight is the font's text height.
    struct NoteLayout {
        QStringList lines;
        QList<int> widths;
        int lineHeight = 0;
    };
    const NoteLayout& noteLayout(const Annotation& note);
    QHash<NoteKey, Kept<NoteLayout>> noteLayouts_;
    qint64 notesMeasured_ = 0;
    QHash<LabelPieceKey, Kept<QImage>> labelPictures_;
    qint64 labelBytes_ = 0;
    qint64 labelPicturesDrawn_ = 0;
    quint64 repaints_ = 0;
    quint64 labelsSweptIn_ = 0;
    std::vector<Item> items_;
    // What the back picture holds, item by item, and the image's key when it was left: another
    // key means something else drew on it, and everything is drawn afresh.
    Footprints shown_;
    QHash<std::pair<qint64, qint64>, QRect> pictureDifferences_;
    // By picture, how many of its pixels are not opaque above and left of each point.
    QHash<qint64, std::vector<quint16>> seeThrough_;
    qint64 shownKey_ = 0;
    bool painted_ = false;
    StrokeCoverage strokes_;  // wires, cables and needles, rasterised once
    QRegion lastDrawn_;
};

}  // namespace qm

// The circuit a diagram drawing shows, read back from the calls of a recording canvas: black
// one-pixel lines, junction dots, symbol pictures (named by the label drawn just before them) and
// the numbered marks of free branches with the rings of their list. What touches joins: lines
// that meet end to end, at a corner or in a T, a line at a picture's lead end, a mark on a line;
// two lines that cross through each other join only at a dot. Near misses (ends within a few
// pixels that do not touch, parallel wires a few pixels apart that do not join), three ways out
// of one point without a dot, pictures that lines or other pictures run into and texts that a
// line or a symbol's pixels touch are faults of their own, for they read wrongly whatever the
// netlist says.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/canvas.h"

namespace qm::oracle {

// Records the calls as a recording canvas does, and keeps the pictures drawn, in order, so that
// the reader knows the pixels each one sets.
class PictureKeepingCanvas final : public Canvas {
public:
    PictureKeepingCanvas(int width, int height) : recorder_(width, height) {}
    const QStringList& calls() const { return recorder_.calls(); }
    const QList<QImage>& pictures() const { return pictures_; }

    int width() const override { return recorder_.width(); }
    int height() const override { return recorder_.height(); }
    void setPen(PenStyle style, int width, int colour) override { recorder_.setPen(style, width, colour); }
    void setBrush(int colour) override { recorder_.setBrush(colour); }
    void setNoBrush() override { recorder_.setNoBrush(); }
    void setTextColour(int colour) override { recorder_.setTextColour(colour); }
    void setFont(const CanvasFont& font) override { recorder_.setFont(font); }
    void setLastPixelDrawn(bool drawn) override { recorder_.setLastPixelDrawn(drawn); }
    void clear(int colour) override { recorder_.clear(colour); }
    void fillRect(int left, int top, int right, int bottom, int colour) override
    {
        recorder_.fillRect(left, top, right, bottom, colour);
    }
    void line(int x1, int y1, int x2, int y2) override { recorder_.line(x1, y1, x2, y2); }
    void polyline(const QList<QPoint>& points) override { recorder_.polyline(points); }
    void polygon(const QList<QPoint>& points) override { recorder_.polygon(points); }
    void rectangle(int left, int top, int right, int bottom) override { recorder_.rectangle(left, top, right, bottom); }
    void roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override
    {
        recorder_.roundedRect(left, top, right, bottom, cornerWidth, cornerHeight);
    }
    void ellipse(int left, int top, int right, int bottom) override { recorder_.ellipse(left, top, right, bottom); }
    void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) override
    {
        recorder_.arc(left, top, right, bottom, startDegrees, spanDegrees);
    }
    void dot(int x, int y) override { recorder_.dot(x, y); }
    void setPixel(int x, int y, int colour) override { recorder_.setPixel(x, y, colour); }
    void text(int x, int y, const QString& text) override { recorder_.text(x, y, text); }
    int textWidth(const QString& text) const override { return recorder_.textWidth(text); }
    int textHeight() const override { return recorder_.textHeight(); }
    QRect textInk(const QString& text) const override { return recorder_.textInk(text); }
    void drawPicture(int x, int y, const QImage& picture, int width = -1, int height = -1) override
    {
        recorder_.drawPicture(x, y, picture, width, height);
        pictures_ << picture;
    }
    void copyFrom(const Canvas& source, int x = 0, int y = 0) override { recorder_.copyFrom(source, x, y); }

private:
    RecordingCanvas recorder_;
    QList<QImage> pictures_;
};

// One contact of a drawn part: 0 its left lead end, 1 its right one, 2 its middle lead's.
struct Contact {
    int picture = 0;
    int which = 0;
};

struct DrawnPicture {
    QString part;  // the part id its label names ("电源1" for the unlabelled source)
    QRect box;  // 34 x 24
    // A three-ended part's: the side leads (0 left, 1 right) its middle lead's ink runs on to
    // inside the picture, as a double-throw switch's blade closes its contact.
    QList<int> middleJoins;
    QPoint centre() const { return {box.left() + 17, box.top() + 12}; }
};

struct DrawnCircuit {
    QList<DrawnPicture> pictures;
    // Connected groups of contacts, each contact once; a contact no line reaches is alone.
    QList<QList<Contact>> groups;
    QStringList faults;  // gaps, overlaps, texts on lines, marks on no line, pictures of unknown parts
    int groupOf(const Contact& c) const;
};

// labels: label text -> part id. threeTerminal: the parts drawn with a middle lead. pictures: the
// pictures drawn, in order (PictureKeepingCanvas); with them a middle lead's end is only where its
// picture's lead reaches the edge, and a text that touches a symbol's pixels is a fault.
DrawnCircuit readDrawnCircuit(const QStringList& calls, const QHash<QString, QString>& labels,
                              const QStringList& threeTerminal, const QList<QImage>& pictures = {});

}  // namespace qm::oracle

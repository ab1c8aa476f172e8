// A canvas control: it shows a back image that the repaint draws into. Painting only
// copies that image; mouse events are passed on as signals for the editors.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class QMouseEvent;
class QWheelEvent;

namespace qm {

// The parts of a widget far larger than any screen that its paints left off-screen: such a
// window's buffer is then never filled beyond what can be seen. Painting only where shown()
// says, and painting due() when the window moves, the widget shows the same as if painted whole.
class OffScreenParts {
public:
    // The part of a paint's region that lies on a screen; the rest is kept for later.
    QRegion shown(const QWidget& widget, const QRegion& wanted);
    // What a move of the window brought onto a screen.
    QRegion due(const QWidget& widget) const;

private:
    QRegion unpainted_;  // in the widget's pixels
};

// Whether a paint event of the widget, redirected to `redirectedTo` (its redirected(nullptr)),
// goes to its window's buffer rather than to a grab or render.
bool paintsToWindow(QWidget& widget, const QPaintDevice* redirectedTo);

class BackImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit BackImageWidget(QWidget* parent = nullptr);

    QImage& backImage() { return back_; }
    const QImage& backImage() const { return back_; }
    // Gives the back image the size of the control, keeping what fits and filling the rest white.
    void resizeBackImage();
    // Copies the back image onto the screen.
    void present() { update(); }
    // For a control far larger than any screen (the diagram's): the window paints only what lies
    // on a screen, so the rest of its buffer is never filled; showOnScreenParts() paints what a
    // move of the window brought onto one. A grab still gets the whole picture.
    void setPaintsOnScreenOnly(bool onScreenOnly) { onScreenOnly_ = onScreenOnly; }
    void showOnScreenParts();

Q_SIGNALS:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void wheelTurned(QWheelEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage back_;
    bool onScreenOnly_ = false;
    OffScreenParts offScreen_;
};

}  // namespace qm

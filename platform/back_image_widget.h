// A canvas control: it shows a back image that the repaint draws into. Painting only
// copies that image; mouse events are passed on as signals for the editors.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class QMouseEvent;
class QWheelEvent;

namespace qm {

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
    // Copies only the part of the back image that changed.
    void present(const QRegion& changed) { update(changed); }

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
};

}  // namespace qm

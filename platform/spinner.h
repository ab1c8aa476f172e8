// An up-down control: two small arrow buttons that report a step of +1 or -1.
#pragma once

#include <QWidget>

class QToolButton;

namespace qm {

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);

Q_SIGNALS:
    void stepped(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace qm

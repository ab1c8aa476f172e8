// A word-wrapped label that scrolls: a text longer than the box keeps its designed size and
// can be read to the end. Its "text" property reads and writes the label's text, so it is
// written like any label.
#pragma once

#include <QScrollArea>

class QLabel;

namespace qm {

class ScrollingLabel : public QScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit ScrollingLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};

}  // namespace qm

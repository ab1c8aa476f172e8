#include "platform/scrolling_label.h"

#include <QLabel>
#include <QScrollBar>

namespace qm {

ScrollingLabel::ScrollingLabel(const QString& text, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    label_ = new QLabel(text);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(label_);
    // The panel's colour shows through, as behind a plain label.
    viewport()->setAutoFillBackground(false);
    label_->setAutoFillBackground(false);
    // Mouse moves and presses over the text reach this widget, by whose name the editors know it;
    // the scroll bar and the wheel still scroll.
    viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ScrollingLabel::text() const { return label_->text(); }

void ScrollingLabel::setText(const QString& text)
{
    label_->setText(text);
    verticalScrollBar()->setValue(0);  // a new text is read from its beginning
}

}  // namespace qm

/*
 * Two arrow buttons, repeating while held, make an up-down control: each click or repeat emits
 * stepped(+1) or stepped(-1), and each resize splits the height between them.
 */
#include "platform/spinner.h"

#include <QToolButton>

namespace qm {

Spinner::Spinner(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    connect(up_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Q_EMIT stepped(-1); });
}

void Spinner::resizeEvent(QResizeEvent*)
{
    // An odd height, say 21, gives the upper button 10 rows and the lower one 11, so no row is
    // left uncovered.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace qm

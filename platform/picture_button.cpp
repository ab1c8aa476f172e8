#include "platform/picture_button.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include "platform/svg_pictures.h"

namespace qm {

void showButtonPictureState(QAbstractButton* button)
{
    button->setIcon(button->property(button->isChecked() ? "pressedPicture" : "plainPicture").value<QPixmap>());
}

void followCheckedPicture(QAbstractButton* button)
{
    QObject::connect(button, &QAbstractButton::toggled, button, [button] { showButtonPictureState(button); });
}

void setButtonPicture(QAbstractButton* button, const QImage& picture)
{
    button->setProperty("plainPicture", QPixmap::fromImage(picture));
    button->setProperty("pressedPicture",
                        picture.isNull() ? QPixmap() : QPixmap::fromImage(pressedButtonLook(picture)));
    button->setIconSize(picture.size());
}

}  // namespace qm

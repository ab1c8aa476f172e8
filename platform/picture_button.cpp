/*
 * Keeps a check button's icon in step with its checked state through three dynamic properties: the
 * source image, its plain pixmap, and a pressed pixmap made from the image on first need.
 * followCheckedPicture connects toggled to showButtonPictureState; setButtonPicture stores the
 * picture and sizes the icon.
 */
#include "platform/picture_button.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QVariant>

#include "platform/svg_pictures.h"

namespace qm {

void showButtonPictureState(QAbstractButton* button)
{
    if (!button->isChecked()) {
        button->setIcon(button->property("plainPicture").value<QPixmap>());
        return;
    }
    QVariant pressed = button->property("pressedPicture");
    if (!pressed.isValid()) {
        // Made the first time the button is down: most part buttons never are.
        const auto picture = button->property("picture").value<QImage>();
        // Without an image a null pixmap is stored; being a valid QVariant, it is not rebuilt next
        // time.
        pressed = picture.isNull() ? QPixmap() : QPixmap::fromImage(pressedButtonLook(picture));
        button->setProperty("pressedPicture", pressed);
    }
    button->setIcon(pressed.value<QPixmap>());
}

void followCheckedPicture(QAbstractButton* button)
{
    QObject::connect(button, &QAbstractButton::toggled, button, [button] { showButtonPictureState(button); });
}

void setButtonPicture(QAbstractButton* button, const QImage& picture)
{
    button->setProperty("picture", picture);
    button->setProperty("plainPicture", QPixmap::fromImage(picture));
    button->setProperty("pressedPicture", QVariant());
    button->setIconSize(picture.size());
}

}  // namespace qm

// A check button whose picture fills it: the pressed look is a picture of its own, swapped in as
// the button is checked (a radio button draws its icon in one state only).
#pragma once

class QAbstractButton;
class QImage;

namespace qm {

// Keeps the button's icon following its checked state from now on.
void followCheckedPicture(QAbstractButton* button);
// Gives the button its picture; the pressed look is made from it when the button is first down.
void setButtonPicture(QAbstractButton* button, const QImage& picture);
// Shows the picture for the button's current checked state.
void showButtonPictureState(QAbstractButton* button);

}  // namespace qm

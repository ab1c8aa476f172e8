// Pictures from our SVG art: a resource rendered over an image with its "@NAME@" tokens replaced,
// and the sunken look of a chosen picture button. What the pictures show is up to the layers above.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <utility>

namespace qm {

// Paints one SVG of the resources (":/..."), its "@NAME@" tokens replaced, over the whole of img.
// False, and img untouched, when there is no such resource.
bool paintSvgResource(QImage& img, const QString& resourcePath, const QList<std::pair<QString, QString>>& params = {});

// A picture that fills its button and hides the checked background carries a sunken look of its
// own when chosen: shaded, with a dark edge top-left and a light one bottom-right.
QImage pressedButtonLook(const QImage& picture);

}  // namespace qm

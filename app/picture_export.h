// Saving a canvas as a picture: the dialog, the writing and the offer to view it.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace qm {

class DesktopServices;

// Which canvas is saved; the numbers are the ones callers pass around.
enum class PictureTarget { Experiment = 1, Board = 2, Diagram = 3 };

enum class PictureFormat { None, Jpeg, Bmp, Gif };

// The experiment is kept sharp, the line drawings of the board and the diagram compress well.
int jpegQualityFor(PictureTarget target);

// By the lower-cased extension: "jpg" or "jpeg", "bmp", "gif"; anything else is None.
PictureFormat pictureFormatForPath(const QString& path);

// Writes image to path in the format its extension names, through a temporary file that
// replaces the old one only when complete; a read-only file is left alone. Returns false
// (with a reason in *error) when nothing was written.
bool writePicture(const QImage& image, const QString& path, int jpegQuality, QString* error = nullptr);

enum class SavePictureOutcome { Cancelled, Saved, NotAPictureName, Failed };

// The whole command: the save dialog on the desktop, the writing, then either the offer to
// view the picture or a message saying why it was not saved.
SavePictureOutcome savePicture(const DesktopServices& desktop, QWidget* parent, const QImage& image,
                               PictureTarget target);

}  // namespace qm

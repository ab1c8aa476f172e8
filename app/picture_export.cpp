/*
 * Saves a picture of the canvas as JPEG, BMP or GIF, picked by the file name's extension.
 * savePicture asks for the name, checks it, then calls writePicture, which encodes the whole image
 * into memory and only then writes the file through writeFileAtomically. JPEG and BMP go through
 * QImageWriter; GIF is built here with giflib from an 8-bit indexed copy of the image. Every
 * failure ends as a Chinese message in the error string, and savePicture shows it after its
 * general advice.
 */
#include "app/picture_export.h"

#include "model/atomic_file.h"
#include "platform/desktop.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QVector>

#include <gif_lib.h>

namespace qm {

namespace {

const QString kTitle = QStringLiteral("提示");

// giflib's output callback: the bytes go to the QIODevice that EGifOpen stored as UserData, and
// the count written is passed back to the library.
int writeGifBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(bytes), length));
}

QString gifError(int code)
{
    if (code == E_GIF_ERR_NOT_ENOUGH_MEM)
        return QStringLiteral("内存不足，无法编成 GIF 图片。");
    return QStringLiteral("无法编成 GIF 图片（错误 %1）。").arg(code);
}

// Qt picks the palette: the image's own colours when there are at most 256 (the usual case
// for a canvas), else the nearest colours of a fixed cube.
bool writeGif(const QImage& image, QIODevice* device, QString* error)
{
    // GIF stores width and height in 16 bits, so larger images are refused before any conversion.
    if (image.width() > 0xFFFF || image.height() > 0xFFFF) {
        *error = QStringLiteral("图片的宽或高超过 65535 像素，GIF 图片容纳不下。");
        return false;
    }
    QImage indexed =
        image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QVector<QRgb> table = indexed.colorTable();
    // A GIF colour map needs a power-of-two size of at least 2; a table of 5 colours gives 8, and
    // the three extra entries stay black.
    int mapSize = 2;
    while (mapSize < table.size())
        mapSize *= 2;
    QVector<GifColorType> colours(mapSize, GifColorType{0, 0, 0});
    for (int i = 0; i < table.size(); ++i)
        colours[i] =
            GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.constData());
    if (!map) {
        *error = gifError(E_GIF_ERR_NOT_ENOUGH_MEM);
        return false;
    }
    int code = 0;
    GifFileType* gif = EGifOpen(device, writeGifBytes, &code);
    if (!gif) {
        GifFreeMapObject(map);
        *error = gifError(code);
        return false;
    }
    const int width = indexed.width();
    const int height = indexed.height();
    // Colour resolution 8 and background index 0; the image covers the whole screen and is not
    // interlaced.
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    // Rows are written one by one, stopping at the first failure, whose code is read from
    // gif->Error.
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indexed.scanLine(y), width) == GIF_OK;
    if (!ok)
        code = gif->Error;
    int closeCode = 0;
    // The file is closed even after a failure, but a close error is kept only when nothing failed
    // before, so the first error is the one reported.
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    GifFreeMapObject(map);
    if (!ok)
        *error = gifError(code);
    return ok;
}

bool writeWithQt(const QImage& image, QIODevice* device, const char* format, int quality, QString* error)
{
    QImageWriter writer(device, format);
    // A negative quality, as BMP passes, leaves the writer's default in place.
    if (quality >= 0)
        writer.setQuality(quality);
    if (writer.write(image))
        return true;
    *error = image.width() > 0xFFFF || image.height() > 0xFFFF
                 ? QStringLiteral("图片的宽或高超过 65535 像素，%1 图片容纳不下。")
                       .arg(QString::fromLatin1(format).toUpper())
                 : QStringLiteral("无法编成 %1 图片。").arg(QString::fromLatin1(format).toUpper());
    return false;
}

}  // namespace

// A picture of the experiment is saved at full JPEG quality; any other target gets 60.
int jpegQualityFor(PictureTarget target) { return target == PictureTarget::Experiment ? 100 : 60; }

PictureFormat pictureFormatForPath(const QString& path)
{
    // The suffix is compared in lower case, so "A.JPG" is JPEG and "a.png" is None.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (extension == QLatin1String("bmp"))
        return PictureFormat::Bmp;
    if (extension == QLatin1String("gif"))
        return PictureFormat::Gif;
    return PictureFormat::None;
}

bool writePicture(const QImage& image, const QString& path, int jpegQuality, QString* error)
{
    QString reason;
    // Callers may pass a null error; the message then goes into a local string.
    if (!error)
        error = &reason;
    const PictureFormat format = pictureFormatForPath(path);
    if (format == PictureFormat::None) {
        *error = QStringLiteral("文件名须以 .jpg、.jpeg、.bmp 或 .gif 结尾。");
        return false;
    }
    if (image.isNull()) {
        *error = QStringLiteral("没有可以保存的图片。");
        return false;
    }
    // Encoded in memory first, then written by the rule every file of the program follows.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    switch (format) {
    case PictureFormat::Jpeg:
        ok = writeWithQt(image, &buffer, "jpeg", jpegQuality, error);
        break;
    case PictureFormat::Bmp:
        ok = writeWithQt(image, &buffer, "bmp", -1, error);
        break;
    case PictureFormat::Gif:
        ok = writeGif(image, &buffer, error);
        break;
    case PictureFormat::None:
        break;
    }
    // The file is touched only when encoding succeeded.
    return ok && writeFileAtomically(path, bytes, error);
}

SavePictureOutcome savePicture(const DesktopServices& desktop, QWidget* parent, const QImage& image,
                               PictureTarget target)
{
    const QString filter = QStringLiteral("图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif");
    const QString chosen = desktop.saveFileName({parent, QStringLiteral("保存当前图片："), filter, desktopFolder()});
    if (chosen.isEmpty())
        return SavePictureOutcome::Cancelled;
    // The filter's first extension may be added to the chosen name; only a name changed this way
    // is asked about before being replaced.
    const QString path = withFirstExtension(chosen, filter);
    if (path != chosen && !desktop.mayReplace(parent, path))
        return SavePictureOutcome::Cancelled;
    if (pictureFormatForPath(path) == PictureFormat::None) {
        desktop.inform(parent, kTitle, QStringLiteral("图片没有保存：文件名须以 .jpg、.jpeg、.bmp 或 .gif 结尾。"));
        return SavePictureOutcome::NotAPictureName;
    }
    // The general advice, then what actually went wrong.
    QString reason;
    if (!writePicture(image, path, jpegQualityFor(target), &reason)) {
        desktop.inform(parent, kTitle,
                       QStringLiteral("图片保存失败，请检查该位置是否可以写入，或文件是否为只读。\n") + reason);
        return SavePictureOutcome::Failed;
    }
    // The viewer opens only if the user answers yes; a viewer that cannot be found still counts as
    // Saved.
    if (desktop.askYesNo(parent, kTitle, QStringLiteral("成功保存图片，是否查看？")) && !desktop.openWithViewer(path))
        desktop.inform(parent, kTitle, QStringLiteral("没有找到可以查看图片的程序。"));
    return SavePictureOutcome::Saved;
}

}  // namespace qm

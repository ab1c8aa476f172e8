#include "platform/svg_pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace qm {

QImage pressedButtonLook(const QImage& picture)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&out);
    p.fillRect(out.rect(), QColor(0, 64, 160, 60));
    const int r = out.width() - 1;
    const int b = out.height() - 1;
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.drawLine(1, 1, r - 1, 1);
    p.drawLine(1, 1, 1, b - 1);
    p.setPen(Qt::white);
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
    return out;
}

bool paintSvgResource(QImage& img, const QString& resourcePath, const QList<std::pair<QString, QString>>& params)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    for (const auto& [name, value] : params)
        text.replace(QLatin1Char('@') + name + QLatin1Char('@'), value);
    QSvgRenderer renderer(text.toUtf8());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&p, QRectF(0, 0, img.width(), img.height()));
    return true;
}

}  // namespace qm

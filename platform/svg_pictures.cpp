#include "platform/svg_pictures.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

namespace qm {

namespace {

// Qt keeps one FreeType face per font file and thread, and rasterising a glyph leaves that glyph's
// sub-pixel offset set on the face. The outlines it loads for an SVG's text take whatever offset the
// face's last text left (a parts-box label, a name on the canvas), so one picture came out a little
// differently depending on what had been drawn before it. Rasterising a glyph of each face the art
// names, at no offset, first puts every face back as a fresh thread has it.
void resetTextFaces(const QString& svg)
{
    static const QRegularExpression tagNamingFont(QStringLiteral(R"re(<[^>]*font-family="([^"]+)"[^>]*>)re"));
    QSet<QString> done;
    for (auto it = tagNamingFont.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        QFont font(tag.captured(1));
        font.setBold(tag.captured(0).contains(QLatin1String(R"(font-weight="bold")")));
        font.setItalic(tag.captured(0).contains(QLatin1String(R"(font-style="italic")")));
        const QString face = font.key();
        if (done.contains(face))
            continue;
        done.insert(face);
        // The engine QtSvg draws text with: 100 pixels, unhinted, scaled to the text's size.
        font.setPixelSize(100);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont raw = QRawFont::fromFont(font);
        raw.alphaMapForGlyph(raw.glyphIndexesForString(QStringLiteral(".")).value(0));
    }
}

}  // namespace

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
    resetTextFaces(text);
    QSvgRenderer renderer(text.toUtf8());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&p, QRectF(0, 0, img.width(), img.height()));
    return true;
}

}  // namespace qm

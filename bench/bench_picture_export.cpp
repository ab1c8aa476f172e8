// How long saving a full experiment canvas as a picture takes, per format.
#include <benchmark/benchmark.h>

#include "app/picture_export.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A busy canvas of the designed size: coloured wires over a white ground and some shading.
QImage canvas()
{
    // A fresh QImage's pixels are not initialised, so the white fill has to come before any
    // drawing.
    QImage image(842, 621, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sixty antialiased lines, each hue 37 degrees past the last and widths cycling 3 to 6 pixels;
    // for example, i = 10 gives hue 10 and width 5.
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(QColor::fromHsv((i * 37) % 360, 200, 200), 3 + i % 4));
        p.drawLine(10 + i * 13, 20, 800 - i * 7, 600 - i * 3);
    }
    // With the default padding, the part of the 100 to 300 rectangle past x = 200 is flat dark
    // grey, and only its left half is shaded.
    QLinearGradient shade(0, 0, 200, 0);
    shade.setColorAt(0, Qt::lightGray);
    shade.setColorAt(1, Qt::darkGray);
    p.fillRect(100, 100, 200, 150, shade);
    return image;
}

void savePictureAs(benchmark::State& state, const char* name, int quality)
{
    // The directory lives until the loop ends, so every iteration writes over the same file.
    QTemporaryDir dir;
    const QImage image = canvas();
    const QString path = dir.filePath(QString::fromLatin1(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::writePicture(image, path, quality));
}

}  // namespace

BENCHMARK_CAPTURE(savePictureAs, jpeg_quality_100, "a.jpg", 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePictureAs, jpeg_quality_60, "a.jpg", 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePictureAs, bmp, "a.bmp", 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePictureAs, gif, "a.gif", 100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

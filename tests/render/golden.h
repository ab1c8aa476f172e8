// Golden pictures of the repaint: kept in tests/render/golden/, compared with a small tolerance
// (antialiased edges and glyphs may shift by a shade). QM_UPDATE_GOLDEN=1 writes them afresh.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace qm::test {

inline QString goldenPath(const QString& name)
{
    return QDir(QStringLiteral(QM_TEST_DATA_DIR "/../golden")).absoluteFilePath(name + QStringLiteral(".png"));
}

// Pixels whose channels differ by more than kShade count as different; at most a hundred of them
// and one in ten thousand more may (glyphs inside the pictures are not always rasterised alike
// twice), so a needle turned or a column risen by a few pixels still shows.
inline constexpr int kShade = 40;
inline qint64 allowedDifferences(QSize size) { return 100 + qint64(size.width()) * size.height() / 10000; }

inline qint64 differingPixels(const QImage& actual, const QImage& expected)
{
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    if (got.size() != want.size())
        return qint64(got.width()) * got.height() + 1;
    qint64 differing = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(e[x])) > kShade || std::abs(qGreen(a[x]) - qGreen(e[x])) > kShade ||
                std::abs(qBlue(a[x]) - qBlue(e[x])) > kShade)
                ++differing;
        }
    }
    return differing;
}

inline ::testing::AssertionResult matchesGolden(const QImage& actual, const QString& name)
{
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIntValue("QM_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!actual.save(path))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage expected(path);
    if (expected.isNull())
        return ::testing::AssertionFailure()
               << "no golden picture " << path.toStdString() << " (run with QM_UPDATE_GOLDEN=1)";
    const qint64 differing = differingPixels(actual, expected);
    if (differing > allowedDifferences(actual.size())) {
        const QString failed = QDir::temp().absoluteFilePath(QStringLiteral("failed_") + name + QStringLiteral(".png"));
        actual.save(failed);
        return ::testing::AssertionFailure() << name.toStdString() << ": " << differing
                                             << " pixels differ; drawn picture in " << failed.toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qm::test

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

// Pixels whose channels differ by more than kShade count as different; at most kShare of them may
// (glyphs inside the pictures are not always rasterised alike twice).
inline constexpr int kShade = 40;
inline constexpr double kShare = 0.004;

inline double differingShare(const QImage& actual, const QImage& expected)
{
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    if (got.size() != want.size())
        return 1.0;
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
    return double(differing) / (double(got.width()) * got.height());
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
        return ::testing::AssertionFailure() << "no golden picture " << path.toStdString()
                                             << " (run with QM_UPDATE_GOLDEN=1)";
    const double share = differingShare(actual, expected);
    if (share > kShare) {
        const QString failed = QDir::temp().absoluteFilePath(QStringLiteral("failed_") + name + QStringLiteral(".png"));
        actual.save(failed);
        return ::testing::AssertionFailure() << name.toStdString() << ": " << share * 100
                                             << " % of the pixels differ; drawn picture in " << failed.toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qm::test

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

// Pixels whose channels differ by more than kShade count as different; at most kShare of them may.
inline ::testing::AssertionResult matchesGolden(const QImage& actual, const QString& name)
{
    constexpr int kShade = 40;
    constexpr double kShare = 0.004;
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIntValue("QM_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!actual.save(path))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no golden picture " << path.toStdString()
                                             << " (run with QM_UPDATE_GOLDEN=1)";
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    if (got.size() != expected.size())
        return ::testing::AssertionFailure() << "size differs from " << path.toStdString();
    qint64 differing = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            if (std::abs(qRed(a[x]) - qRed(e[x])) > kShade || std::abs(qGreen(a[x]) - qGreen(e[x])) > kShade ||
                std::abs(qBlue(a[x]) - qBlue(e[x])) > kShade)
                ++differing;
        }
    }
    const double share = double(differing) / (double(got.width()) * got.height());
    if (share > kShare) {
        const QString failed = QDir::temp().absoluteFilePath(QStringLiteral("failed_") + name + QStringLiteral(".png"));
        got.save(failed);
        return ::testing::AssertionFailure() << name.toStdString() << ": " << differing << " pixels differ ("
                                             << share * 100 << " %); drawn picture in " << failed.toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qm::test

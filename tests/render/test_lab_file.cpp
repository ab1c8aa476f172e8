// The classroom lab as the running program sees it: saved to a file and opened again, it draws
// the same picture. QM_LAB_FILE=path keeps the file (for running the program on it); QM_LAB_SHOT
// keeps the drawn picture.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/files.h"
#include "render_bench.h"

namespace qm::test {
namespace {

TEST(LabFile, SavedLabOpensAndDrawsTheSamePicture)
{
    RenderBench built(1000, 560);
    buildLab(built);
    built.solve();
    if (const QByteArray shot = qgetenv("QM_LAB_SHOT"); !shot.isEmpty())
        built.image().save(QString::fromLocal8Bit(shot));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("lab.aie"));
    if (const QByteArray keep = qgetenv("QM_LAB_FILE"); !keep.isEmpty())
        path = QString::fromLocal8Bit(keep);
    ASSERT_TRUE(saveExperimentFile(path, built.doc, defaultPassPhrase()));

    RenderBench opened(1000, 560);
    ASSERT_TRUE(loadExperimentFile(path, opened.doc, defaultPassPhrase()));
    opened.solve();
    EXPECT_EQ(opened.image(), built.image());
    // The lamp lights in the closed circuit and the meters read.
    EXPECT_GT(opened.part(3).state, 0);
    EXPECT_TRUE(opened.hint.contains(QStringLiteral("畅通"))) << opened.hint.toStdString();
}

}  // namespace
}  // namespace qm::test

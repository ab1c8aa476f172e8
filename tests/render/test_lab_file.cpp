// The classroom experiments as the running program sees them: saved to a file and opened again,
// they draw the same picture. QM_LAB_FILE / QM_WORKSHOP_FILE = path keep the files (for running
// the program on them); QM_LAB_SHOT / QM_WORKSHOP_SHOT keep the drawn pictures.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/files.h"
#include "golden.h"
#include "render_bench.h"

namespace qm::test {
namespace {

void expectRoundTripDrawsTheSame(void (*build)(RenderBench&), const char* fileVariable, const char* shotVariable)
{
    RenderBench built(1000, 560);
    build(built);
    built.solve();
    if (const QByteArray shot = qgetenv(shotVariable); !shot.isEmpty())
        built.image().save(QString::fromLocal8Bit(shot));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("experiment.aie"));
    if (const QByteArray keep = qgetenv(fileVariable); !keep.isEmpty())
        path = QString::fromLocal8Bit(keep);
    ASSERT_TRUE(saveExperimentFile(path, built.doc, defaultPassPhrase()));

    RenderBench opened(1000, 560);
    opened.motion = built.motion;
    ASSERT_TRUE(loadExperimentFile(path, opened.doc, defaultPassPhrase()));
    opened.solve();
    EXPECT_EQ(opened.doc.componentList, built.doc.componentList);
    EXPECT_EQ(opened.doc.wireList, built.doc.wireList);
    EXPECT_EQ(opened.doc.multimeterIndex, built.doc.multimeterIndex);
    EXPECT_LE(differingPixels(opened.image(), built.image()), allowedDifferences(built.image().size()));
    EXPECT_EQ(opened.hint, built.hint);
}

TEST(LabFile, SavedLabOpensAndDrawsTheSamePicture)
{
    expectRoundTripDrawsTheSame([](RenderBench& b) { buildLab(b); }, "QM_LAB_FILE", "QM_LAB_SHOT");
}

TEST(LabFile, SavedWorkshopOpensAndDrawsTheSamePicture)
{
    expectRoundTripDrawsTheSame(buildWorkshop, "QM_WORKSHOP_FILE", "QM_WORKSHOP_SHOT");
}

}  // namespace
}  // namespace qm::test

/*
 * Tests turning a rendered picture into a JPEG, BMP or GIF file, chosen by the name's extension,
 * and the save command that asks for the name and offers to open the result. Small helpers build
 * repeatable images: a few-colour drawing, a smooth gradient and pseudo-random noise, plus
 * pixel-difference measures and a file reader. Writing must fail and leave any previous file
 * untouched for a read-only target, a missing folder, a folder name, an empty image, a planted
 * link and a write cut short by a file-size limit. The save-command test drives the dialog,
 * message and viewer through hooks on DesktopServices to check each outcome and what the pupil is
 * shown.
 */
#include <gtest/gtest.h>

#include "app/picture_export.h"
#include "model/file_test_support.h"
#include "platform/desktop.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace qm;

namespace {

// A canvas-like picture: white ground, a few coloured lines and a filled box.
QImage sampleCanvas(int width = 203, int height = 117)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(5, 5, width - 5, height - 5);
    p.setPen(QPen(QColor(0, 0, 255), 4));
    p.drawLine(5, height - 5, width - 5, 5);
    p.fillRect(20, 20, 30, 25, QColor(0, 128, 0));
    return image;
}

// Many colours, so the GIF palette has to be chosen.
QImage gradient()
{
    // Red and blue run across x and green down y in steps of 4 (0 to 252), giving far more colours
    // than a GIF palette holds.
    QImage image(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    return image;
}

// Random colours: large once written and beyond what a palette holds exactly.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Fixed seed, so every run produces the same noise.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A linear congruential step, wrapping modulo 2^32 through unsigned overflow.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits of the state become RGB; the alpha byte is forced opaque.
            image.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    return image;
}

// Averages the absolute red, green and blue differences over every pixel of a; b must be at least
// as large as a.
double meanChannelDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels per pixel, so the divisor is 3 times the pixel count.
    return sum / (3.0 * a.width() * a.height());
}

// Returns the single worst channel difference over all pixels, for limits that must hold at every
// pixel.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file yields an empty array, so comparisons still run.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(PictureExport, ExtensionChoosesTheFormat)
{
    const struct {
        const char* path;
        PictureFormat format;
    } cases[] = {
        {"/d/a.jpg", PictureFormat::Jpeg}, {"/d/a.JPEG", PictureFormat::Jpeg},    {"/d/a.Bmp", PictureFormat::Bmp},
        {"/d/a.gif", PictureFormat::Gif},  {"/d/a.png", PictureFormat::None},     {"/d/a", PictureFormat::None},
        {"/d/gif", PictureFormat::None},   {"/d/a.gif.txt", PictureFormat::None},
    };
    // The extension is compared without regard to case, only the last suffix counts, PNG and names
    // without a dot give None.
    for (const auto& c : cases)
        EXPECT_EQ(pictureFormatForPath(c.path), c.format) << c.path;
    // The experiment picture is saved at quality 100, the board and diagram at 60.
    EXPECT_EQ(jpegQualityFor(PictureTarget::Experiment), 100);
    EXPECT_EQ(jpegQualityFor(PictureTarget::Board), 60);
    EXPECT_EQ(jpegQualityFor(PictureTarget::Diagram), 60);
}

TEST(PictureExport, WritesPicturesThatReadBackAtTheirSize)
{
    QTemporaryDir dir;
    const QImage image = sampleCanvas();
    const struct {
        const char* name;
        QByteArray format;
        double meanDifference;
    } cases[] = {
        {"a.jpg", "jpeg", 3},
        {"a.jpeg", "jpeg", 3},
        {"a.bmp", "bmp", 0},
        {"a.GIF", "gif", 0},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        QString error;
        ASSERT_TRUE(writePicture(image, path, 100, &error)) << c.name << error.toStdString();
        QImageReader reader(path);
        // QImageReader identifies the format from the contents, so this checks what was written,
        // not the name.
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), image.size()) << c.name;
        EXPECT_LE(meanChannelDifference(back, image), c.meanDifference) << c.name;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("a.png")));
    // A PNG name is refused before anything is created.
    EXPECT_FALSE(writePicture(image, dir.filePath("a.png"), 100));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.png")));
}

TEST(PictureExport, QualityShrinksJpegAndGifKeepsManyColoursClose)
{
    QTemporaryDir dir;
    const QImage image = gradient();
    ASSERT_TRUE(writePicture(image, dir.filePath("q100.jpg"), 100));
    ASSERT_TRUE(writePicture(image, dir.filePath("q60.jpg"), 60));
    // The same gradient at quality 60 must give a smaller file than at 100.
    EXPECT_LT(contents(dir.filePath("q60.jpg")).size(), contents(dir.filePath("q100.jpg")).size());

    // Both the gradient and the noise exceed a palette, so every pixel must map to a close colour.
    for (const QImage& many : {image, noise(64, 48)}) {
        ASSERT_TRUE(writePicture(many, dir.filePath("g.gif"), 60));
        const QImage back = QImage(dir.filePath("g.gif")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(back.size(), many.size());
        // Nearest colour of a 6-level cube: never more than half a step (51 / 2) away.
        EXPECT_LE(largestChannelDifference(back, many), 26);
    }
}

TEST(PictureExport, ReadOnlyTargetFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bmp");
    ASSERT_TRUE(writePicture(sampleCanvas(10, 10), path, 100));
    const QByteArray old = contents(path);
    // Removing every write permission makes the rewrite fail.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(writePicture(sampleCanvas(), path, 100));
    EXPECT_EQ(contents(path), old);

    EXPECT_FALSE(writePicture(sampleCanvas(), dir.filePath("no-such-folder/a.gif"), 100));
    // A folder whose name ends in a picture extension must still be refused.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    EXPECT_FALSE(writePicture(sampleCanvas(), dir.filePath("folder.jpg"), 100)) << "a folder is no target";
    // A null image is refused.
    EXPECT_FALSE(writePicture(QImage(), dir.filePath("empty.bmp"), 100));
}

// A picture name that another user has linked to someone's file is not written through.
TEST(PictureExport, APlantedLinkIsNotWrittenThrough)
{
    // Making a link owned by another user needs root, so other runs skip.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    QTemporaryDir dir;
    const QString mine = dir.filePath("mine.bmp");
    ASSERT_TRUE(writePicture(sampleCanvas(10, 10), mine, 100));
    const QByteArray old = contents(mine);
    ASSERT_TRUE(test::plantForeignLink(mine, dir.filePath("shot.bmp")));
    QString error;
    EXPECT_FALSE(writePicture(sampleCanvas(), dir.filePath("shot.bmp"), 100, &error));
    // The error text must mention the link.
    EXPECT_TRUE(error.contains(QStringLiteral("链接"))) << error.toStdString();
    EXPECT_EQ(contents(mine), old);
    // The link itself is left in place as well as its target.
    EXPECT_TRUE(QFileInfo(dir.filePath("shot.bmp")).isSymLink());
}

TEST(PictureExport, FailedWriteHalfwayKeepsTheOldFile)
{
    QTemporaryDir dir;
    for (const char* name : {"big.bmp", "big.gif"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(writePicture(sampleCanvas(4, 4), path, 100));
        const QByteArray old = contents(path);

        // Files may not grow past 2 KB, so the new picture stops partway, as on a full disk.
        rlimit saved{};
        // The limit is saved so it can be restored whatever the write does.
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; ignoring it
        // makes the write fail with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // A 200 x 200 noise picture is far larger than 2048 bytes, so the write stops partway.
        small.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool written = writePicture(noise(200, 200), path, 100);
        // Restored before the checks, so a failing check does not leave the limit in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(written) << name;
        EXPECT_EQ(contents(path), old) << name;
        // Only the old file remains, so any temporary file was removed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
        // Removed so the next name's single-file count starts fresh.
        QFile::remove(path);
    }
}

TEST(PictureExport, SaveCommandAsksOnTheDesktopThenOffersToOpen)
{
    QTemporaryDir dir;
    DesktopServices desktop;
    FileDialogRequest asked;
    QString chosen;
    std::vector<MessageRequest> messages;
    MessageAnswer answer = MessageAnswer::Yes;
    QStringList opened;
    // The hooks capture by reference, so changing chosen and answer between calls steers the next
    // save.
    desktop.setSaveFileHook([&](const FileDialogRequest& r) {
        asked = r;
        return chosen;
    });
    desktop.setMessageHook([&](const MessageRequest& r) {
        messages.push_back(r);
        return answer;
    });
    desktop.setViewerHook([&](const QString& p) {
        opened << p;
        return true;
    });

    chosen = dir.filePath("实验.jpg");
    EXPECT_EQ(savePicture(desktop, nullptr, sampleCanvas(), PictureTarget::Experiment), SavePictureOutcome::Saved);
    EXPECT_EQ(asked.title, "保存当前图片：");
    EXPECT_EQ(asked.filter, "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif");
    EXPECT_EQ(asked.startFolder, desktopFolder());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "成功保存图片，是否查看？");
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
    // Answering Yes opens the viewer on the chosen file.
    EXPECT_EQ(opened, QStringList{chosen});
    EXPECT_EQ(QImage(chosen).size(), sampleCanvas().size());

    messages.clear();
    opened.clear();
    answer = MessageAnswer::No;
    chosen = dir.filePath("板.gif");
    EXPECT_EQ(savePicture(desktop, nullptr, sampleCanvas(), PictureTarget::Board), SavePictureOutcome::Saved);
    // Answering No opens nothing.
    EXPECT_TRUE(opened.isEmpty());

    messages.clear();
    // An empty name is how the dialog reports cancel; no message follows.
    chosen = QString();
    EXPECT_EQ(savePicture(desktop, nullptr, sampleCanvas(), PictureTarget::Board), SavePictureOutcome::Cancelled);
    EXPECT_TRUE(messages.empty());

    chosen = dir.filePath("图.png");
    // A PNG name gives its own outcome and writes nothing.
    EXPECT_EQ(savePicture(desktop, nullptr, sampleCanvas(), PictureTarget::Diagram),
              SavePictureOutcome::NotAPictureName);
    EXPECT_FALSE(QFile::exists(chosen));

    messages.clear();
    chosen = dir.filePath("没有的文件夹/图.bmp");
    // A write failure is reported with an Ok-only message naming the cause.
    EXPECT_EQ(savePicture(desktop, nullptr, sampleCanvas(), PictureTarget::Diagram), SavePictureOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(messages[0].text.contains("失败"));
    EXPECT_TRUE(messages[0].text.contains("文件夹不存在")) << messages[0].text.toStdString();  // the real cause
}

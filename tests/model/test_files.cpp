/*
 * Checks that experiment and board documents come back unchanged after a save to a real file and a
 * load from it, and that every load that fails leaves its target document empty. A save enciphers
 * the document's text under a pass phrase. A load has to decipher the bytes, check the framed
 * length and parse the text, so the damaged cases break each of those stages in turn. The isEmpty
 * helpers define what empty means, and every failing case is checked against them.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "file_test_support.h"
#include "model/cipher.h"
#include "model/document_text.h"
#include "model/files.h"
#include "model/gbk.h"
#include "sample_documents.h"

using namespace qm;
using namespace qm::test;

namespace {

// An experiment counts as empty only when its four lists are empty, all of its
// kExperimentKindSlots kind counters are zero, and multimeterIndex and hasTemperatureLamp are
// zero, so a load that fills part of a document before it fails is caught.
bool isEmpty(const ExperimentDocument& doc)
{
    return doc.componentList.isEmpty() && doc.wireList.isEmpty() && doc.annotationList.isEmpty() &&
           doc.arrowList.isEmpty() && doc.kindCounters == QList<int>(kExperimentKindSlots, 0) &&
           doc.multimeterIndex == 0 && doc.hasTemperatureLamp == 0;
}

// The board counterpart needs five empty lists, all kBoardKindSlots counters at zero and
// boardHighestWireNumber at zero.
bool isEmpty(const BoardDocument& doc)
{
    return doc.boardParts.isEmpty() && doc.boardWires.isEmpty() && doc.boardJunctions.isEmpty() &&
           doc.boardAnnotations.isEmpty() && doc.boardArrows.isEmpty() &&
           doc.boardKindCounters == QList<int>(kBoardKindSlots, 0) && doc.boardHighestWireNumber == 0;
}

// A file holding exactly these plaintext blocks, enciphered under the default pass phrase.
QByteArray fileOfBlocks(const QByteArray& blocks) { return encryptBlocks(blocks, toGbk(defaultPassPhrase())); }

// Writes length into the first four bytes, lowest byte first, and leaves the rest of the framed
// blocks as they were; for example 0x01020304 becomes the bytes 04 03 02 01. The blocks must hold
// at least four bytes.
QByteArray withLengthPrefix(QByteArray blocks, quint32 length)
{
    for (int i = 0; i < 4; ++i)
        blocks[i] = char(length >> (8 * i) & 0xFF);
    return blocks;
}

}  // namespace

TEST(Files, ExperimentRoundTripsThroughARealFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("串联电路.aie"));
    const ExperimentDocument original = sampleExperiment();
    QString error;
    ASSERT_TRUE(saveExperimentFile(path, original, defaultPassPhrase(), &error)) << error.toStdString();
    EXPECT_EQ(readFile(path).size() % kCipherBlockSize, 0);

    ExperimentDocument loaded;
    ASSERT_TRUE(loadExperimentFile(path, loaded, defaultPassPhrase()));
    EXPECT_EQ(experimentDocumentText(loaded), experimentDocumentText(original));
    ASSERT_EQ(loaded.componentList.size(), original.componentList.size());
    EXPECT_EQ(loaded.componentList.at1(2).id, original.componentList.at1(2).id);
    ASSERT_EQ(loaded.annotationList.size(), 1);
    EXPECT_EQ(loaded.annotationList.at1(1).text, original.annotationList.at1(1).text);
    // The folder holds only the saved file, so saving leaves no temporary or backup file beside
    // it.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("串联电路.aie")});
}

TEST(Files, BoardRoundTripsThroughARealFileUnderAnotherPassPhrase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("手绘.aip"));
    // The pass phrase is made of symbols outside ASCII, which reach the cipher as GBK bytes, as in
    // fileOfBlocks.
    const QString pass = QStringLiteral("§№☆");
    const BoardDocument original = sampleBoard();
    ASSERT_TRUE(saveBoardFile(path, original, pass));

    BoardDocument loaded;
    ASSERT_TRUE(loadBoardFile(path, loaded, pass));
    EXPECT_EQ(boardDocumentText(loaded), boardDocumentText(original));
    EXPECT_EQ(loaded.boardWires.size(), original.boardWires.size());

    BoardDocument withDefault;
    // Loading the same file under the default pass phrase must fail and leave the document empty,
    // so a wrong pass phrase never yields a half-read board.
    EXPECT_FALSE(loadBoardFile(path, withDefault, defaultPassPhrase()));
    EXPECT_TRUE(isEmpty(withDefault));
}

TEST(Files, DamagedFilesGiveAnEmptyDocument)
{
    const QString text = experimentDocumentText(sampleExperiment());
    const QByteArray good = encipherText(text, defaultPassPhrase());
    const QByteArray blocks = framePlaintext(toGbk(text));
    const auto length = quint32(toGbk(text).size());
    // The fixed byte pattern is as long as a good file, so its length is a whole number of blocks
    // and only its content is wrong.
    QByteArray garbage(good.size(), '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 37 + 11);

    // Each case breaks one stage of loading. The first cut cases drop 8 bytes, cut the file to
    // half rounded down to a multiple of 8 (a 1000-byte file gives 496), or drop 3 bytes. The
    // prefix cases re-encipher correctly framed blocks, so only the claimed length is wrong: by
    // one, by a block or far past the data. The last three are well-formed ciphertext whose text
    // is cut short, is not a document, or is a board.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", garbage},
        {"truncated by a block", good.left(good.size() - 8)},
        {"truncated to half", good.left(good.size() / 2 / 8 * 8)},
        {"odd length", good.left(good.size() - 3)},
        {"length prefix one more", fileOfBlocks(withLengthPrefix(blocks, length + 1))},
        {"length prefix one less", fileOfBlocks(withLengthPrefix(blocks, length - 1))},
        {"length prefix a block less", fileOfBlocks(withLengthPrefix(blocks, length - 8))},
        {"length prefix huge", fileOfBlocks(withLengthPrefix(blocks, 0xFFFFFFF0u))},
        {"text cut in the middle", encipherText(text.left(text.size() / 2), defaultPassPhrase())},
        {"not a document", encipherText(QStringLiteral("电源1‖开关1‖"), defaultPassPhrase())},
        {"a board file", encipherText(boardDocumentText(sampleBoard()), defaultPassPhrase())},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.aie"));
        ASSERT_TRUE(writePlainFile(path, c.data)) << c.name;
        ExperimentDocument doc;
        EXPECT_FALSE(loadExperimentFile(path, doc, defaultPassPhrase())) << c.name;
        EXPECT_TRUE(isEmpty(doc)) << c.name;
    }
    BoardDocument board;
    // The intact experiment bytes read into a board document must also fail and leave it empty.
    EXPECT_FALSE(readDocumentBytes(good, board, defaultPassPhrase()));
    EXPECT_TRUE(isEmpty(board));
}

TEST(Files, PathsThatAreNotFilesGiveAnEmptyDocument)
{
    QTemporaryDir dir;
    // A folder with a document's name gives a path that exists but is not a regular file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.aie")));
    const QString cases[] = {
        dir.filePath(QStringLiteral("missing.aie")),
        dir.filePath(QStringLiteral("folder.aie")),
        QStringLiteral("/dev/zero"),
    };
    // /dev/zero has no end, so that case passes only when the loader stops reading it; the missing
    // path and the folder must fail as well.
    for (const QString& path : cases) {
        ExperimentDocument doc;
        EXPECT_FALSE(loadExperimentFile(path, doc, defaultPassPhrase())) << path.toStdString();
        EXPECT_TRUE(isEmpty(doc)) << path.toStdString();
    }
}

TEST(Files, SavingIntoAReadOnlyFolderReportsFailureAndKeepsTheOldFile)
{
    QTemporaryDir source;
    const QString oldPath = source.filePath(QStringLiteral("old.aip"));
    // The locked folder receives the bytes of a board saved normally, so a good file exists at the
    // path the failing save targets.
    ASSERT_TRUE(saveBoardFile(oldPath, sampleBoard(), defaultPassPhrase()));
    const QByteArray old = readFile(oldPath);

    LockedFolder locked(QStringLiteral("电路.aip"), old);
    const QString path = locked.file;
    // Saving an empty board over that file must return false and set a non-empty error message.
    expectHoldsUnprivileged([path] {
        QString error;
        const bool saved = saveBoardFile(path, BoardDocument(), defaultPassPhrase(), &error);
        return !saved && !error.isEmpty();
    });
    // Afterwards the file keeps its old bytes, the folder holds no other entry, and the file still
    // loads as the sample board, so a failed save neither truncates the file nor leaves a partial
    // copy.
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(folderEntries(locked.folder), QStringList{QStringLiteral("电路.aip")});
    BoardDocument reloaded;
    EXPECT_TRUE(loadBoardFile(path, reloaded, defaultPassPhrase()));
    EXPECT_EQ(boardDocumentText(reloaded), boardDocumentText(sampleBoard()));
}

// Writes the fuzz seeds: saved files, their deciphered blocks and the GBK texts inside
// them (the fuzz target enciphers the last two first). tools/make_fuzz_seeds.sh points
// QM_FUZZ_SEEDS_DIR at tests/fuzz/seeds; otherwise they go to a temporary folder.
TEST(Files, FuzzSeedsAreSavedFilesThatLoadAgain)
{
    QTemporaryDir scratch;
    const QString folder =
        qEnvironmentVariableIsSet("QM_FUZZ_SEEDS_DIR") ? qEnvironmentVariable("QM_FUZZ_SEEDS_DIR") : scratch.path();
    const QString pass = defaultPassPhrase();
    const QString experiment = folder + QStringLiteral("/experiment.aie");
    const QString board = folder + QStringLiteral("/board.aip");
    const QString empty = folder + QStringLiteral("/empty.aie");
    ASSERT_TRUE(saveExperimentFile(experiment, sampleExperiment(), pass));
    ASSERT_TRUE(saveBoardFile(board, sampleBoard(), pass));
    ASSERT_TRUE(saveExperimentFile(empty, ExperimentDocument(), pass));
    for (const QString& path : {experiment, board, empty}) {
        const QByteArray data = readFile(path);
        const QByteArray blocks = decryptBlocks(data, toGbk(pass));
        ASSERT_TRUE(writePlainFile(path + QStringLiteral(".blocks"), blocks));
        // When the blocks do not unframe, the text seed is a single question mark; the loads below
        // confirm that all three files are readable.
        ASSERT_TRUE(writePlainFile(path + QStringLiteral(".text"), unframePlaintext(blocks).value_or("?")));
    }

    ExperimentDocument e;
    BoardDocument b;
    ExperimentDocument nothing;
    EXPECT_TRUE(loadExperimentFile(experiment, e, pass));
    EXPECT_TRUE(loadBoardFile(board, b, pass));
    EXPECT_TRUE(loadExperimentFile(empty, nothing, pass));
    EXPECT_EQ(experimentDocumentText(e), experimentDocumentText(sampleExperiment()));
    EXPECT_EQ(boardDocumentText(b), boardDocumentText(sampleBoard()));
    EXPECT_TRUE(isEmpty(nothing));
}

/*
 * Tests the pass-phrase cipher, from deriving the key to whole files. A pass phrase is encoded in
 * GBK, folded by XOR into an eight-byte key and bit-reversed byte by byte. encryptBlocks and
 * decryptBlocks run DES in ECB mode over whole eight-byte blocks. framePlaintext adds a length
 * prefix and zero padding, and unframePlaintext checks that frame exactly. encipherText and
 * decipherText chain these steps for a text, and the expected bytes in the file tests are built by
 * exactly that chain. Known answers pin each stage to fixed bytes, and the refusal tests require
 * damaged, foreign or random data to give no text at all rather than garbage.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "model/cipher.h"
#include "model/files.h"
#include "model/gbk.h"

using namespace qm;

namespace {

// Turns hex digits into bytes, so every fixture can be written in the same hex the comments use.
QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// Copies the key's bytes into a QByteArray, so a key compares directly against a hex fixture and
// prints readably when a check fails.
QByteArray keyBytes(const CipherKey& key)
{
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

// The key whose bits reversed byte by byte give the textbook DES key 133457799BBCDFF1.
const QByteArray kTextbookPass = hex("c82cea9ed93dfb8f");
// One eight-byte block, the plaintext of every known-answer case below.
const QByteArray kTextbookPlain = hex("0123456789abcdef");

}  // namespace

// The expected ciphertexts below come from OpenSSL's DES-ECB with the reversed keys
// written out by hand, not from nettle.
TEST(CipherKey, FoldsAndReversesTheDefaultPassPhraseAsWorkedByHand)
{
    // The phrase is folded as GBK bytes, so the encoding is fixed before any folding happens.
    const QByteArray pass = toGbk(defaultPassPhrase());
    // Seven characters are the basis of the byte count checked next.
    ASSERT_EQ(defaultPassPhrase().size(), 7);
    // Seven characters give fourteen bytes, two per character. The fold therefore wraps six bytes
    // back onto positions 0 to 5 and leaves positions 6 and 7 as they are.
    ASSERT_EQ(pass, hex("a1efa2dfa3a3a1f4a9d7a1f9a2e2"));
    // a1^a9 ef^d7 a2^a1 df^f9 a3^a2 a3^e2 a1 f4
    const CipherKey folded = foldPassPhrase(pass);
    // Worked for position 0: a1 XOR a9 is 08, the first byte of the folded key.
    EXPECT_EQ(keyBytes(folded), hex("083803260141a1f4"));
    // 00001000 -> 00010000, 00111000 -> 00011100, 00000011 -> 11000000, 00100110 -> 01100100,
    // 00000001 -> 10000000, 01000001 -> 10000010, 10100001 -> 10000101, 11110100 -> 00101111
    EXPECT_EQ(keyBytes(reverseKeyBits(folded)), hex("101cc0648082852f"));
}

// A phrase of any length folds into exactly eight bytes.
TEST(CipherKey, FoldsPhrasesShorterAndLongerThanAKey)
{
    // With no bytes to XOR in, every key byte keeps its starting zero.
    EXPECT_EQ(keyBytes(foldPassPhrase(QByteArray())), hex("0000000000000000"));
    // Two bytes fill positions 0 and 1 and the other six stay zero, so a short phrase is padded
    // with zeros, not repeated.
    EXPECT_EQ(keyBytes(foldPassPhrase(hex("ff01"))), hex("ff01000000000000"));
    // Seventeen bytes wrap twice. Position 0 is 01 XOR ff XOR 01 = ff, and position 7 is 08 XOR 80
    // = 88. Positions 1 to 6 keep the first row because the middle row is zero there.
    EXPECT_EQ(keyBytes(foldPassPhrase(hex("0102030405060708"
                                          "ff00000000000080"
                                          "01"))),
              hex("ff02030405060788"));
}

// Each case gives raw pass bytes rather than a key, so folding, bit reversal and DES are all
// checked together.
TEST(CipherDes, KnownAnswersThroughTheKeyPath)
{
    const struct {
        const char* name;
        QByteArray pass;
        QByteArray plain;
        QByteArray cipher;
    } cases[] = {
        {"textbook key", kTextbookPass, kTextbookPlain, hex("85e813540f0ab405")},
        {"default pass phrase", toGbk(defaultPassPhrase()), kTextbookPlain, hex("0d5d44b845cae581")},
        // Reversed, 80 80 ... is the weak key 01 01 ...: nettle flags it, the file format
        // still uses it.
        {"weak key", hex("8080808080808080"), kTextbookPlain, hex("617b3a0ce8f07100")},
        {"two blocks are independent (ECB)", kTextbookPass, kTextbookPlain + kTextbookPlain,
         hex("85e813540f0ab405"
             "85e813540f0ab405")},
    };
    // Every case is checked in both directions. Comparing hex strings makes a failure print
    // readable bytes, and the case name says which row failed.
    for (const auto& c : cases) {
        EXPECT_EQ(encryptBlocks(c.plain, c.pass).toHex(), c.cipher.toHex()) << c.name;
        EXPECT_EQ(decryptBlocks(c.cipher, c.pass).toHex(), c.plain.toHex()) << c.name;
    }
}

// An empty result is the only sign of refusal for input that is not a whole number of blocks.
TEST(CipherDes, RefusesPartialBlocks)
{
    // Seven bytes are one short of a block, and the nine bytes on the next line are one over.
    EXPECT_TRUE(encryptBlocks(kTextbookPlain.left(7), kTextbookPass).isEmpty());
    EXPECT_TRUE(decryptBlocks(kTextbookPlain + "x", kTextbookPass).isEmpty());
    // Empty input also gives an empty result, so the result alone cannot tell it apart from a
    // refusal.
    EXPECT_TRUE(encryptBlocks(QByteArray(), kTextbookPass).isEmpty());
}

// Pins which key bits reach DES.
TEST(CipherDes, TopBitOfEachFoldedByteIsTheIgnoredParityBit)
{
    // After the reversal a folded byte's top bit lands where DES keeps parity.
    QByteArray flipped = kTextbookPass;
    // Flips the top bit of every pass byte. After reversal these bits land in DES's parity
    // positions, so the ciphertext must not change.
    for (char& b : flipped)
        b = char(b ^ 0x80);
    EXPECT_EQ(encryptBlocks(kTextbookPlain, flipped), encryptBlocks(kTextbookPlain, kTextbookPass));
    QByteArray lowFlipped = kTextbookPass;
    // The low bit of the first byte becomes its top bit after reversal, which is a bit DES does
    // use, so this ciphertext must differ.
    lowFlipped[0] = char(lowFlipped[0] ^ 0x01);
    EXPECT_NE(encryptBlocks(kTextbookPlain, lowFlipped), encryptBlocks(kTextbookPlain, kTextbookPass));
}

// The cases show the frame layout: a four-byte little-endian text length, then the text, then
// zeros up to the next multiple of eight. For "abcde", 4 + 5 = 9 bytes pad to 16. For "abcd", 4 +
// 4 = 8 needs no padding. For 300 bytes, 2c 01 00 00 is 300, and 304 is already a whole number of
// blocks.
TEST(CipherFrame, PrefixesTheLengthAndPadsToWholeBlocks)
{
    const struct {
        QByteArray text;
        QByteArray framed;
    } cases[] = {
        {QByteArray(), hex("00000000"
                           "00000000")},
        {"a", hex("01000000"
                  "61000000")},
        {"abcd", hex("04000000"
                     "61626364")},
        {"abcde", hex("05000000"
                      "61626364"
                      "65000000"
                      "00000000")},
        {"abcdefghijkl", hex("0c000000"
                             "61626364"
                             "65666768"
                             "696a6b6c")},
        {QByteArray(300, 'x'), hex("2c010000") + QByteArray(300, 'x')},
    };
    // The frame is compared as hex, and unframePlaintext must give back exactly the text that went
    // in.
    for (const auto& c : cases) {
        EXPECT_EQ(framePlaintext(c.text).toHex(), c.framed.toHex()) << c.text.size();
        const std::optional<QByteArray> back = unframePlaintext(c.framed);
        ASSERT_TRUE(back.has_value()) << c.text.size();
        EXPECT_EQ(*back, c.text);
    }
}

// unframePlaintext accepts only the frame framePlaintext would write for that length. The data
// must have room for the prefix, be whole blocks, and hold a length that fits. It must use the
// fewest blocks that hold prefix and text, and every padding byte must be zero.
TEST(CipherFrame, RefusesEveryFrameThatIsNotExact)
{
    const struct {
        const char* name;
        QByteArray blocks;
    } cases[] = {
        {"empty", QByteArray()},
        {"shorter than the prefix", hex("010000")},
        {"not whole blocks", hex("01000000"
                                 "61000000"
                                 "00")},
        {"prefix beyond the data", hex("05000000"
                                       "61626364")},
        {"prefix far beyond the data", hex("ffffffff"
                                           "61626364")},
        {"a whole block of padding", hex("01000000"
                                         "61000000"
                                         "00000000"
                                         "00000000")},
        {"length zero with a block of padding", hex("00000000"
                                                    "00000000"
                                                    "00000000"
                                                    "00000000")},
        {"padding not zero", hex("01000000"
                                 "61000001")},
        {"padding not zero at the last byte", hex("05000000"
                                                  "61626364"
                                                  "65000000"
                                                  "00000020")},
    };
    // No case may yield a value, not even a shortened text.
    for (const auto& c : cases)
        EXPECT_FALSE(unframePlaintext(c.blocks).has_value()) << c.name;
}

// Pins the whole chain on one small text: GBK encoding, framing, and the key derived from the
// default phrase.
TEST(CipherFile, KnownFileBytesForATextUnderTheDefaultPassPhrase)
{
    // 04 00 00 00 b5 e7 d4 b4: the length and "电源" in GBK, one block.
    EXPECT_EQ(encipherText(QStringLiteral("电源"), defaultPassPhrase()).toHex(), QByteArray("8e63579685006e14"));
    // decipherText returns an optional, and comparing it with a QString also requires that a value
    // is present.
    EXPECT_EQ(decipherText(hex("8e63579685006e14"), defaultPassPhrase()), QStringLiteral("电源"));
}

// The text grows by one or two characters each round, since "\r\n" adds two. The framed length
// therefore crosses several block boundaries, and round 0 checks the empty text.
TEST(CipherFile, RoundTripsTextsOfEveryLengthAroundABlock)
{
    const QString pass = defaultPassPhrase();
    QString text;
    for (int n = 0; n < 40; ++n) {
        const QByteArray data = encipherText(text, pass);
        // Whatever the text, the file is always a whole number of blocks.
        EXPECT_EQ(data.size() % kCipherBlockSize, 0);
        EXPECT_EQ(decipherText(data, pass), text) << n;
        text += n % 3 == 0 ? QStringLiteral("电") : n % 3 == 1 ? QStringLiteral("\r\n") : QStringLiteral("‖");
    }
    // A character GBK cannot hold is written as "?".
    EXPECT_EQ(decipherText(encipherText(QStringLiteral("a😀b"), pass), pass), QStringLiteral("a?b"));
}

// Each case must give no text: short, long, damaged, under a wrong phrase, or never enciphered at
// all.
TEST(CipherFile, DamagedOrForeignDataGivesNothing)
{
    const QString pass = defaultPassPhrase();
    const QByteArray good = encipherText(QStringLiteral("电源1‖开关1‖电灯1‖提示：电路畅通。"), pass);
    // At least three blocks, so cutting off one block, or everything after the first, still leaves
    // a nonempty file.
    ASSERT_GE(good.size(), 24);
    // These two ciphertexts hold valid frames and padding, so the refusal has to come from the GBK
    // bytes of the text itself. One text ends on a lead byte, and the other follows a lead byte
    // with a space.
    const QByteArray lonelyLeadByte = encryptBlocks(framePlaintext(hex("61b5")), toGbk(pass));
    const QByteArray badTrailByte = encryptBlocks(framePlaintext(hex("b520")), toGbk(pass));
    QByteArray flippedLastBlock = good;
    // Under ECB, flipping a bit of the last byte changes only the last decrypted block; the blocks
    // before it still decrypt as before, so the refusal rests on that block alone.
    flippedLastBlock[good.size() - 1] = char(flippedLastBlock[good.size() - 1] ^ 0x40);
    const struct {
        const char* name;
        QByteArray data;
        QString pass;
    } cases[] = {
        {"empty file", QByteArray(), pass},
        {"truncated by a block", good.left(good.size() - 8), pass},
        {"truncated to the first block", good.left(8), pass},
        {"odd length", good.left(good.size() - 1), pass},
        {"one byte more", good + 'x', pass},
        {"a block more", good + good.left(8), pass},
        {"last block damaged", flippedLastBlock, pass},
        {"other pass phrase", good, QStringLiteral("口令")},
        {"lead byte cut off at the end of the text", lonelyLeadByte, pass},
        {"lead byte followed by a space", badTrailByte, pass},
        {"plain text", QByteArray("电源1‖开关1‖电灯1‖xx"), pass},
    };
    // Every case must give no value.
    for (const auto& c : cases)
        EXPECT_FALSE(decipherText(c.data, c.pass).has_value()) << c.name;
}

// Throws random data at decipherText.
TEST(CipherFile, RandomBytesAlmostNeverDecipher)
{
    // Random data passes only when its prefix points into the last block and the
    // padding after it is zero: well under one chance in 2^29 per try.
    QRandomGenerator random(20261212);
    // The fixed seed makes the 2000 tries the same on every run.
    for (int i = 0; i < 2000; ++i) {
        // Lengths of one to eight whole blocks pass the block-size check, so the frame check has
        // to do the refusing.
        QByteArray data(8 * (1 + random.bounded(8)), '\0');
        for (char& b : data)
            b = char(random.bounded(256));
        // Prints the accepted bytes as hex, so a rare pass can be reproduced.
        EXPECT_FALSE(decipherText(data, defaultPassPhrase()).has_value()) << data.toHex().constData();
    }
}

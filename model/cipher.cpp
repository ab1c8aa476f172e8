/*
 * Converts between a text and its enciphered file form. encipherText encodes the text as GBK,
 * framePlaintext puts the byte count in front little-endian and zero-pads to whole 8-byte blocks,
 * and applyDes runs DES-ECB under a key folded from the GBK pass phrase, bit-reversed per byte and
 * parity-fixed. decipherText runs the same steps backwards and rejects input whose blocks, frame
 * or GBK bytes are not exact. No state is shared; each call builds its own key schedule.
 */
#include "model/cipher.h"

#include <QStringDecoder>

#include <nettle/des.h>

#include "model/gbk.h"

namespace qm {

namespace {

constexpr qsizetype kPrefixSize = 4;

qsizetype paddedSize(qsizetype framedSize)
{
    // Rounds up to a multiple of 8: a 3-byte text framed to 7 bytes pads to 8, a 5-byte one framed
    // to 9 pads to 16.
    return (framedSize + kCipherBlockSize - 1) / kCipherBlockSize * kCipherBlockSize;
}

des_ctx keySchedule(const QByteArray& passPhraseBytes)
{
    // Folding comes first and reversal second, so each pass phrase byte reaches its key byte with
    // its bits reversed.
    CipherKey key = reverseKeyBits(foldPassPhrase(passPhraseBytes));
    // DES ignores the low bit of each key byte (a folded byte's top bit); odd parity
    // there changes no round key and satisfies any nettle that checks parity.
    des_fix_parity(key.size(), key.data(), key.data());
    des_ctx ctx;
    // 0 marks a weak key. The file format fixes the key, and nettle builds the schedule
    // for weak keys all the same, so the result is not an error here.
    (void)des_set_key(&ctx, key.data());
    return ctx;
}

bool wholeBlocks(const QByteArray& data) { return data.size() % kCipherBlockSize == 0; }

using DesFunction = void (*)(const des_ctx*, std::size_t, std::uint8_t*, const std::uint8_t*);

QByteArray applyDes(DesFunction des, const QByteArray& blocks, const QByteArray& passPhraseBytes)
{
    // The ECB calls take only whole blocks, so other sizes give an empty array, which callers read
    // as failure.
    if (!wholeBlocks(blocks))
        return {};
    const des_ctx ctx = keySchedule(passPhraseBytes);
    QByteArray out(blocks.size(), '\0');
    des(&ctx, std::size_t(blocks.size()), reinterpret_cast<std::uint8_t*>(out.data()),
        reinterpret_cast<const std::uint8_t*>(blocks.constData()));
    return out;
}

std::optional<QString> decodeGbkStrictly(const QByteArray& bytes)
{
    // Stateless so that a lead byte cut off at the end counts as an error too.
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    // An invalid decoder means the Qt build has no GBK codec; the program stops here instead of
    // failing every decode.
    if (!decoder.isValid())
        qFatal("the GBK codec is missing: Qt must be built with ICU");
    QString text = decoder.decode(bytes);
    // A byte sequence GBK does not define fails the whole decode instead of yielding replacement
    // characters.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace

CipherKey foldPassPhrase(const QByteArray& passPhraseBytes)
{
    CipherKey key{};
    for (qsizetype i = 0; i < passPhraseBytes.size(); ++i)
        key[i % kCipherBlockSize] ^= std::uint8_t(passPhraseBytes[i]);
    return key;
}

CipherKey reverseKeyBits(const CipherKey& key)
{
    CipherKey reversed{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        std::uint8_t in = key[i];
        std::uint8_t out = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Shifts the input's low bit in first, so bit 0 ends as bit 7: 0x06 becomes 0x60 and
            // 0x01 becomes 0x80.
            out = std::uint8_t(out << 1 | (in & 1));
            in >>= 1;
        }
        reversed[i] = out;
    }
    return reversed;
}

QByteArray framePlaintext(const QByteArray& text)
{
    const qsizetype framed = kPrefixSize + text.size();
    QByteArray out(paddedSize(framed), '\0');
    const auto length = std::uint32_t(text.size());
    for (int i = 0; i < kPrefixSize; ++i)
        out[i] = char(length >> (8 * i) & 0xFF);
    std::copy(text.cbegin(), text.cend(), out.begin() + kPrefixSize);
    return out;
}

std::optional<QByteArray> unframePlaintext(const QByteArray& blocks)
{
    if (blocks.size() < kPrefixSize || !wholeBlocks(blocks))
        return std::nullopt;
    std::uint32_t length = 0;
    for (int i = 0; i < kPrefixSize; ++i)
        length |= std::uint32_t(std::uint8_t(blocks[i])) << (8 * i);
    const qsizetype available = blocks.size() - kPrefixSize;
    // Requiring the exact padded size rejects padding of a whole block or more: 16 bytes whose
    // prefix says 3 fail, because 3 bytes frame to only 8.
    if (qsizetype(length) > available || paddedSize(kPrefixSize + qsizetype(length)) != blocks.size())
        return std::nullopt;
    for (qsizetype i = kPrefixSize + length; i < blocks.size(); ++i) {
        if (blocks[i] != '\0')
            return std::nullopt;
    }
    return blocks.mid(kPrefixSize, length);
}

QByteArray encryptBlocks(const QByteArray& blocks, const QByteArray& passPhraseBytes)
{
    return applyDes(des_encrypt, blocks, passPhraseBytes);
}

QByteArray decryptBlocks(const QByteArray& blocks, const QByteArray& passPhraseBytes)
{
    return applyDes(des_decrypt, blocks, passPhraseBytes);
}

QByteArray encipherText(const QString& text, const QString& passPhrase)
{
    const QByteArray bytes = toGbk(text);
    // Keeps the length inside the 32-bit prefix with room left for the prefix and the largest
    // padding.
    if (bytes.size() > qsizetype(UINT32_MAX) - kPrefixSize - kCipherBlockSize)
        return {};
    return encryptBlocks(framePlaintext(bytes), toGbk(passPhrase));
}

std::optional<QString> decipherText(const QByteArray& data, const QString& passPhrase)
{
    if (data.isEmpty() || !wholeBlocks(data))
        return std::nullopt;
    const std::optional<QByteArray> bytes = unframePlaintext(decryptBlocks(data, toGbk(passPhrase)));
    if (!bytes)
        return std::nullopt;
    return decodeGbkStrictly(*bytes);
}

}  // namespace qm

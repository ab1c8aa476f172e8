// The enciphered form of experiment and hand-drawing files: a 4-byte little-endian
// length, the GBK text, zero padding to whole 8-byte blocks, all under DES-ECB.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qm {

inline constexpr int kCipherBlockSize = 8;

using CipherKey = std::array<std::uint8_t, kCipherBlockSize>;

// Byte i of the pass phrase XORed into key byte i mod 8.
CipherKey foldPassPhrase(const QByteArray& passPhraseBytes);

// The key as the DES key schedule takes it: every byte's bits in reversed order.
CipherKey reverseKeyBits(const CipherKey& key);

// The length-prefixed, zero-padded text; and back, or nothing when the blocks are not
// exactly that (prefix beyond the data, padding not zero or a whole block or more).
QByteArray framePlaintext(const QByteArray& text);
std::optional<QByteArray> unframePlaintext(const QByteArray& blocks);

// DES-ECB with the key folded from the pass phrase bytes; empty when the size is not a
// whole number of blocks.
QByteArray encryptBlocks(const QByteArray& blocks, const QByteArray& passPhraseBytes);
QByteArray decryptBlocks(const QByteArray& blocks, const QByteArray& passPhraseBytes);

// The whole file from a text and back. The pass phrase and the text go to GBK.
// encipherText gives an empty array only for a text too long for the length prefix.
QByteArray encipherText(const QString& text, const QString& passPhrase);
// Nothing unless the data is whole blocks, the frame is exact and the text is valid GBK.
std::optional<QString> decipherText(const QByteArray& data, const QString& passPhrase);

}  // namespace qm

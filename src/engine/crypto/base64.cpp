/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit symbols, or the reverse. Decoding looks symbols up in a table derived from the
 * same alphabet string that encoding indexes, so the two directions cannot drift apart.
 */
#include "engine/crypto/base64.h"

#include <array>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  table.fill(kNotInAlphabet);
  // The cast keeps the index within 0 to 255 even where char is signed.
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

std::uint32_t DecodeSymbol(char symbol) {
  std::int8_t value = kDecodeTable[static_cast<unsigned char>(symbol)];
  if (value == kNotInAlphabet) throw CryptoError("Base64 text holds a character outside its alphabet");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string EncodeBase64(ByteView bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The bytes of "Man", 77, 97 and 110, make 0x4D616E, which splits into 19, 22, 5 and 46:
    // "TWFu".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    text.push_back(kAlphabet[group >> 18 & 63]);
    text.push_back(kAlphabet[group >> 12 & 63]);
    text.push_back(kAlphabet[group >> 6 & 63]);
    text.push_back(kAlphabet[group & 63]);
  }
  std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  // Missing bytes count as zero bits: a lone 77 makes 0x4D0000, so the symbols are 19 and 16 and
  // the text is "TQ==".
  std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
  text.push_back(kAlphabet[group >> 18 & 63]);
  text.push_back(kAlphabet[group >> 12 & 63]);
  text.push_back(rest == 2 ? kAlphabet[group >> 6 & 63] : '=');
  text.push_back('=');
  return text;
}

Bytes DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of four");
  std::size_t padding = 0;
  // Text that is not empty has at least four characters by now, so the index size - 2 is valid.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    std::size_t symbols = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    // Only the padding counted at the end is skipped. An "=" elsewhere reaches DecodeSymbol and
    // throws, as in "T===", where the second character is still read as a symbol.
    for (std::size_t k = 0; k < 4; ++k) group = group << 6 | (k < symbols ? DecodeSymbol(text[i + k]) : 0);
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    // Two symbols carry one byte, three carry two and four carry three, so "TQ==" yields just 77.
    if (symbols > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (symbols > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace engine

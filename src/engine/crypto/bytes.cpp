/*
 * Copies data between text, bytes and hexadecimal digits. Text passes through byte for byte with
 * no encoding check, and only FromHex can reject its input.
 */
#include "engine/crypto/bytes.h"

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

int HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  // No digit has a negative value, so -1 marks any other character.
  return -1;
}

}  // namespace

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string TextOf(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string ToHex(ByteView bytes, HexCase letters) {
  const char* digits = letters == HexCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    // The high half goes first, as FromHex expects: 79 is written as "4f".
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 0x0f]);
  }
  return text;
}

Bytes FromHex(std::string_view digits) {
  if (digits.size() % 2 != 0) throw CryptoError("hexadecimal text has an odd number of digits");
  Bytes bytes;
  bytes.reserve(digits.size() / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    int high = HexDigitValue(digits[i]);
    int low = HexDigitValue(digits[i + 1]);
    // Both halves are checked before they are joined, so the -1 marker never enters a byte.
    if (high < 0 || low < 0) throw CryptoError("hexadecimal text holds a character that is not a digit");
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

}  // namespace engine

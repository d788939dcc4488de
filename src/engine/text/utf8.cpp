/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and offset lookup all step
 * through ReadCodePoint, so they agree on where each code point starts even in malformed text.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Gives 0 for bytes that cannot lead: continuation bytes, 0xC0 and 0xC1, which could only start
// overlong forms, and leads above 0xF4, which would exceed 0x10FFFF.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one code point at offset, advancing it past what was read.
char32_t ReadCodePoint(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  const int length = SequenceLength(lead);
  if (length == 0) {
    ++offset;
    return kReplacement;
  }
  if (length == 1) {
    ++offset;
    return lead;
  }
  // The mask keeps the lead's payload bits: E2 82 AC starts as 0x2, grows to 0x82 and ends as
  // 0x20AC.
  char32_t value = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    if (offset + i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[offset + i]))) {
      // Only the bytes accepted so far are skipped, so the one that broke the sequence is read
      // again as a lead: E2 41 yields U+FFFD, then 'A'.
      offset += i;
      return kReplacement;
    }
    value = (value << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  }
  offset += length;
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return kReplacement;
  return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  // Each code point consumes at least one byte, so the byte count is an upper bound.
  result.reserve(text.size());
  size_t offset = 0;
  while (offset < text.size()) result.push_back(ReadCodePoint(text, offset));
  return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string result;
  result.reserve(codePoints.size());
  for (char32_t cp : codePoints) {
    // Surrogates and values past the Unicode range have no UTF-8 form, so they are written as
    // U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      result.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return result;
}

int CountCodePoints(std::string_view text) {
  int count = 0;
  size_t offset = 0;
  while (offset < text.size()) {
    ReadCodePoint(text, offset);
    ++count;
  }
  return count;
}

size_t ByteOffsetOfCodePoint(std::string_view text, int index) {
  size_t offset = 0;
  // A zero or negative index gives offset 0.
  for (int i = 0; i < index && offset < text.size(); ++i) ReadCodePoint(text, offset);
  return offset;
}

}  // namespace engine

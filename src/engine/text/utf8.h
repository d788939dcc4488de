#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8, one code point at a time; a malformed sequence becomes U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
int CountCodePoints(std::string_view text);
// The byte offset of a code point index, clamped to the text's end: lets a text field edit its UTF-8 string.
size_t ByteOffsetOfCodePoint(std::string_view text, int index);

}  // namespace engine

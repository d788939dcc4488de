#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every cipher, hash and coder of the engine takes and gives its binary data in these two forms.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text as they are (UTF-8 text stays UTF-8), and back.
Bytes BytesOf(std::string_view text);
std::string TextOf(ByteView bytes);

enum class HexCase { Lower, Upper };

// Two hexadecimal digits a byte, in order.
std::string ToHex(ByteView bytes, HexCase letters = HexCase::Lower);
// Reads digits of either case; an odd count or another character throws CryptoError.
Bytes FromHex(std::string_view digits);

}  // namespace engine

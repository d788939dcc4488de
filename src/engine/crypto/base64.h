#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine {

// Base64 with the standard alphabet and "=" padding, on one line.
std::string EncodeBase64(ByteView bytes);

// Strict: the length must be a multiple of four, padding may only end the text, and white space or any other
// character outside the alphabet throws CryptoError.
Bytes DecodeBase64(std::string_view text);

}  // namespace engine

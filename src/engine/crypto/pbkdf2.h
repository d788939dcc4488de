#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine {

// A key of `length` bytes derived from a password and a salt by PBKDF2 with HMAC-SHA1.
// Throws CryptoError when `iterations` or `length` is not positive.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace engine

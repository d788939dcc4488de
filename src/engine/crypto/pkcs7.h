#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine {

// Pads to a whole number of blocks with n bytes of value n (1 to blockSize; a full block when already whole).
Bytes PadPkcs7(ByteView data, std::size_t blockSize);

// Throws CryptoError when the length is not a positive multiple of blockSize or the padding does not check, which
// after deciphering is the sign of a wrong key or damaged data.
Bytes UnpadPkcs7(ByteView data, std::size_t blockSize);

}  // namespace engine

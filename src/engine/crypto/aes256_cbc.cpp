/*
 * Enciphers and deciphers whole messages through OpenSSL's EVP interface. The constructor prepares
 * one context for each direction with the key, and RunMessage then sets only the vector before it
 * feeds a message through. Since a message changes its context, calls on one object must follow
 * one another. Failures reach the caller as CryptoError.
 */
#include "engine/crypto/aes256_cbc.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPointer = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

ContextPointer MakeContext(ByteView key, bool encrypt) {
  ContextPointer context(EVP_CIPHER_CTX_new());
  // The vector stays null here because each message brings its own. If set-up fails, the smart
  // pointer frees the context as the exception leaves.
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
    throw CryptoError("AES-256-CBC could not be set up");
  }
  return context;
}

void CheckIv(ByteView iv) {
  if (iv.size() != Aes256Cbc::kBlockSize) throw CryptoError("AES-256-CBC needs a 16-byte vector");
}

// Runs one whole message through a context whose key is already set; the vector restarts the chain.
bool RunMessage(EVP_CIPHER_CTX* context, ByteView iv, ByteView input, Bytes& output) {
  // EVP counts lengths in int, so the input plus one extra block must fit in one.
  if (input.size() > INT_MAX - Aes256Cbc::kBlockSize) return false;
  // Null cipher and key keep those already set, and -1 keeps the direction.
  if (EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, iv.data(), -1) != 1) return false;
  // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. The buffer is cut to the true
  // length at the end.
  output.resize(input.size() + Aes256Cbc::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return false;
  }
  int finalWritten = 0;
  // Enciphering writes the padded last block here; deciphering checks the padding and removes it,
  // so bad padding shows up only at this step.
  if (EVP_CipherFinal_ex(context, output.data() + written, &finalWritten) != 1) return false;
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return true;
}

}  // namespace

struct Aes256Cbc::Contexts {
  ContextPointer encrypt;
  ContextPointer decrypt;
};

Aes256Cbc::Aes256Cbc(ByteView key) {
  if (key.size() != kKeySize) throw CryptoError("AES-256-CBC needs a 32-byte key");
  contexts_ = std::make_unique<Contexts>(Contexts{MakeContext(key, true), MakeContext(key, false)});
}

// Defaulted here rather than in the header because unique_ptr needs the complete Contexts type to
// delete it.
Aes256Cbc::~Aes256Cbc() = default;
Aes256Cbc::Aes256Cbc(Aes256Cbc&&) noexcept = default;
Aes256Cbc& Aes256Cbc::operator=(Aes256Cbc&&) noexcept = default;

Bytes Aes256Cbc::Encrypt(ByteView iv, ByteView plaintext) {
  CheckIv(iv);
  Bytes ciphertext;
  if (!RunMessage(contexts_->encrypt.get(), iv, plaintext, ciphertext))
    throw CryptoError("AES-256-CBC encryption failed");
  return ciphertext;
}

Bytes Aes256Cbc::Decrypt(ByteView iv, ByteView ciphertext) {
  CheckIv(iv);
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
    throw CryptoError("AES-256-CBC ciphertext length is not a positive multiple of 16 bytes");
  }
  Bytes plaintext;
  if (!RunMessage(contexts_->decrypt.get(), iv, ciphertext, plaintext)) {
    throw CryptoError("AES-256-CBC decryption failed: bad padding, so a wrong key or damaged data");
  }
  return plaintext;
}

}  // namespace engine

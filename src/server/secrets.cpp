/*
 * Makes random texts and hashes with libsodium; each public function first makes sure that the
 * library is ready.
 */
#include "server/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace server {
namespace {

void EnsureSodium() {
  // Runs once, and a failure is remembered, so later calls throw too. sodium_init gives 1 when it
  // was already done, hence the test for >= 0.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the random source is not available");
}

std::string Hex(const unsigned char* data, std::size_t size) {
  // sodium_bin2hex also writes a closing zero byte: 16 bytes need 33 characters, and pop_back
  // leaves 32.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), data, size);
  text.pop_back();
  return text;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  EnsureSodium();
  std::vector<unsigned char> data(bytes);
  randombytes_buf(data.data(), data.size());
  return Hex(data.data(), data.size());
}

std::string RandomAlphanumeric(std::size_t length) {
  EnsureSodium();
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text(length, '\0');
  // randombytes_uniform gives each character the same chance, which a plain remainder would not.
  for (char& c : text) c = kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))];
  return text;
}

std::string HashSecret(std::string_view secret) {
  EnsureSodium();
  unsigned char hash[crypto_generichash_BYTES];
  // No key is used, so equal secrets give equal hashes and can be looked up by them.
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  return Hex(hash, sizeof hash);
}

}  // namespace server

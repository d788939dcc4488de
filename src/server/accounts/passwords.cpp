#include "server/accounts/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace server {

std::string HashPassword(const std::string& password, bool light) {
  if (sodium_init() < 0) throw std::runtime_error("the password hashing is not available");
  char hash[crypto_pwhash_STRBYTES];
  unsigned long long operations = light ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  std::size_t memory = light ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), operations, memory, crypto_pwhash_ALG_ARGON2ID13) !=
      0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
  if (hash.empty()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Objects kept as password-encrypted JSON files, one a key, directly in a folder. A file holds the Base64 text of
// a fresh 32-byte salt, a fresh 32-byte vector and the ciphertext: the Base64 text of the object's JSON,
// enciphered by Rijndael with a 256-bit block and key (CBC, PKCS#7) under a key that PBKDF2 with HMAC-SHA1 and
// 1,000 rounds derives from the password and the salt. Files are replaced safely, so a crash leaves the old or
// the new one.
class SaveFileStore {
 public:
  static constexpr int kKeyRounds = 1000;

  // The default settings: the data folder, and no password (the files keep the store's form, but hide nothing).
  SaveFileStore();
  SaveFileStore(std::filesystem::path folder, std::string password);

  // A key names a file in the folder and nothing else: it holds no path separator and is not "." or "..";
  // others throw std::invalid_argument.
  void Write(std::string_view key, const Value& object) const;
  // Throws SaveFileError when the file is missing or cannot be read back (another password, damage).
  Value Read(std::string_view key) const;
  bool Exists(std::string_view key) const;
  void Delete(std::string_view key) const;

  static std::string Encrypt(std::string_view text, std::string_view password);
  static std::string Decrypt(std::string_view fileText, std::string_view password);

 private:
  std::filesystem::path PathOf(std::string_view key) const;

  std::filesystem::path folder_;
  std::string password_;
};

}  // namespace engine

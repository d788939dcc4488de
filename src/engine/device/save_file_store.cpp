/*
 * Turns a JSON object into an encrypted text file and back. Write checks the key, serialises,
 * encrypts and replaces the file; Read runs the same steps backwards and turns decoding,
 * decryption and JSON errors into SaveFileError. Encrypt and Decrypt work on text alone and share
 * one layout, salt, then vector, then ciphertext, so the sizes and their order must change in both
 * together.
 */
#include "engine/device/save_file_store.h"

#include <fstream>
#include <sstream>

#include "engine/core/safe_file.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/rijndael.h"
#include "engine/crypto/secure_random.h"
#include "engine/device/data_directory.h"

namespace engine {
namespace {

constexpr std::size_t kSaltSize = 32;
// Equals the cipher's 256-bit block, not the 16 bytes of AES.
constexpr std::size_t kVectorSize = 32;
constexpr std::size_t kKeySize = 32;

Bytes DeriveKey(std::string_view password, ByteView salt) {
  return Pbkdf2HmacSha1(BytesOf(password), salt, SaveFileStore::kKeyRounds, kKeySize);
}

// A text editor or another writer may have put a byte-order mark or a line end around the Base64 text.
std::string_view TrimFileText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  constexpr std::string_view kSpace = " \t\r\n";
  std::size_t first = text.find_first_not_of(kSpace);
  // Text of nothing but space has no last character to measure to, so it ends here as empty.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

SaveFileStore::SaveFileStore() : SaveFileStore(DataDirectory(), std::string()) {}

SaveFileStore::SaveFileStore(std::filesystem::path folder, std::string password)
    : folder_(std::move(folder)), password_(std::move(password)) {}

std::filesystem::path SaveFileStore::PathOf(std::string_view key) const {
  // The length 3 is needed: a view made from the bare literal would end before the NUL, and keys
  // holding one would pass.
  if (key.empty() || key == "." || key == ".." || key.find_first_of(std::string_view("/\\\0", 3)) != key.npos) {
    throw std::invalid_argument("\"" + std::string(key) + "\" cannot name a save file");
  }
  return folder_ / std::string(key);
}

std::string SaveFileStore::Encrypt(std::string_view text, std::string_view password) {
  // Salt and vector are drawn anew on each call, so encrypting the same text twice gives different
  // files.
  Bytes salt = SecureRandomBytes(kSaltSize);
  Bytes vector = SecureRandomBytes(kVectorSize);
  // The text becomes Base64 before encryption as well as after it; Decrypt removes the outer layer
  // first and the inner one last.
  Bytes cipher = Rijndael(DeriveKey(password, salt)).EncryptCbc(vector, BytesOf(EncodeBase64(BytesOf(text))));
  Bytes file = salt;
  file.insert(file.end(), vector.begin(), vector.end());
  file.insert(file.end(), cipher.begin(), cipher.end());
  return EncodeBase64(file);
}

std::string SaveFileStore::Decrypt(std::string_view fileText, std::string_view password) {
  try {
    Bytes file = DecodeBase64(TrimFileText(fileText));
    // Up to 64 bytes there is at most a salt and a vector, with no ciphertext. Passing this check
    // also keeps the subspans below inside the file.
    if (file.size() <= kSaltSize + kVectorSize) throw SaveFileError("the save file is too short");
    ByteView all(file);
    Bytes key = DeriveKey(password, all.subspan(0, kSaltSize));
    Bytes plain = Rijndael(key).DecryptCbc(all.subspan(kSaltSize, kVectorSize), all.subspan(kSaltSize + kVectorSize));
    return TextOf(DecodeBase64(TextOf(plain)));
  } catch (const CryptoError& error) {
    throw SaveFileError(std::string("the save file cannot be read: ") + error.what());
  }
}

void SaveFileStore::Write(std::string_view key, const Value& object) const {
  // Resolved first, so a refused key throws before any folder is created.
  std::filesystem::path path = PathOf(key);
  std::filesystem::create_directories(folder_);
  ReplaceFileSafely(path, Encrypt(ToJson(object), password_));
}

Value SaveFileStore::Read(std::string_view key) const {
  std::ifstream file(PathOf(key), std::ios::binary);
  if (!file) throw SaveFileError("no save file " + std::string(key));
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return ParseJson(Decrypt(text.str(), password_));
  } catch (const JsonError& error) {
    throw SaveFileError(std::string("the save file holds no JSON: ") + error.what());
  }
}

bool SaveFileStore::Exists(std::string_view key) const {
  std::error_code error;
  // A failed lookup counts as absent, but a key that cannot name a file still throws.
  return std::filesystem::is_regular_file(PathOf(key), error);
}

void SaveFileStore::Delete(std::string_view key) const {
  std::error_code error;
  // A missing file or a failed removal passes without a report; a refused key still throws.
  std::filesystem::remove(PathOf(key), error);
}

}  // namespace engine

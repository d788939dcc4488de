/*
 * Enciphers messages with Rijndael and a 32-byte key, building its lookup tables at compile time
 * from arithmetic in GF(2^8). The constructor spreads the key into 15 round keys, and the block
 * methods read them forwards to encipher and backwards to decipher. The CBC methods add or strip
 * padding and link the blocks, calling the block methods once per block. State bytes lie column
 * after column, so a round key is simply the next block-sized run of the expanded key.
 */
#include "engine/crypto/rijndael.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/pkcs7.h"

namespace engine {
namespace {

using Table = std::array<std::uint8_t, 256>;

constexpr int kRounds = 14;
constexpr std::size_t kKeyWords = Rijndael::kKeySize / 4;
constexpr std::size_t kMaxBlock = 32;

// Multiplies by x in GF(2^8): a bit shifted out of the byte is folded back as 0x1b, so 0x80
// becomes 0x1b.
constexpr std::uint8_t Times2(std::uint8_t value) {
  return static_cast<std::uint8_t>(value << 1 ^ (value & 0x80 ? 0x1b : 0));
}

// Shift-and-add multiplication with XOR as the addition: for a factor of 3, 0x57 gives 0x57 ^ 0xae
// = 0xf9.
constexpr std::uint8_t Multiply(std::uint8_t value, std::uint8_t factor) {
  std::uint8_t product = 0;
  for (; factor != 0; factor >>= 1, value = Times2(value)) {
    if (factor & 1) product ^= value;
  }
  return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t value, int bits) {
  return static_cast<std::uint8_t>(value << bits | value >> (8 - bits));
}

// The substitution box: the multiplicative inverse in GF(2^8) followed by the affine map. Walking p through the
// powers of 3 while q walks through the powers of its inverse visits every non-zero byte with its inverse.
constexpr Table MakeSubstitution() {
  Table box{};
  std::uint8_t p = 1;
  std::uint8_t q = 1;
  do {
    p = static_cast<std::uint8_t>(p ^ Times2(p));
    // These three shifts and the conditional XOR divide q by 3, which keeps p * q = 1 as p is
    // multiplied by 3.
    q = static_cast<std::uint8_t>(q ^ q << 1);
    q = static_cast<std::uint8_t>(q ^ q << 2);
    q = static_cast<std::uint8_t>(q ^ q << 4);
    if (q & 0x80) q ^= 0x09;
    std::uint8_t affine = q ^ RotateLeft(q, 1) ^ RotateLeft(q, 2) ^ RotateLeft(q, 3) ^ RotateLeft(q, 4);
    box[p] = affine ^ 0x63;
  } while (p != 1);
  // Zero has no inverse and the loop never reaches it, so its entry is the affine constant alone.
  box[0] = 0x63;
  return box;
}

// Works only for a table that holds each byte value once; a repeated value would overwrite one
// entry and leave another at zero.
constexpr Table Invert(const Table& box) {
  Table inverse{};
  for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
  return inverse;
}

constexpr Table kSubstitution = MakeSubstitution();
constexpr Table kInverseSubstitution = Invert(kSubstitution);

// How far row 1, 2 and 3 move left; row 0 stays.
std::array<std::size_t, 4> RowShifts(std::size_t columns) {
  if (columns == 8) return {0, 1, 3, 4};
  return {0, 1, 2, 3};
}

void SubstituteBytes(std::span<std::uint8_t> state, const Table& box) {
  for (std::uint8_t& byte : state) byte = box[byte];
}

// The state is column after column, four bytes a column; `inverse` moves each row right instead of left.
void ShiftRows(std::span<std::uint8_t> state, std::size_t columns, bool inverse) {
  std::array<std::size_t, 4> shifts = RowShifts(columns);
  // Rows are read from a copy because a moved byte would otherwise overwrite one still to be read.
  std::array<std::uint8_t, kMaxBlock> copy{};
  std::copy(state.begin(), state.end(), copy.begin());
  for (std::size_t row = 1; row < 4; ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      // With 8 columns row 2 shifts by 3: column 6 takes from column 1, and the inverse sends it
      // back, column 1 taking from (1 + 8 - 3) % 8 = 6. Adding columns first keeps the unsigned
      // subtraction from wrapping.
      std::size_t from = inverse ? (column + columns - shifts[row]) % columns : (column + shifts[row]) % columns;
      state[row + 4 * column] = copy[row + 4 * from];
    }
  }
}

constexpr Table MakeProducts(std::uint8_t factor) {
  Table products{};
  for (std::size_t i = 0; i < products.size(); ++i) products[i] = Multiply(static_cast<std::uint8_t>(i), factor);
  return products;
}

// One table of products for each factor of the column mix and of its inverse.
using MixTables = std::array<Table, 4>;
// The factors stand in the order row 0 of a column meets them; each later row uses the same four,
// turned by one place.
constexpr MixTables kMix = {MakeProducts(2), MakeProducts(3), MakeProducts(1), MakeProducts(1)};
constexpr MixTables kInverseMix = {MakeProducts(14), MakeProducts(11), MakeProducts(13), MakeProducts(9)};

void MixColumns(std::span<std::uint8_t> state, const MixTables& products) {
  for (std::size_t base = 0; base < state.size(); base += 4) {
    // All four outputs need the old column, so it is copied before the first is written.
    std::array<std::uint8_t, 4> a = {state[base], state[base + 1], state[base + 2], state[base + 3]};
    for (std::size_t row = 0; row < 4; ++row) {
      state[base + row] = products[0][a[row]] ^ products[1][a[(row + 1) % 4]] ^ products[2][a[(row + 2) % 4]] ^
                          products[3][a[(row + 3) % 4]];
    }
  }
}

// XOR undoes itself, so enciphering and deciphering share this step.
void AddRoundKey(std::span<std::uint8_t> state, const std::uint8_t* roundKey) {
  for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= roundKey[i];
}

}  // namespace

Rijndael::Rijndael(ByteView key, std::size_t blockSize) : columns_(blockSize / 4) {
  if (key.size() != kKeySize) throw CryptoError("Rijndael needs a 32-byte key");
  if (blockSize != 32 && blockSize != 16) throw CryptoError("Rijndael block size must be 32 or 16 bytes");
  // Key expansion over four-byte words: every eighth word is rotated, substituted and given the round constant,
  // and the word halfway between is substituted, as for any key of eight words.
  std::size_t words = columns_ * (kRounds + 1);
  // The key itself is the first eight words. A 32-byte block needs 8 * 15 = 120 words and a
  // 16-byte block 4 * 15 = 60.
  roundKeys_.assign(key.begin(), key.end());
  roundKeys_.resize(words * 4);
  std::uint8_t roundConstant = 1;
  for (std::size_t i = kKeyWords; i < words; ++i) {
    std::array<std::uint8_t, 4> word;
    std::copy_n(&roundKeys_[(i - 1) * 4], 4, word.begin());
    if (i % kKeyWords == 0) {
      std::rotate(word.begin(), word.begin() + 1, word.end());
      for (std::uint8_t& byte : word) byte = kSubstitution[byte];
      word[0] ^= roundConstant;
      // Doubling in the field and not as an integer matters for the larger block, which uses 14
      // constants: after 0x80 comes 0x1b.
      roundConstant = Times2(roundConstant);
    } else if (i % kKeyWords == 4) {
      for (std::uint8_t& byte : word) byte = kSubstitution[byte];
    }
    for (std::size_t k = 0; k < 4; ++k) roundKeys_[i * 4 + k] = roundKeys_[(i - kKeyWords) * 4 + k] ^ word[k];
  }
}

void Rijndael::CheckBlock(std::size_t size, const char* what) const {
  if (size != BlockSize()) throw CryptoError(std::string("Rijndael ") + what + " must be one block long");
}

// One key is added before the first round and one after each round. The last round leaves out the
// column mix, and DecryptBlock must leave it out for the same round.
void Rijndael::EncryptBlock(std::span<std::uint8_t> block) const {
  CheckBlock(block.size(), "block");
  std::size_t size = BlockSize();
  AddRoundKey(block, roundKeys_.data());
  for (int round = 1; round <= kRounds; ++round) {
    SubstituteBytes(block, kSubstitution);
    ShiftRows(block, columns_, false);
    if (round != kRounds) MixColumns(block, kMix);
    AddRoundKey(block, &roundKeys_[round * size]);
  }
}

// Undoes EncryptBlock step by step in reverse order, so the round keys are taken from the last to
// the first.
void Rijndael::DecryptBlock(std::span<std::uint8_t> block) const {
  CheckBlock(block.size(), "block");
  std::size_t size = BlockSize();
  for (int round = kRounds; round >= 1; --round) {
    AddRoundKey(block, &roundKeys_[round * size]);
    if (round != kRounds) MixColumns(block, kInverseMix);
    ShiftRows(block, columns_, true);
    SubstituteBytes(block, kInverseSubstitution);
  }
  AddRoundKey(block, roundKeys_.data());
}

Bytes Rijndael::EncryptCbc(ByteView iv, ByteView plaintext) const {
  CheckBlock(iv.size(), "vector");
  std::size_t size = BlockSize();
  Bytes data = PadPkcs7(plaintext, size);
  const std::uint8_t* previous = iv.data();
  for (std::size_t offset = 0; offset < data.size(); offset += size) {
    std::span<std::uint8_t> block(&data[offset], size);
    for (std::size_t i = 0; i < size; ++i) block[i] ^= previous[i];
    EncryptBlock(block);
    // Points into data, where the block is now ciphertext, so the next block is chained to the
    // enciphered bytes without a copy.
    previous = block.data();
  }
  return data;
}

Bytes Rijndael::DecryptCbc(ByteView iv, ByteView ciphertext) const {
  CheckBlock(iv.size(), "vector");
  std::size_t size = BlockSize();
  if (ciphertext.empty() || ciphertext.size() % size != 0) {
    throw CryptoError("Rijndael ciphertext length is not a positive multiple of the block size");
  }
  Bytes data(ciphertext.begin(), ciphertext.end());
  for (std::size_t offset = 0; offset < data.size(); offset += size) {
    std::span<std::uint8_t> block(&data[offset], size);
    DecryptBlock(block);
    // The chain needs the ciphertext block before this one, which data no longer holds once
    // deciphered, so it is read from the untouched input.
    const std::uint8_t* previous = offset == 0 ? iv.data() : &ciphertext[offset - size];
    for (std::size_t i = 0; i < size; ++i) block[i] ^= previous[i];
  }
  return UnpadPkcs7(data, size);
}

}  // namespace engine

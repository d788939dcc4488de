/*
 * Checks the encrypted holders for int, long and double: values survive a round trip, equal values
 * give equal bytes, and saves carry the encrypted bytes unless written in clear. Decryption
 * happens on reading, so SetBytes accepts bad bytes and Value throws for them. The last test hands
 * a holder's bytes to the openssl command, which ties the format to a cipher outside this program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/reflection.h"
#include "engine/crypto/crypto_error.h"
#include "framework/foundation/build_keys.h"
#include "framework/foundation/protected/safe_double.h"
#include "framework/foundation/protected/safe_int.h"
#include "framework/foundation/protected/safe_long.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

class SafeValueTest : public testing_support::FrameworkTest {};

TEST_F(SafeValueTest, EveryValueReadsBackExactlyFromOneBlock) {
  for (std::int32_t value :
       {0, 1, -1, 123456, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    SafeInt holder(value);
    EXPECT_EQ(holder.Value(), value);
    // The cipher works in blocks of 16 bytes: 4 bytes of value and 12 of padding fill one, as do 8
    // and 8 for a long or a double.
    EXPECT_EQ(holder.Bytes().size(), 16u);
  }
  for (std::int64_t value : {std::int64_t{0}, std::int64_t{-5}, std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max()}) {
    SafeLong holder(value);
    EXPECT_EQ(holder.Value(), value);
    EXPECT_EQ(holder.Bytes().size(), 16u);
  }
  for (double value :
       {0.0, -0.0, 1.5, -1e300, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN()}) {
    SafeDouble holder(value);
    // Bit patterns are compared because == would fail for NaN, which is unequal to itself, and
    // would let -0.0 pass for 0.0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(holder.Value()), std::bit_cast<std::uint64_t>(value)) << value;
    EXPECT_EQ(holder.Bytes().size(), 16u);
  }
}

TEST_F(SafeValueTest, EqualValuesGiveEqualBytesAndNothingPlainIsKept) {
  SafeInt first(42);
  SafeInt second(7);
  second.SetValue(42);
  // The second holder reaches 42 by way of 7, so the bytes depend on the current value alone, not
  // on the holder or its history.
  EXPECT_EQ(first.Bytes(), second.Bytes());
  engine::Bytes before = first.Bytes();
  first.SetValue(first.Value());
  EXPECT_EQ(first.Bytes(), before);
  EXPECT_NE(SafeInt(43).Bytes(), before);
  // The plaintext's little-endian bytes do not appear in the ciphertext.
  const std::uint8_t plain[] = {42, 0, 0, 0};
  EXPECT_EQ(std::search(before.begin(), before.end(), std::begin(plain), std::end(plain)), before.end());
}

TEST_F(SafeValueTest, SavedBytesRebuildAHolderAndBadBytesFailTheRead) {
  // Reflect gives the two fields their names in the save, and FieldCodec writes and reads the
  // record through them.
  struct Record {
    static void Reflect(engine::TypeInfo<Record>& type) {
      type.Field("coins", &Record::coins).Field("total", &Record::total);
    }
    SafeDouble coins;
    SafeLong total;
  };
  engine::types::Register<Record>("SafeRecord");
  Record saved;
  saved.coins.SetValue(12.5);
  saved.total.SetValue(-9);
  engine::SaveContext save;
  engine::Value json = engine::FieldCodec<Record>::Write(saved, save);
  // In a normal save a holder is an object with its encrypted bytes as text, not a number.
  ASSERT_TRUE(json["coins"]["bytes"].IsString());
  // A save for a person to read shows the numbers themselves.
  engine::SaveContext inClear;
  inClear.SetInClear(true);
  engine::Value shown = engine::FieldCodec<Record>::Write(saved, inClear);
  EXPECT_EQ(engine::ToJson(shown), R"({"coins":12.5,"total":-9})");

  Record loaded;
  engine::LoadContext load("save");
  engine::FieldCodec<Record>::Read(json, loaded, load);
  EXPECT_EQ(loaded.coins.Value(), 12.5);
  EXPECT_EQ(loaded.total.Value(), -9);

  SafeLong plain;
  plain.SetBytes(engine::Bytes(8, 1));  // a plain 64-bit value, as an old save might hold
  // Eight bytes are not a whole cipher block, so nothing can be deciphered. The error comes from
  // Value, not from SetBytes.
  EXPECT_THROW(plain.Value(), engine::CryptoError);
  SafeInt damaged(5);
  engine::Bytes bytes = damaged.Bytes();
  // Changing one encrypted byte garbles the whole deciphered block, so the padding at its end no
  // longer checks out.
  bytes[15] ^= 0x55;
  damaged.SetBytes(bytes);
  EXPECT_THROW(damaged.Value(), engine::CryptoError);
  // A failed read keeps the stored bytes as they were and does not reset them to some default
  // value.
  EXPECT_EQ(damaged.Bytes(), bytes);
  // A failed read leaves no cipher state behind: the same holder reads good bytes afterwards.
  damaged.SetBytes(SafeInt(6).Bytes());
  EXPECT_EQ(damaged.Value(), 6);
  // An int's block read as a long: valid padding, but too short a value.
  SafeLong fromInt;
  fromInt.SetBytes(SafeInt(1).Bytes());
  EXPECT_THROW(fromInt.Value(), engine::CryptoError);
}

// The save format is standard AES-256-CBC: any tool with the build's key and vector reads the values.
TEST_F(SafeValueTest, BytesDecipherWithTheCommandLineCipher) {
  const BuildKeys& keys = Keys();
  // Eight different bytes make the byte order visible: the lowest one, 8, comes first in the
  // deciphered file.
  SafeLong holder(0x0102030405060708);
  std::filesystem::path cipherFile = contentDir_ / "value.bin";
  std::filesystem::path plainFile = contentDir_ / "value.plain";
  {
    std::ofstream out(cipherFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(holder.Bytes().data()),
              static_cast<std::streamsize>(holder.Bytes().size()));
  }
  // The key and vector are passed as hex. openssl removes the padding itself, so the plain file
  // holds just the 8 bytes of the value.
  std::string command = "openssl enc -d -aes-256-cbc -K " + engine::ToHex(keys.protectedValueKey) + " -iv " +
                        engine::ToHex(keys.protectedValueIv) + " -in " + cipherFile.string() + " -out " +
                        plainFile.string();
  // The test needs an openssl program that the shell can find; without one the command returns a
  // nonzero status and the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not decipher the holder's bytes";
  std::ifstream in(plainFile, std::ios::binary);
  std::vector<unsigned char> plain{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(plain, (std::vector<unsigned char>{8, 7, 6, 5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace orvix

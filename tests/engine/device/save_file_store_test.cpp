#include "engine/device/save_file_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/crypto/base64.h"

namespace {

using engine::SaveFileStore;
using engine::Value;

class SaveFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("tilebasket-saves-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(SaveFiles, AnObjectComesBackOnlyWithItsPassword) {
  SaveFileStore store(folder_, "0123456789");
  Value object = engine::ParseJson(R"({"$type": "orvix.UserData", "loginDay": 3, "stats": [1, 2.5]})");
  store.Write("VXNlckRhdGE=", object);
  EXPECT_TRUE(store.Exists("VXNlckRhdGE="));
  EXPECT_EQ(store.Read("VXNlckRhdGE="), object);

  // Salt and vector are fresh each write, so the same object never gives the same file.
  EXPECT_NE(SaveFileStore::Encrypt("same", "pw"), SaveFileStore::Encrypt("same", "pw"));
  EXPECT_THROW(SaveFileStore(folder_, "wrong-pass").Read("VXNlckRhdGE="), engine::SaveFileError);
  std::ofstream(folder_ / "damaged") << "not base64 at all!";
  EXPECT_THROW(store.Read("damaged"), engine::SaveFileError);
  EXPECT_THROW(store.Read("missing"), engine::SaveFileError);
  store.Delete("VXNlckRhdGE=");
  EXPECT_FALSE(store.Exists("VXNlckRhdGE="));
}

TEST_F(SaveFiles, TheFileIsSaltVectorAndCipherInBase64) {
  std::string file = SaveFileStore::Encrypt("{}", "0123456789");
  engine::Bytes bytes = engine::DecodeBase64(file);
  // 32 bytes of salt, 32 of vector, and one 32-byte block for the Base64 of "{}".
  EXPECT_EQ(bytes.size(), 96u);
  EXPECT_EQ(SaveFileStore::Decrypt(file, "0123456789"), "{}");
  // Another writer's byte-order mark or line end around the text is no damage.
  EXPECT_EQ(SaveFileStore::Decrypt("\xEF\xBB\xBF" + file + "\r\n", "0123456789"), "{}");
}

TEST_F(SaveFiles, KeysNameFilesInTheFolderOnly) {
  SaveFileStore store(folder_, "0123456789");
  for (const char* key : {"", ".", "..", "../escape", "a/b", "a\\b"}) {
    EXPECT_THROW(store.Write(key, Value(1)), std::invalid_argument) << key;
  }
}

}  // namespace

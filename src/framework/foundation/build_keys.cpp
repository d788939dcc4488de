/*
 * Loads the build's keys on the first call of Keys and returns the same kept object afterwards.
 * ReadKeys checks the whole file before handing anything over, so callers see either a complete
 * BuildKeys or an exception. Failures pass through Fail, which puts the file's name in front of
 * the reason.
 */
#include "framework/foundation/build_keys.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/content_files.h"
#include "engine/core/process_reset.h"
#include "engine/core/value.h"

namespace orvix {
namespace {

constexpr const char* kKeysFile = "settings/keys.json";

// Being noreturn matters: callers go on to dereference what they have just tested, with no else
// branch.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(std::string(kKeysFile) + ": " + why); }

std::string Member(const engine::Value& keys, const char* name) {
  const engine::Value* member = keys.Find(name);
  if (!member || !member->IsString()) Fail(std::string("no text \"") + name + "\"");
  return member->AsString();
}

engine::Bytes HexMember(const engine::Value& keys, const char* name, std::size_t size) {
  engine::Bytes bytes;
  try {
    bytes = engine::FromHex(Member(keys, name));
  } catch (const std::exception&) {
    Fail(std::string("\"") + name + "\" is not hexadecimal");
  }
  // The size counts decoded bytes, so 32 bytes take 64 hexadecimal digits in the file. The message
  // gives the member's name and never its content.
  if (bytes.size() != size) Fail(std::string("\"") + name + "\" must hold " + std::to_string(size) + " bytes");
  return bytes;
}

BuildKeys ReadKeys() {
  std::optional<std::string> text = engine::content::ReadText(kKeysFile);
  if (!text) Fail("missing");
  engine::Value keys;
  try {
    keys = engine::ParseJson(*text);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  if (!keys.IsObject()) Fail("not a JSON object");
  BuildKeys result;
  result.protectedValueKey = HexMember(keys, "protectedValueKey", 32);
  result.protectedValueIv = HexMember(keys, "protectedValueIv", 16);
  result.savePassword = Member(keys, "savePassword");
  result.leaderboardFormKey = Member(keys, "leaderboardFormKey");
  return result;
}

std::unique_ptr<BuildKeys>& Slot() {
  static engine::ProcessState<std::unique_ptr<BuildKeys>> keys;
  return keys.Get();
}

}  // namespace

const BuildKeys& Keys() {
  std::unique_ptr<BuildKeys>& keys = Slot();
  // If ReadKeys throws, the slot stays empty and the next call reads the file again.
  if (!keys) keys = std::make_unique<BuildKeys>(ReadKeys());
  return *keys;
}

}  // namespace orvix

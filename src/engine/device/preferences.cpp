/*
 * Holds one JSON object in memory and mirrors it to a file. The constructor loads it through Read,
 * the getters check the stored kind before converting, and the setters go through Put, which marks
 * the store as changed only when a value really differs. Save writes the whole object and clears
 * that mark. The process-wide store sits in a slot that Get fills on demand and ResetShared
 * empties.
 */
#include "engine/device/preferences.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/device/data_directory.h"

namespace engine {
namespace {

std::unique_ptr<Preferences>& SharedSlot() {
  static std::unique_ptr<Preferences> shared;
  return shared;
}

// The double that prints as the float's shortest text, so 0.1f is kept as 0.1 and reads back as 0.1f.
double ShortestDouble(float value) {
  // The shortest text of a float stays well under 32 characters, so the conversion cannot run out
  // of room.
  char buffer[32];
  auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The plain widening of 0.1f is about 0.100000001490116; parsing the text "0.1" replaces it with
  // the double 0.1.
  double wide = value;
  std::from_chars(buffer, printed.ptr, wide);
  return wide;
}

// A stored 3,000,000,000 reads as 2,147,483,647 instead of wrapping to a negative number.
int SaturateToInt(std::int64_t value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Read(); }

Preferences& Preferences::Get() {
  auto& shared = SharedSlot();
  if (!shared) shared = std::make_unique<Preferences>(DataDirectory() / "preferences.json");
  return *shared;
}

// A reference obtained from Get before this call dangles afterwards.
void Preferences::ResetShared() { SharedSlot().reset(); }

void Preferences::Read() {
  std::error_code error;
  // With an error code given, a failed check also counts as a missing file instead of throwing.
  if (!std::filesystem::exists(file_, error)) return;
  std::ifstream stream(file_, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream) {
    LogWarning("Cannot read the preferences {}; starting with none", file_.string());
    return;
  }
  try {
    Value read = ParseJson(text.str());
    if (!read.IsObject()) throw ValueError("expected an object");
    // Assigned only after the check, so a failed parse leaves the empty object the member starts
    // with.
    values_ = std::move(read);
  } catch (const std::exception& fault) {
    LogWarning("The preferences {} are corrupt ({}); starting with none", file_.string(), fault.what());
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Value* value = values_.Find(key);
  return value && value->IsInt() ? SaturateToInt(value->AsInt()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Value* value = values_.Find(key);
  return value && value->IsNumber() ? static_cast<float>(value->AsFloat()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = values_.Find(key);
  return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, Value(value)); }

void Preferences::SetFloat(std::string_view key, float value) { Put(key, Value(ShortestDouble(value))); }

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, Value(value)); }

void Preferences::Put(std::string_view key, Value value) {
  Value& slot = values_[key];
  if (slot == value) return;
  slot = std::move(value);
  dirty_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.Erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
  // An already empty store is not marked, so clearing it again causes no write.
  if (values_.Size() == 0) return;
  values_ = Value::MakeObject();
  dirty_ = true;
}

bool Preferences::Save() {
  if (!dirty_) return true;
  try {
    ReplaceFileSafely(file_, ToJson(values_, 2) + "\n");
  } catch (const std::exception& fault) {
    LogError("Cannot save the preferences: {}", fault.what());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine

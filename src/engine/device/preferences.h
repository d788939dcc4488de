#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

// Small values by key that outlive the process: whole numbers, floats and texts, kept in one JSON file in
// insertion order. Changes stay in memory until Save. Each key holds one kind: asking for another kind than the
// key holds gives the fallback, except that a float may be read from a whole number. Main thread only.
class Preferences {
 public:
  // Reads the file. A missing file is an empty store; an unreadable or corrupt one is logged as a warning and
  // treated as empty, and the next Save replaces it.
  explicit Preferences(std::filesystem::path file);

  // The process-wide store, preferences.json in the data directory, read on first use.
  static Preferences& Get();
  // Forgets the process-wide store without saving it; the next Get reads the file again.
  static void ResetShared();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values_.Contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file safely when something changed. A failure is logged and the changes stay to be saved again.
  bool Save();
  bool HasUnsavedChanges() const { return dirty_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Read();
  void Put(std::string_view key, Value value);

  std::filesystem::path file_;
  Value values_ = Value::MakeObject();
  bool dirty_ = false;
};

}  // namespace engine

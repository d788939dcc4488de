/*
 * Settles on one folder for saved data and keeps it behind a mutex, so several threads may ask for
 * it or change it. The choice is made on first use and then remembered.
 */
#include "engine/device/data_directory.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

struct DataDirectorySetting {
  std::mutex mutex;
  std::filesystem::path chosen;
};

DataDirectorySetting& Setting() {
  static DataDirectorySetting setting;
  return setting;
}

bool IsAbsolute(const char* path) { return path && std::string_view(path).starts_with('/'); }

}  // namespace

std::filesystem::path DefaultDataDirectory(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "tilebasket";
  if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / "tilebasket";
  return "tilebasket-data";
}

std::filesystem::path DataDirectory() {
  DataDirectorySetting& setting = Setting();
  std::lock_guard lock(setting.mutex);
  // An empty path means not chosen yet. Once filled in, later changes to the environment have no
  // effect until SetDataDirectory is given an empty folder, and the warning is not repeated on
  // each call.
  if (setting.chosen.empty()) {
    setting.chosen = DefaultDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (setting.chosen.is_relative()) {
      LogWarning("Neither XDG_DATA_HOME nor HOME is set: keeping data in {}", setting.chosen.string());
    }
  }
  // Returned by value, so the caller's copy is made while the lock is held.
  return setting.chosen;
}

void SetDataDirectory(std::filesystem::path folder) {
  std::lock_guard lock(Setting().mutex);
  Setting().chosen = std::move(folder);
}

}  // namespace engine

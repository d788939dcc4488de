/*
 * Reads and writes whole JSON files, turning failures into logged warnings or a null value so that
 * callers need no error handling of their own.
 */
#include "services/backend/http/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace services::http {

engine::Value ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives a null value without a warning, as on a first launch.
  if (!file) return {};
  std::stringstream text;
  text << file.rdbuf();
  try {
    return engine::ParseJson(text.str());
  } catch (const std::exception& error) {
    engine::LogWarning("Ignoring {}: {}", path.string(), error.what());
    return {};
  }
}

void WriteJsonFile(const std::filesystem::path& path, const engine::Value& value, engine::FileAccess access) {
  try {
    // Turning the value into text happens inside the try as well, so an error there is also only
    // logged. The caller is not told that the disk still holds the older content.
    engine::ReplaceFileSafely(path, engine::ToJson(value), access);
  } catch (const std::exception& error) {
    engine::LogWarning("Could not keep {}: {}", path.filename().string(), error.what());
  }
}

}  // namespace services::http

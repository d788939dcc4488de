/*
 * Reads a content file through the root search and parses it, turning both a missing file and a
 * JsonError into a LoadError that starts with the relative path.
 */
#include "engine/assets/content_json.h"

#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/load_context.h"

namespace engine::content {

Value ReadJson(std::string_view relativePath) {
  std::string file(relativePath);
  std::optional<std::string> text = ReadText(relativePath);
  if (!text) throw LoadError(file + ": no such content file");
  try {
    return ParseJson(*text);
  } catch (const JsonError& error) {
    throw LoadError(file + ": " + error.what());
  }
}

}  // namespace engine::content

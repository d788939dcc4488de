#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file so that a crash, a power cut or a full disk leaves either the old contents or the new ones, never
// a mix: the new contents go to a temporary file beside it, which is flushed to disk and renamed over the old one,
// and then the folder is flushed so that the rename itself is kept. Missing folders are made first.
// Throws std::system_error naming the file; on failure the old file is untouched.
// One writer a file at a time: the temporary file's name is fixed, so that a crash leaves no growing litter.
// An owner-only file (a secret) can be read and written by its user alone, from its first byte on.
enum class FileAccess { Shared, OwnerOnly };
void ReplaceFileSafely(const std::filesystem::path& path, std::string_view contents,
                       FileAccess access = FileAccess::Shared);

// "<name>.tmp" beside the file: where a replace writes first.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace engine

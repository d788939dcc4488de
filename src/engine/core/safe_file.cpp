/*
 * Replaces a file through a flushed temporary copy using POSIX calls. ReplaceFileSafely makes the
 * folder, has WriteFlushed fill the temporary file, renames it over the target and flushes the
 * folder, in that order. Each failing system call becomes a std::system_error through Fail, and
 * FileDescriptor closes what was open as the exception passes.
 */
#include "engine/core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor on every path out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor_; }
  bool Valid() const { return descriptor_ >= 0; }
  // Some file systems report a failed write only here.
  bool Close() {
    int descriptor = descriptor_;
    // Cleared before closing so that the destructor can't close the same number again, which might
    // by then belong to another file.
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

void WriteAll(int descriptor, std::string_view contents, const std::filesystem::path& path) {
  while (!contents.empty()) {
    ssize_t written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno, "cannot write", path);
    }
    // A write may take only part of the data: if 4 of 10 bytes go out, the loop continues with the
    // other 6.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

void WriteFlushed(const std::filesystem::path& path, std::string_view contents, FileAccess access) {
  mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!file.Valid()) Fail(errno, "cannot create", path);
  // A temporary file left by a crash keeps its old mode through open.
  if (access == FileAccess::OwnerOnly && ::fchmod(file.Get(), mode) != 0) Fail(errno, "cannot restrict", path);
  WriteAll(file.Get(), contents, path);
  // Must come before the rename, or a power cut could leave the new name pointing at data that
  // never reached the disk.
  if (::fsync(file.Get()) != 0) Fail(errno, "cannot flush", path);
  if (!file.Close()) Fail(errno, "cannot close", path);
}

void FlushFolder(const std::filesystem::path& folder) {
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.Valid()) Fail(errno, "cannot open the folder", folder);
  if (::fsync(directory.Get()) != 0) Fail(errno, "cannot flush the folder", folder);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appends to the whole name, so save.json gives save.json.tmp in the same folder, which keeps
  // the rename within one file system.
  temporary += ".tmp";
  return temporary;
}

void ReplaceFileSafely(const std::filesystem::path& path, std::string_view contents, FileAccess access) {
  std::filesystem::path folder = path.parent_path();
  // A bare file name has no parent path, and an empty path can't be created or opened as a folder.
  if (folder.empty()) folder = ".";
  std::filesystem::create_directories(folder);
  std::filesystem::path temporary = TemporaryPathFor(path);
  try {
    WriteFlushed(temporary, contents, access);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail(errno, "cannot replace", path);
  } catch (const std::system_error&) {
    // Only a plain file is ours to remove.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(temporary, ignored)) std::filesystem::remove(temporary, ignored);
    throw;
  }
  // Stays outside the try because the temporary file has already been renamed, leaving nothing to
  // clean up.
  FlushFolder(folder);
}

}  // namespace engine

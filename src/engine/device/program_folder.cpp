/*
 * Asks Linux's /proc/self/exe link for the running program's folder.
 */
#include "engine/device/program_folder.h"

namespace engine {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine

#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps what it writes: preferences, save files, caches. The app sets it from --data-dir; until
// then it is the "tilebasket" folder of the XDG data directory. The folder is made when something is first saved.
std::filesystem::path DataDirectory();
// An empty folder goes back to the default.
void SetDataDirectory(std::filesystem::path folder);

// The default from the two environment values (either may be null): XDG_DATA_HOME/tilebasket when that is an
// absolute path, as the XDG rules want, else HOME/.local/share/tilebasket, else a "tilebasket-data" folder in the
// working folder.
std::filesystem::path DefaultDataDirectory(const char* xdgDataHome, const char* home);

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace authoring {

// Takes a picture of each template alone in front of a camera straight above it, into FOLDER/NAME.png (NAME the
// template's object name), after a first "test.png" of the empty stage. Each shows for `seconds` of game time
// before its picture. Gives the process's exit code.
int TakePictures(const std::filesystem::path& content, const std::filesystem::path& folder,
                 const std::vector<std::string>& templates, float seconds, glm::ivec2 size);

}  // namespace authoring

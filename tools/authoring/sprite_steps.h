#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace authoring {

// The sprite names of an atlas description (art/atlases/NAME.json) in its order: the SVG ones, then the emoji.
std::vector<std::string> AtlasSprites(const std::filesystem::path& content, const std::string& atlas);

// The index `step` places on from `index` in a list of `count`, wrapping at both ends.
int StepIndex(int index, int step, int count);

}  // namespace authoring

#pragma once

namespace engine {

// Reads what every scene draws from (the built sprite atlases) and lets the canvas size and slice its sprites.
// A broken atlas index throws LoadError.
void LoadSharedContent();

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

class TextLayoutCache;

// Reads what every scene draws from: the built sprite atlases (so the canvas can size and slice its sprites) and
// the lettering's fonts (so the canvas measures text as it will be drawn). A broken atlas index throws LoadError.
void LoadSharedContent();

// The fonts and laid-out texts the canvas measures with and the painter draws with; opened once a process.
std::shared_ptr<TextLayoutCache> SharedTextLayouts();

}  // namespace engine

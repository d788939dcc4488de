#pragma once

namespace engine {

// Registers the animation module's components (and the ease names their files use).
void RegisterAnimationTypes();

}  // namespace engine

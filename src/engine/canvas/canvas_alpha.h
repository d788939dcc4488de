#pragma once

namespace engine {

// Lets tweens and animators fade canvas objects: a group's alpha where the object has a group, else its graphic's.
void InstallCanvasAlphaAccess();

}  // namespace engine

#pragma once

#include <functional>

#include "engine/render/frame.h"

namespace engine {

// The renderer's texture of a built atlas (by its index in sprites::Atlases()), none when it has none.
using AtlasTextureLookup = std::function<TextureId(int atlas)>;

// Adds the billboards of every visible particle system that draws in the world (not in a canvas).
void AppendParticleBillboards(Frame& frame, const AtlasTextureLookup& atlasTexture);
// Adds a world line for every visible line renderer that draws in the world.
void AppendWorldLines(Frame& frame, const AtlasTextureLookup& atlasTexture);

}  // namespace engine

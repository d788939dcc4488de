#pragma once

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/quad_geometry.h"

namespace engine {

// Turns the frame's billboards and lines to face the camera, farthest first.
void BuildWorldQuads(const Frame& frame, const Camera& camera, QuadGeometry& geometry);

}  // namespace engine

#pragma once

namespace engine {

class SceneObject;

// Whether an effect on this object draws in a canvas: a Canvas sits on the object or above it.
bool InCanvas(const SceneObject& object);

}  // namespace engine

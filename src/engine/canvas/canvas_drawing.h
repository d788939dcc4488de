#pragma once

namespace engine {

class SceneObject;
struct CanvasDrawContext;

// Adds the drawing of an object and everything below it, in hierarchy order: the object's graphics, then its
// masks open, its children, what draws over them, and the masks close.
void DrawCanvasTree(SceneObject& object, CanvasDrawContext& context);

}  // namespace engine

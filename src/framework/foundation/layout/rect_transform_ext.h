#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class SceneCamera;
}  // namespace engine

namespace orvix::RectTransormExt {

// Pin an element to one point of its parent: pivot and both anchors go to that point, then the element takes the
// size and sits at the anchored position.
void TopLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void TopCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void TopRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void MidLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void MidCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void MidRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void BottomLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void BottomCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
void BottomRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);

// Stretch presets; each also gives the element a local scale of 1.
// Over the whole parent; a size too small to matter counts as none.
void FitParent(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition);
// Across the parent's width at its middle, top or bottom, height units high.
void MidStretch(engine::RectTransform& element, float height, float posY);
void TopStretch(engine::RectTransform& element, float height, float posY);
void BottomStretch(engine::RectTransform& element, float height, float posY);
// Down the parent's right edge, width units wide.
void RightStretch(engine::RectTransform& element, float width, float posX);

// Where an element appears, as a point of another element's own space. Each camera is the one that shows its
// element: none for an element on a canvas, which is drawn over the screen.
glm::vec2 ConvertToPositionOfTarget(const engine::RectTransform& element, const engine::SceneCamera* camera,
                                    const engine::RectTransform& target, const engine::SceneCamera* targetCamera);

}  // namespace orvix::RectTransormExt

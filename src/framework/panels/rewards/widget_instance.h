#pragma once

namespace engine {
class SceneObject;
}

namespace orvix {

// A shown copy of a content's own widget (an item's, say): cloned under the parent, active, at the parent's
// origin and at scale 1, whatever the template's own placement.
engine::SceneObject& InstantiateWidget(const engine::SceneObject& templateObject, engine::SceneObject& parent);

}  // namespace orvix

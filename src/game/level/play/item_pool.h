#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/template_name.h"

namespace engine {
class SceneObject;
}

namespace game {

// The level's item objects, made once from a template and reused: a level takes them and frees them all.
class ItemPool : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ItemPool>& type);

  // The first inactive object, or a new one; active.
  engine::SceneObject& GetItemObject();
  engine::SceneObject& CreatItemObject();
  void DeactiveAllItem();

  engine::TemplateName itemTemplate;
  std::vector<engine::Handle<engine::SceneObject>> lsItem;
};

}  // namespace game

/*
 * Hands out scene objects by searching a list for one that is switched off, and instantiates
 * another under its own owner when none is free. An object's own active flag is the sole mark of
 * being taken, so switching it off returns it to the pool.
 */
#include "game/level/play/item_pool.h"

#include "engine/core/field_codec.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace game {

void ItemPool::Reflect(engine::TypeInfo<ItemPool>& type) {
  type.Base<engine::Component>().Field("itemTemplate", &ItemPool::itemTemplate);
}

engine::SceneObject& ItemPool::GetItemObject() {
  for (const engine::Handle<engine::SceneObject>& object : lsItem) {
    // A handle whose object is gone tests false and is passed over; its slot stays in the list.
    if (object && !object->ActiveSelf()) {
      object->SetActive(true);
      return *object;
    }
  }
  engine::SceneObject& made = CreatItemObject();
  // Switched on here so that the next search does not hand out the same object again.
  made.SetActive(true);
  return made;
}

engine::SceneObject& ItemPool::CreatItemObject() {
  engine::SceneObject& made = engine::scene::Instantiate(itemTemplate.name, &Owner());
  lsItem.emplace_back(made);
  return made;
}

void ItemPool::DeactiveAllItem() {
  for (const engine::Handle<engine::SceneObject>& object : lsItem) {
    if (object) object->SetActive(false);
  }
}

}  // namespace game

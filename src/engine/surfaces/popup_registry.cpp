/*
 * Holds content's popup names and passes its show calls to Popups by name. The lookup there goes
 * through the registries in order, so a call made here can open an earlier registry's popup of the
 * same name.
 */
#include "engine/surfaces/popup_registry.h"

#include "engine/surfaces/popups.h"

namespace engine {

void PopupEntry::Reflect(TypeInfo<PopupEntry>& type) {
  type.Field("name", &PopupEntry::name).Field("template", &PopupEntry::template_);
}

void PopupRegistry::Reflect(TypeInfo<PopupRegistry>& type) {
  type.Base<Component>()
      .Field("canvas", &PopupRegistry::canvas)
      .Field("popups", &PopupRegistry::popups)
      .Method("Show", &PopupRegistry::Show)
      .Method("ShowNow", &PopupRegistry::ShowNow);
}

void PopupRegistry::Show(std::string name) { Popups::Show(name, PopupShowMode::Queued); }

void PopupRegistry::ShowNow(std::string name) { Popups::Show(name, PopupShowMode::Immediate); }

// The first entry wins when a name is listed twice; null lets the caller try the next registry.
const PopupEntry* PopupRegistry::Find(std::string_view name) const {
  for (const PopupEntry& entry : popups) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

SceneObject& PopupRegistry::InstanceParent() const {
  SceneObject* target = canvas.Get();
  return target ? *target : Owner();
}

// Appends to the search order, so creation order decides which registry wins.
void PopupRegistry::OnCreate() { Popups::AddRegistry(*this); }

}  // namespace engine

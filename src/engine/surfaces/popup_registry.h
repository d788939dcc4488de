#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A popup name and the template its instances are made from (the name itself when empty).
struct PopupEntry {
  static void Reflect(TypeInfo<PopupEntry>& type);

  std::string name;
  std::string template_;

  const std::string& Template() const { return template_.empty() ? name : template_; }
};

// Content's list of popups, on or under the canvas they show on:
//   {"type": "PopupRegistry", "popups": [{"name": "PausePopup", "template": "popups/pause"}]}
// Instances go under `canvas`, this object when unset. Registries made earlier win a name they share.
class PopupRegistry : public Component {
 public:
  static void Reflect(TypeInfo<PopupRegistry>& type);

  Handle<SceneObject> canvas;
  std::vector<PopupEntry> popups;

  const PopupEntry* Find(std::string_view name) const;
  // Where new instances go.
  SceneObject& InstanceParent() const;
  // For buttons wired in content: open a popup by name, queued or over everything at once.
  void Show(std::string name);
  void ShowNow(std::string name);

  void OnCreate() override;
};

}  // namespace engine

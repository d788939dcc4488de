#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/ui/surfaces/base_drawer.h"

namespace game {

// A drawer with a title and a message that slides in and closes again by itself.
class NotificationDrawer : public orvix::BaseDrawer {
 public:
  static void Reflect(engine::TypeInfo<NotificationDrawer>& type);
  // The first instance made, or before any is made the scene's drawer named "Notification"; null when none lives.
  static NotificationDrawer* Ins();

  // Only notes the first instance: the drawer's phases do not reach the base's hooks here, so Show arms the
  // automatic close itself.
  void OnCreate() override;
  void OnOpen() override;

  void Show(const std::string& title, const std::string& message);

  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> messText;
};

}  // namespace game

#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/popup.h"
#include "framework/ui/popups/base_popup.h"

namespace orvix {

// A popup that points at a target: placed by the third of the screen the target lies in, hanging below it in the
// top third and standing above it elsewhere, with its offset turned inwards near the side edges. Never queued. The
// panel is anchored at its parent's pivot, so its anchored position is a point of the parent's own space.
class BaseTooltip : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BaseTooltip>& type);

  // A live tooltip for another target hides first. Throws NullReferenceError ("Tooltip <name> does not exist!")
  // for an unknown name. A request for the live tooltip's own target makes a second one.
  static BaseTooltip* Show(std::string_view name, engine::SceneObject* target);
  static BaseTooltip* ShowWithParams(std::string_view name, engine::SceneObject* target, const PopupParams& params);
  static BaseTooltip* Ins();

  // Keeps the target and its world position as it is now.
  void SetTarget(engine::SceneObject* target);
  void Hide();

  engine::SceneObject* Target() const { return target_.Get(); }
  glm::vec3 TargetPosition() const { return targetPosition_; }
  engine::Popup& PopupHandle();
  bool Hiding() const { return hiding_; }
  bool Showing() const { return showing_; }

  void OnCreate() final;

  virtual void SetParams(const PopupParams& params);
  // Places the popup's panel beside the target.
  virtual void OnShow();
  virtual void OnShowFinish();
  virtual void OnHideStart();
  virtual void OnHide();

  // Canvas units between the target's point and the panel.
  glm::vec2 offset{0, 0};
  std::function<void()> onHide = [] {};

 private:
  static BaseTooltip* Request(std::string_view name, engine::SceneObject* target, const PopupParams* params);
  void Place();

  engine::Handle<engine::Popup> popup_;
  engine::Handle<engine::SceneObject> target_;
  glm::vec3 targetPosition_{0};
  bool hiding_ = false;
  bool showing_ = false;
};

}  // namespace orvix

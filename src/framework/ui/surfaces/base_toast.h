#pragma once

#include <functional>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/popup.h"
#include "framework/ui/popups/base_popup.h"
#include "framework/ui/surfaces/ui_toast_content.h"

namespace orvix {

// A popup that stacks short items: one toast is live at a time, and a request while it is adds an item to it. Each
// item leaves when its animation ends, and the toast hides with its last item. Never queued.
class BaseToast : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BaseToast>& type);

  // Throws NullReferenceError ("Toast <name> does not exist!") when no toast is live and the name is unknown.
  static BaseToast* Show(std::string_view name);
  // With a live toast the parameters are dropped and only an item is added.
  static BaseToast* ShowWithParams(std::string_view name, const PopupParams& params);
  // The toast on screen, from its show-start until its hide-finish; null otherwise.
  static BaseToast* Ins();

  void HandleClick();
  void HandleCompleteAnimation(engine::SceneObject& content);

  engine::Popup& PopupHandle();
  bool Hiding() const { return hiding_; }
  bool Showing() const { return showing_; }

  void OnCreate() final;

  virtual void SetParams(const PopupParams& params);
  virtual void OnShow();
  virtual void OnShowFinish();
  virtual void OnHideStart();
  virtual void OnHide();

  // The item to copy; a child of the toast, hidden when the toast is made.
  engine::Handle<UIToastContent> toastContent;
  int maxContent = 10;
  std::function<void()> onHide = [] {};

 private:
  static BaseToast& Create(std::string_view name);
  static BaseToast* Request(std::string_view name, const PopupParams* params);

  engine::Handle<engine::Popup> popup_;
  int count_ = 0;
  bool hiding_ = false;
  bool showing_ = false;
};

}  // namespace orvix

#pragma once

#include <functional>

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "framework/ui/popups/base_popup.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace game {

// The curtain over the switch into a level or back home: a bar fills over the loading time, then it hides and the
// pending rewards armed for the home screen are collected.
class LoadingPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "Loading";

  static void Reflect(engine::TypeInfo<LoadingPopup>& type);

  // With no loading time nothing opens: callBack and the armed collection run at once, and null is returned.
  static LoadingPopup* Show(std::function<void()> callBack);
  static void Dismiss();
  // The loading popup open now, or null.
  static LoadingPopup* Ins();

  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  engine::Handle<orvix::UIProgressBar> uIProgressBar;

 private:
  static void RunArmedCollection();
  engine::Routine CloseAfter(float seconds);
};

}  // namespace game

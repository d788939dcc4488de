#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace orvix {

// A tutorial's dialog: a title and a text shown as written. With an animator it closes through its close
// animation, which reports its end by CloseAnimationDone.
class UITutorialDialog : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITutorialDialog>& type);

  void Show(std::string header, std::string content);
  // Hides after that many real seconds, unless the dialog is shown again or hidden first.
  void HideAfter(float seconds);
  void Hide();
  void CloseAnimationDone();

  void Start() override;

  engine::Handle<engine::Text> header;
  engine::Handle<engine::Text> content;
  engine::Handle<engine::Animator> animator;
  std::string closeTrigger = "Close";
  // The trigger the animator is given; the engine's animators name their triggers.
  std::string closeKey;
  engine::Event<> OnHide;

 private:
  void Close();

  engine::Tween hideCall_;
};

}  // namespace orvix

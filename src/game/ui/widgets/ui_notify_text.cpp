/*
 * Shows short notices through one shared instance. OnCreate puts the first live UINotifyText into
 * a process-wide handle, and the static ShowNotify passes its text to that instance. Show then
 * runs two tweens on the text's object: one grows it, the other lifts it, and the end of the lift
 * hides it and lets the next notice in.
 */
#include "game/ui/widgets/ui_notify_text.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/foundation/layout/color_ext.h"

namespace game {
namespace {

// The growth is quicker than the rise, so the notice is whole before it floats off.
constexpr float kGrowShare = 1.6f;

// Handing out a reference lets OnCreate store into the same handle that Ins reads.
engine::Handle<UINotifyText>& First() {
  static engine::ProcessState<engine::Handle<UINotifyText>> first;
  return first.Get();
}

}  // namespace

void UINotifyText::Reflect(engine::TypeInfo<UINotifyText>& type) {
  type.Base<engine::Component>()
      .Field("notifyText", &UINotifyText::notifyText)
      .Field("textRect", &UINotifyText::textRect)
      .Field("moveDuration", &UINotifyText::moveDuration)
      .Field("movePosY", &UINotifyText::movePosY);
}

UINotifyText* UINotifyText::Ins() { return First().Get(); }

void UINotifyText::OnCreate() {
  // A later instance takes the place only once the handle has gone empty.
  if (!First()) First() = engine::Handle<UINotifyText>(this);
  if (textRect) textRect->Owner().SetActive(false);
}

void UINotifyText::ShowNotify(std::string notifyString, float textSize, std::string htmlColor) {
  if (UINotifyText* notify = Ins()) notify->Show(notifyString, textSize, htmlColor);
}

void UINotifyText::Show(const std::string& notifyString, float textSize, const std::string& htmlColor) {
  // Without textRect this returns before isShowing is set, as only the end of the rise clears that
  // flag.
  if (isShowing || !textRect) return;
  if (notifyText) {
    notifyText->SetText(notifyString);
    notifyText->color = orvix::ColorExt::Parse(htmlColor);
    notifyText->SetFontSize(textSize);
  }
  engine::SceneObject& rect = textRect->Owner();
  textRect->SetAnchoredPosition({0, 0});
  // Scale 0 is set before the object turns active, so that the last notice's full size does not
  // flash up.
  rect.SetLocalScale({0, 0, 0});
  rect.SetActive(true);
  isShowing = true;
  engine::Handle<engine::SceneObject> object(&rect);
  // With moveDuration 1 the growth takes 1 / 1.6 = 0.625, and the rise goes on for the remaining
  // 0.375.
  engine::tween::Scale(object, 1.f, moveDuration / kGrowShare);
  // The callback holds handles instead of raw pointers, because the widget or its object may be
  // gone when the rise ends.
  engine::Handle<UINotifyText> self(this);
  engine::tween::LocalMoveY(object, movePosY, moveDuration).OnComplete([self, object] {
    if (object) object->SetActive(false);
    if (self) self->isShowing = false;
  });
}

}  // namespace game

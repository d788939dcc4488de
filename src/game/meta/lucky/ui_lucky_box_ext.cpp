/*
 * Draws one lucky box as closed or open and plays the burst between the two. SetData picks the
 * look from the box's own state; a tap is passed on through onBoxExtClicked, and the owner of that
 * callback decides whether the box opens. ClickEffect then plays and calls back when the open look
 * may appear. An open box glows just when its id is in the saved list of granted boxes.
 */
#include "game/meta/lucky/ui_lucky_box_ext.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

using engine::Handle;
using engine::SceneObject;

constexpr float kGrowFrom = 0.85f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFrameFromY = 0.8f;
constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kCloseUpSeconds = 0.3f;
constexpr float kCloseBackSeconds = 0.25f;
constexpr float kBurstScale = 1.2f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kShrinkScale = 0.5f;
constexpr float kShrinkSeconds = 0.18f;

// From one scale to another over the seconds, then back to 1 over the back seconds, when these are given.
void ScaleThrough(SceneObject* object, glm::vec3 from, float to, float seconds, float backSeconds = 0) {
  if (!object) return;
  Handle<SceneObject> handle(*object);
  object->SetLocalScale(from);
  engine::Tween grow = engine::tween::Scale(handle, to, seconds).InRealTime();
  // Without back seconds the object stays at the scale it reached.
  if (backSeconds > 0) {
    grow.OnComplete([handle, backSeconds] { engine::tween::Scale(handle, 1.f, backSeconds).InRealTime(); });
  }
}

}  // namespace

void UILuckyBoxExt::Reflect(engine::TypeInfo<UILuckyBoxExt>& type) {
  type.Base<orvix::UILuckyBox>()
      .Field("effectNode", &UILuckyBoxExt::effectNode)
      .Field("clickEffectNode", &UILuckyBoxExt::clickEffectNode)
      .Field("openFrame", &UILuckyBoxExt::openFrame)
      .Field("bubbleNode", &UILuckyBoxExt::bubbleNode);
}

void UILuckyBoxExt::Start() {
  if (openButton) {
    openButton->onClick.Add(
        [this] {
          // Looked up at the moment of the click, so the grid may set or replace the callback
          // after Start.
          if (onBoxExtClicked) onBoxExtClicked(*this);
        },
        this);
  }
  if (clickEffectNode) clickEffectNode->SetActive(false);
}

void UILuckyBoxExt::SetData(std::shared_ptr<orvix::LuckyBox> box) {
  // The base takes the box first, because the test below reads it back through LuckyBox().
  orvix::UILuckyBox::SetData(std::move(box));
  if (LuckyBox() && LuckyBox()->Opened()) {
    ShowOpened();
  } else {
    ShowClosed();
  }
}

void UILuckyBoxExt::ShowOpened() {
  // The burst has played by the time the box shows open.
  if (clickEffectNode) clickEffectNode->SetActive(false);
  if (reward) ScaleThrough(&reward->Owner(), glm::vec3(kGrowFrom), 1.f, kGrowSeconds);
  // Just the height grows, from 0.8 to 1; the width stays at full size.
  ScaleThrough(openFrame.Get(), glm::vec3(1, kFrameFromY, 1), 1.f, kGrowSeconds);
  // A box opened by the final reveal was not granted and stays without the glow.
  if (effectNode) effectNode->SetActive(Granted());
  ScaleThrough(openedNode.Get(), glm::vec3(1), kPulse, kPulseSeconds, kPulseSeconds);
}

void UILuckyBoxExt::ShowClosed() {
  // Swells from 0.85 to 1.1 in 0.3 seconds and settles at 1 in another 0.25.
  ScaleThrough(closeNode.Get(), glm::vec3(kGrowFrom), kPulse, kCloseUpSeconds, kCloseBackSeconds);
  if (effectNode) effectNode->SetActive(false);
}

bool UILuckyBoxExt::Granted() const {
  const UserSaveData* record = UserSaveData::Ins();
  // Without a save, a list or a box nothing counts as granted.
  if (!record || !record->luckyBoxRewardedLs || !LuckyBox()) return false;
  return std::ranges::find(*record->luckyBoxRewardedLs, LuckyBox()->Id()) != record->luckyBoxRewardedLs->end();
}

void UILuckyBoxExt::ClickEffect(std::function<void()> callBack) {
  if (clickEffectNode) clickEffectNode->SetActive(true);
  if (!bubbleNode) {
    // With no bubble to burst the call back runs before this method returns, so callers must have
    // their state ready.
    if (callBack) callBack();
    return;
  }
  Handle<SceneObject> bubble(*bubbleNode);
  // The bubble swells for 0.2 seconds and shrinks for 0.18, so the call back comes after about
  // 0.38 seconds.
  engine::tween::Scale(bubble, kBurstScale, kBurstSeconds).InRealTime().OnComplete([bubble, callBack] {
    engine::tween::Scale(bubble, kShrinkScale, kShrinkSeconds).InRealTime().OnComplete([callBack] {
      if (callBack) callBack();
    });
  });
}

}  // namespace game

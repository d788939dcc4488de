#pragma once

#include <functional>
#include <memory>

#include "engine/core/reflection.h"
#include "framework/panels/gacha/ui_lucky_box.h"

namespace game {

// The lucky-box popup's box: a bubble over the closed box that bursts when tapped, and an open box that grows in
// on what it held and glows when that was granted to the player.
class UILuckyBoxExt : public orvix::UILuckyBox {
 public:
  static void Reflect(engine::TypeInfo<UILuckyBoxExt>& type);

  void Start() override;
  void SetData(std::shared_ptr<orvix::LuckyBox> box) override;
  // The burst of a tapped bubble, then the call.
  void ClickEffect(std::function<void()> callBack);

  engine::Handle<engine::SceneObject> effectNode;
  engine::Handle<engine::SceneObject> clickEffectNode;
  engine::Handle<engine::SceneObject> openFrame;
  engine::Handle<engine::SceneObject> bubbleNode;
  std::function<void(UILuckyBoxExt&)> onBoxExtClicked;

 private:
  void ShowOpened();
  void ShowClosed();
  bool Granted() const;
};

}  // namespace game

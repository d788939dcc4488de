/*
 * Draws one lucky box from its model and passes taps on to the onBoxClicked callback; the widget
 * itself neither charges nor opens anything.
 */
#include "framework/panels/gacha/ui_lucky_box.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace orvix {

void UILuckyBox::Reflect(engine::TypeInfo<UILuckyBox>& type) {
  type.Base<engine::Component>()
      .Field("openButton", &UILuckyBox::openButton)
      .Field("reward", &UILuckyBox::reward)
      .Field("closeNode", &UILuckyBox::closeNode)
      .Field("openedNode", &UILuckyBox::openedNode);
}

void UILuckyBox::Start() {
  if (!openButton) return;
  openButton->onClick.Add(
      [this] {
        // The callback is read at the tap, so it may be set or replaced after Start.
        if (onBoxClicked) onBoxClicked(*this);
      },
      this);
}

void UILuckyBox::SetData(std::shared_ptr<orvix::LuckyBox> box) {
  box_ = std::move(box);
  // A null box counts as closed. The reward is filled in only for an opened box.
  const bool opened = box_ && box_->Opened();
  if (openButton) openButton->interactable = !opened;
  if (closeNode) closeNode->SetActive(!opened);
  if (openedNode) openedNode->SetActive(opened);
  if (!opened) return;
  std::shared_ptr<LuckyBoxConfig> config = box_->Config();
  if (config && reward) reward->SetData(config->reward);
}

void UILuckyBox::UpdateBoxOpened() { SetData(box_); }

}  // namespace orvix

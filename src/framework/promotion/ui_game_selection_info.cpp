/*
 * Fills one promoted game's widgets and wires its buttons. SetData sets the name and stars
 * directly, while the two pictures arrive later through ShowPicture. The buttons look up the
 * current game when clicked, so wiring them once in Start is enough for every later change of
 * game. Each widget is optional: an empty handle is skipped.
 */
#include "framework/promotion/ui_game_selection_info.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UIGameSelectionInfo::Reflect(engine::TypeInfo<UIGameSelectionInfo>& type) {
  type.Base<engine::Component>()
      .Field("nameText", &UIGameSelectionInfo::nameText)
      .Field("storeText", &UIGameSelectionInfo::storeText)
      .Field("gameIcon", &UIGameSelectionInfo::gameIcon)
      .Field("gameImage", &UIGameSelectionInfo::gameImage)
      .Field("openButton", &UIGameSelectionInfo::openButton)
      .Field("policyButton", &UIGameSelectionInfo::policyButton)
      .Field("rankPoint", &UIGameSelectionInfo::rankPoint)
      .Field("androidNode", &UIGameSelectionInfo::androidNode)
      .Field("iOSNode", &UIGameSelectionInfo::iOSNode);
}

void UIGameSelectionInfo::Start() {
  if (openButton) {
    openButton->onClick.Add(
        [this] {
          if (gameInfo) IGP::OpenStore(*gameInfo);
        },
        this);
  }
  if (policyButton) {
    policyButton->onClick.Add(
        [this] {
          if (gameInfo) IGP::OpenPolicy(*gameInfo);
        },
        this);
  }
  if (storeText) storeText->SetText("Google Play");
  if (androidNode) androidNode->SetActive(true);
  if (iOSNode) iOSNode->SetActive(false);
}

void UIGameSelectionInfo::SetData(std::shared_ptr<IGPGameInfo> game) {
  gameInfo = std::move(game);
  // Without a game the widgets keep what they showed, while clicks on the buttons do nothing.
  if (!gameInfo) return;
  if (nameText) nameText->SetText(gameInfo->Name);
  ShowPicture(this, gameImage, gameInfo, IGP::GetGameImageAsync(gameInfo));
  ShowPicture(this, gameIcon, gameInfo, IGP::GetGameIconAsync(gameInfo));
  if (rankPoint) rankPoint->SetValue(gameInfo->AndroidRankPoint);
}

engine::Task<> UIGameSelectionInfo::ShowPicture(engine::Handle<UIGameSelectionInfo> self,
                                                engine::Handle<engine::Image> slot, std::shared_ptr<IGPGameInfo> game,
                                                engine::Task<IGP::Texture> load) {
  IGP::Texture texture = co_await load;
  // The wait may outlast the widgets or the choice of game. If SetData(A) is followed by
  // SetData(B) before A's picture arrives, gameInfo is B by then and A's picture is dropped.
  if (!slot || !self || self->gameInfo != game) co_return;
  slot->SetBitmap(texture);
}

}  // namespace orvix

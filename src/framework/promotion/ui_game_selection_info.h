#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/promotion/igp.h"
#include "framework/promotion/ui_game_rank_point.h"

namespace orvix {

// One promoted game: its name, picture, icon and stars, a button to its store page and one to its privacy policy.
class UIGameSelectionInfo : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGameSelectionInfo>& type);

  void Start() override;
  // Shows the game; the pictures follow when they have loaded.
  void SetData(std::shared_ptr<IGPGameInfo> game);

  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> storeText;
  engine::Handle<engine::Image> gameIcon;
  engine::Handle<engine::Image> gameImage;
  engine::Handle<engine::Button> openButton;
  engine::Handle<engine::Button> policyButton;
  engine::Handle<UIGameRankPoint> rankPoint;
  engine::Handle<engine::SceneObject> androidNode;
  engine::Handle<engine::SceneObject> iOSNode;
  std::shared_ptr<IGPGameInfo> gameInfo;

 private:
  // The slot is the one of when the load began; a game shown since then keeps its own picture.
  static engine::Task<> ShowPicture(engine::Handle<UIGameSelectionInfo> self, engine::Handle<engine::Image> slot,
                                    std::shared_ptr<IGPGameInfo> game, engine::Task<IGP::Texture> load);
};

}  // namespace orvix

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/level/config/tile_records.h"
#include "game/ui/widgets/ui_element.h"

namespace game {

class NewContentPopup;

// The new-tiles popup's two views: a bar that fills from the last tile set toward the next with each won level, and
// the next set's tiles, which pop in one by one once the bar is full.
class UINewTiles : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINewTiles>& type);

  // The bar moves from the level before the win to the level just won.
  void ShowProgress(NewContentPopup& popup);
  void ShowClaim(NewContentPopup& popup);
  // The popup's next button then calls only this action.
  void SetNextButtonEvent(std::function<void()> action);

  // The bar's two ends for the player's level: before and after the level just won, as fractions of the way from
  // the previous tile set to the next.
  struct Progress {
    float last = 0;
    float next = 0;
  };
  Progress ComputeProgress() const;

  void OnCreate() override;

  engine::Handle<engine::SceneObject> newTileProgressGroup;
  engine::Handle<engine::Image> progressFillImage;
  engine::Handle<engine::RectTransform> progressIconRectt;
  engine::Handle<engine::Text> progressFillText;
  engine::Handle<engine::SceneObject> newTileClaimGroup;
  engine::Handle<engine::SceneObject> unlockEffect;
  engine::Handle<NewContentPopup> newContentPopup;
  std::shared_ptr<UnlockTileConfig> unlockTileConfig;
  std::shared_ptr<UnlockTileConfig> preUnlockTileConfig;
  std::vector<engine::Handle<UIElement>> uiElementLs;

 private:
  void ShowFill(float value);
  void OnProgressFilled();
  void LabelNextButton(const char* term);
  engine::SceneObject* NextButtonObject() const;
  void PrepareTiles();
  engine::Routine RevealTiles(float hideSeconds);

  engine::Tween fill_;
  engine::Routine reveal_;
};

}  // namespace game

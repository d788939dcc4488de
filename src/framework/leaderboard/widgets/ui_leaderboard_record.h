#pragma once

#include <memory>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/leaderboard/leaderboard_types.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One board row: the player's id, name, score and rank in whichever of its labels are set. A game's own row
// derives from it and may draw the row its own way.
class UILeaderboardRecord : public BaseUIData<std::shared_ptr<LeaderboardScore>> {
 public:
  static void Reflect(engine::TypeInfo<UILeaderboardRecord>& type);

  void SetData(std::shared_ptr<LeaderboardScore> score) override;

  // The row's rectangle, looked up once.
  engine::RectTransform* Rect();
  const std::shared_ptr<LeaderboardScore>& GetLeaderboardScore() const { return leaderboardScore_; }

  engine::Handle<engine::Text> userIdText;
  engine::Handle<engine::Text> nameText;
  // The name again, for layouts that draw it in a label of their own.
  engine::Handle<engine::Text> nameNormalText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> rankText;
  // Left to derived rows.
  engine::Handle<engine::SceneObject> friendNode;

 protected:
  std::shared_ptr<LeaderboardScore> leaderboardScore_;

 private:
  engine::Handle<engine::RectTransform> rect_;
  bool rectLooked_ = false;
};

}  // namespace orvix

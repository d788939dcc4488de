/*
 * Draws one score into the labels of a board row. SetData keeps the score and passes each value as
 * text to a helper, which skips labels that are not set.
 */
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"

#include <string>

#include "engine/scene/scene_object.h"

namespace orvix {
namespace {

// Ids and names are other players' input: drawn as they stand, never read as markup.
void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
  engine::Text* shown = label.Get();
  if (!shown) return;
  // Turned off before the text goes in, whatever the row template has set.
  shown->SetRichText(false);
  shown->SetText(text);
}

}  // namespace

void UILeaderboardRecord::Reflect(engine::TypeInfo<UILeaderboardRecord>& type) {
  type.Base<engine::Component>()
      .Field("userIdText", &UILeaderboardRecord::userIdText)
      .Field("nameText", &UILeaderboardRecord::nameText)
      .Field("nameNormalText", &UILeaderboardRecord::nameNormalText)
      .Field("scoreText", &UILeaderboardRecord::scoreText)
      .Field("rankText", &UILeaderboardRecord::rankText)
      .Field("friendNode", &UILeaderboardRecord::friendNode);
}

void UILeaderboardRecord::SetData(std::shared_ptr<LeaderboardScore> score) {
  leaderboardScore_ = std::move(score);
  // A null score is kept, but the labels stay as they were.
  if (!leaderboardScore_) return;
  Show(userIdText, leaderboardScore_->UserId());
  Show(nameText, leaderboardScore_->UserName());
  Show(nameNormalText, leaderboardScore_->UserName());
  Show(scoreText, std::to_string(leaderboardScore_->Value()));
  Show(rankText, std::to_string(leaderboardScore_->Rank()));
}

engine::RectTransform* UILeaderboardRecord::Rect() {
  // A flag of its own, since an empty handle could also mean a lookup that found nothing; that
  // lookup is not repeated.
  if (!rectLooked_) {
    rectLooked_ = true;
    rect_ = GetComponent<engine::RectTransform>();
  }
  return rect_.Get();
}

}  // namespace orvix

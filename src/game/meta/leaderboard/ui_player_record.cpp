/*
 * Fills one board row from a score: texts, pictures, rank marks and the mark of the player's own
 * row. SetData parses the metadata and hands the parts to four helpers, which skip widgets that
 * are not set. Rank and owner marks are set in both directions, on and off, so a row given another
 * score does not keep the old ones.
 */
#include "game/meta/leaderboard/ui_player_record.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "game/meta/leaderboard/gems_collection_handler.h"
#include "game/meta/leaderboard/player_metadata.h"
#include "game/meta/profile/user_profile_handler.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};

// Other players' input: never read as markup.
void ShowPlain(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (!label) return;
  // Markup goes off before the text is set, so tags in a name show up as the characters typed.
  label->SetRichText(false);
  label->SetText(text);
}

}  // namespace

void UIPlayerRecord::Reflect(engine::TypeInfo<UIPlayerRecord>& type) {
  type.Base<orvix::UILeaderboardRecord>()
      .Field("uiName", &UIPlayerRecord::uiName)
      .Field("playerMetadata", &UIPlayerRecord::playerMetadata)
      .Field("playerAvatar", &UIPlayerRecord::playerAvatar)
      .Field("playerNameBG", &UIPlayerRecord::playerNameBG)
      .Field("gemsCollectionIcon", &UIPlayerRecord::gemsCollectionIcon)
      .Field("rankFrameImage", &UIPlayerRecord::rankFrameImage)
      .Field("myFrame", &UIPlayerRecord::myFrame)
      .Field("defaultAvatar", &UIPlayerRecord::defaultAvatar)
      .Field("rankFrames", &UIPlayerRecord::rankFrames)
      .Field("rankTextDefaultColor", &UIPlayerRecord::rankTextDefaultColor)
      .Field("rankTextColors", &UIPlayerRecord::rankTextColors)
      .Field("playerBGColor", &UIPlayerRecord::playerBGColor)
      .Field("otherBGColor", &UIPlayerRecord::otherBGColor);
}

void UIPlayerRecord::SetData(std::shared_ptr<orvix::LeaderboardScore> score) {
  // A null score leaves the row showing what it showed before.
  if (!score) return;
  playerMetadata = score->Metadata();
  const PlayerMetadata metadata = PlayerMetadata::Parse(playerMetadata);
  ShowTexts(*score);
  ShowPictures(metadata.avatarId, metadata.gemsCollectionId);
  ShowRank(score->Rank());
  ShowOwner(score->UserId());
}

void UIPlayerRecord::ShowTexts(const orvix::LeaderboardScore& score) {
  ShowPlain(userIdText, score.UserId());
  ShowPlain(nameText, score.UserName());
  ShowPlain(scoreText, std::to_string(score.Value()));
  ShowPlain(rankText, std::to_string(score.Rank()));
  if (uiName) {
    // The name group has a label of its own, which ShowPlain does not reach, so its markup is
    // turned off here, before the name goes in.
    if (uiName->nameText) uiName->nameText->SetRichText(false);
    uiName->UpdateUI(score.UserName());
  }
  if (nameText) nameText->color = kBlack;
}

void UIPlayerRecord::ShowPictures(int avatarId, int gemsCollectionId) {
  if (playerAvatar) {
    std::optional<engine::SpriteName> avatar = UserProfileHandler::GetPlayerAvatar(avatarId);
    // An avatar id that the profile handler does not know shows the default picture.
    playerAvatar->SetSprite(avatar ? avatar->name : defaultAvatar.name);
  }
  // An id of 0, as in metadata without that key, leaves the icon untouched.
  if (gemsCollectionIcon && gemsCollectionId > 0) {
    if (auto tier = GemsCollectionHandler::GetGemsColletion(gemsCollectionId))
      gemsCollectionIcon->SetSprite(tier->icon.name);
  }
}

void UIPlayerRecord::ShowRank(int rank) {
  // Ranks count from 1 and list entries from 0. With three frames, rank 3 takes entry 2, while
  // ranks 0 and 4 hide the frame and use the default colour.
  const bool top = rank >= 1 && rank <= static_cast<int>(rankFrames.size());
  if (rankFrameImage) {
    rankFrameImage->Owner().SetActive(top);
    if (top) rankFrameImage->SetSprite(rankFrames[static_cast<std::size_t>(rank - 1)].name);
  }
  if (!rankText) return;
  // The colour list may be shorter than the frame list: with three frames and two colours, rank 3
  // gets its frame but the default text colour.
  const bool coloured = top && rank <= static_cast<int>(rankTextColors.size());
  rankText->color = coloured ? rankTextColors[static_cast<std::size_t>(rank - 1)] : rankTextDefaultColor;
}

void UIPlayerRecord::ShowOwner(const std::string& userId) {
  const bool own = userId == UserProperty::UserId();
  if (myFrame) myFrame->Owner().SetActive(own);
  if (playerNameBG) playerNameBG->color = own ? playerBGColor : otherBGColor;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"
#include "game/ui/helpers/ui_name_group.h"

namespace game {

// One row of the weekly boards: the player's avatar and gems badge from the row's metadata, a medal frame and
// colour for the top ranks, and the own row marked. Names are other players' input and are drawn as typed.
class UIPlayerRecord : public orvix::UILeaderboardRecord {
 public:
  static void Reflect(engine::TypeInfo<UIPlayerRecord>& type);

  void SetData(std::shared_ptr<orvix::LeaderboardScore> score) override;

  engine::Handle<UINameGroup> uiName;
  // The metadata text last shown.
  std::string playerMetadata;
  engine::Handle<engine::Image> playerAvatar;
  engine::Handle<engine::Image> playerNameBG;
  engine::Handle<engine::Image> gemsCollectionIcon;
  engine::Handle<engine::Image> rankFrameImage;
  engine::Handle<engine::Image> myFrame;
  engine::SpriteName defaultAvatar;
  std::vector<engine::SpriteName> rankFrames;
  engine::Color rankTextDefaultColor{1, 1, 1, 1};
  std::vector<engine::Color> rankTextColors;
  engine::Color playerBGColor{1, 1, 1, 1};
  engine::Color otherBGColor{1, 1, 1, 1};

 private:
  void ShowTexts(const orvix::LeaderboardScore& score);
  void ShowPictures(int avatarId, int gemsCollectionId);
  void ShowRank(int rank);
  void ShowOwner(const std::string& userId);
};

}  // namespace game

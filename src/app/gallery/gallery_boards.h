#pragma once

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/leaderboard/rankup/rank_up_anim_controller.h"
#include "framework/leaderboard/widgets/ui_center_leaderboard.h"
#include "framework/leaderboard/widgets/ui_range_leaderboard_list.h"

namespace app {

// The gallery's boards page, on a board of its own ("Gallery") on the real leaderboard server: the rows around the
// player, the rows of a score range, and the climb the rank-up animation shows. Only this page writes rows for
// others, made-up rivals, and only on its own board.
class GalleryBoards : public engine::Component {
 public:
  static constexpr const char* kBoard = "Gallery";

  static void Reflect(engine::TypeInfo<GalleryBoards>& type);

  void Start() override;

  void ShowCentre();
  void ShowRange();
  void ShowRankUp();
  // Puts the rivals and the player's first score on the board.
  void AddRivals();
  // Raises the player's score past a few rivals, then shows the climb.
  void Climb();

  engine::Handle<engine::SceneObject> centre;
  engine::Handle<engine::SceneObject> range;
  engine::Handle<engine::SceneObject> rankUp;
  engine::Handle<orvix::UICenterLeaderboard> centreList;
  engine::Handle<orvix::UIRangeLeaderboardList> rangeList;
  engine::Handle<orvix::RankUpAnimController> rankUpPanel;
  // Notes shown while a pane has nothing to show.
  engine::Handle<engine::SceneObject> centreEmpty;
  engine::Handle<engine::SceneObject> rangeEmpty;
  engine::Handle<engine::SceneObject> noClimb;

 private:
  static engine::Task<> WriteRivals(engine::Handle<GalleryBoards> self);
  static engine::Task<> RaiseScore(engine::Handle<GalleryBoards> self);
  void ShowOnly(engine::SceneObject* pane);
  void Reshow();

  bool writing_ = false;
};

void RegisterGalleryBoardsTypes();

}  // namespace app

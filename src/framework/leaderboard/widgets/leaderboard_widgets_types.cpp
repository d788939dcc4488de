/*
 * Registers the leaderboard components with the engine's type registry, each under the name given
 * as text.
 */
#include "framework/leaderboard/widgets/leaderboard_widgets_types.h"

#include "framework/leaderboard/rankup/rank_up_anim_controller.h"
#include "framework/leaderboard/rankup/ui_leaderboard_rank_up_list.h"
#include "framework/leaderboard/widgets/ui_center_leaderboard.h"
#include "framework/leaderboard/widgets/ui_my_leaderboard_record.h"
#include "framework/leaderboard/widgets/ui_range_leaderboard_list.h"
#include "framework/leaderboard/widgets/ui_top_leaderboard_list.h"

namespace orvix {

void RegisterLeaderboardWidgetsTypes() {
  // Registered ahead of UIMyLeaderboardRecord, whose Reflect names it as the base.
  engine::types::Register<UILeaderboardRecord>("UILeaderboardRecord");
  engine::types::Register<UIMyLeaderboardRecord>("UIMyLeaderboardRecord");
  engine::types::Register<UICenterLeaderboard>("UICenterLeaderboard");
  // An abstract class, registered as the base that the top and the range lists name in Reflect; it
  // stands ahead of both.
  engine::types::Register<LeaderboardPagedList>("LeaderboardPagedList");
  engine::types::Register<UITopLeaderboardList>("UITopLeaderboardList");
  engine::types::Register<UIRangeLeaderboardList>("UIRangeLeaderboardList");
  engine::types::Register<UILeaderboardRankUpList>("UILeaderboardRankUpList");
  engine::types::Register<RankUpAnimController>("RankUpAnimController");
}

}  // namespace orvix

/*
 * Holds the small components that tie the player's points and name to the leaderboard screen. One
 * pays out chests and draws the bar when it is enabled, one sends the score again at start, and
 * two switch scene nodes on and off. They share no state directly: points, checkpoint and name
 * flag live in UserProperty, and messages come through GameBroker and the user data. Those that
 * subscribe when enabled unsubscribe when disabled.
 */
#include "game/meta/leaderboard/leaderboard_checks.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/player/profile/user_data.h"
#include "game/level/play/game_broker.h"
#include "game/meta/leaderboard/gems_collection_handler.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr int kPointsPerChest = 100;

// The scope under which a change of the name flag is announced. Subscribing and unsubscribing both
// take it from here, so they cannot drift apart.
std::string NameScope() { return std::to_string(UserProperty::kIsFirstChangeName); }

}  // namespace

void CheckLeaderboardProgress::Reflect(engine::TypeInfo<CheckLeaderboardProgress>& type) {
  type.Base<engine::Component>()
      .Field("uiProgressbar", &CheckLeaderboardProgress::uiProgressbar)
      .Field("coinRewardText", &CheckLeaderboardProgress::coinRewardText)
      .Field("ProgressText", &CheckLeaderboardProgress::ProgressText)
      .Field("leaderboardCoinReward", &CheckLeaderboardProgress::leaderboardCoinReward);
}

// Replaces any value set through the reflected field. OnEnable shows and pays this amount, so it
// has to be in place before then.
void CheckLeaderboardProgress::OnCreate() { leaderboardCoinReward = LeaderboardCoinReward(); }

void CheckLeaderboardProgress::OnEnable() {
  // One more than the total sent to the boards.
  const int total = UserProperty::CurGemsLevel().AsInt() + UserProperty::curLeaderboardLevel().AsInt();
  ShowProgress(total);
  // Reaching the checkpoint exactly is enough. With a total of 250 and a checkpoint of 100, chests
  // are paid for 100 and 200, the checkpoint stops at 300 and the text reads "250/300".
  while (total >= UserProperty::LBRewardCheckPoint().AsInt()) {
    ChestPopup::Show(ChestRewardType::LEADERBOARD, engine::Sequence(), leaderboardCoinReward);
    // Moving the checkpoint ends the loop, and it also keeps the next OnEnable from paying the
    // same chest again.
    UserProperty::SetLBRewardCheckPoint(UserProperty::LBRewardCheckPoint().AsInt() + kPointsPerChest);
    ShowProgress(total);
  }
}

void CheckLeaderboardProgress::ShowProgress(int total) {
  // Read anew on each call, because OnEnable moves the checkpoint between calls.
  const int checkpoint = UserProperty::LBRewardCheckPoint().AsInt();
  if (uiProgressbar) {
    uiProgressbar->SetProgress(kPointsPerChest, static_cast<float>(total), static_cast<float>(checkpoint), 0, 0, {});
  }
  if (coinRewardText) coinRewardText->SetText(std::to_string(leaderboardCoinReward));
  if (ProgressText) ProgressText->SetText(std::to_string(total) + "/" + std::to_string(checkpoint));
}

void CheckLeaderboardTime::Reflect(engine::TypeInfo<CheckLeaderboardTime>& type) { type.Base<engine::Component>(); }

void CheckLeaderboardTime::Start() {
  // A score of 0 changes neither level but still runs the sending step.
  if (UserProperty::IsFirstChangeName().AsInt() != 0) LeaderboardHandler::AddLeaderboardScore(0);
}

void CheckLeaderboard::Reflect(engine::TypeInfo<CheckLeaderboard>& type) {
  type.Base<engine::Component>().Field("leaderboardNode", &CheckLeaderboard::leaderboardNode);
}

void CheckLeaderboard::OnEnable() {
  if (leaderboardNode) leaderboardNode->SetActive(true);
  GameBroker::Subscribe(kReloadScope, GameBroker::Handler::Bind(*this, &CheckLeaderboard::OnReload), false);
}

void CheckLeaderboard::OnDisable() {
  // The pending call has to go first, or it could switch the node back on after the lines below
  // have hidden it.
  reshow_.Kill();
  if (leaderboardNode) leaderboardNode->SetActive(false);
  GameBroker::Unsubscribe(kReloadScope, GameBroker::Handler::Bind(*this, &CheckLeaderboard::OnReload));
}

void CheckLeaderboard::OnReload(GameManager&) {
  if (!leaderboardNode) return;
  leaderboardNode->SetActive(false);
  // A second reload within the 0.1 seconds drops the first call and starts the wait again, so a
  // burst of reloads ends in a single restart.
  reshow_.Kill();
  engine::Handle<engine::SceneObject> node = leaderboardNode;
  reshow_ = engine::tween::DelayedCall(kReloadSeconds,
                                       [node] {
                                         if (node) node->SetActive(true);
                                       })
                .InRealTime()
                .SetTarget(*this);
}

void LeaderboardTabControl::Reflect(engine::TypeInfo<LeaderboardTabControl>& type) {
  type.Base<engine::Component>().Field("leaderboardTabNode", &LeaderboardTabControl::leaderboardTabNode);
}

void LeaderboardTabControl::OnEnable() {
  if (auto profile = orvix::UserData::Ins()) {
    profile->Subscribe(NameScope(), orvix::BaseUserData::Handler::Bind(*this, &LeaderboardTabControl::OnNameChanged),
                       true);
  }
}

void LeaderboardTabControl::OnDisable() {
  if (auto profile = orvix::UserData::Ins()) {
    profile->Unsubscribe(NameScope(), orvix::BaseUserData::Handler::Bind(*this, &LeaderboardTabControl::OnNameChanged));
  }
}

void LeaderboardTabControl::OnNameChanged(orvix::BaseUserData&) {
  // The message's data is not used; the flag is read from UserProperty, and only the value 1 shows
  // the node.
  if (leaderboardTabNode) leaderboardTabNode->SetActive(UserProperty::IsFirstChangeName().AsInt() == 1);
}

void LeaderboardPlayer::Reflect(engine::TypeInfo<LeaderboardPlayer>& type) { type.Base<engine::Component>(); }

}  // namespace game

/*
 * Runs a chest from its arrival to the booking of its contents. Show pauses the caller's sequence
 * and fills in the kind and contents; OnShow starts a timed routine that draws the rewards, then
 * lands them one by one. Two guards hold it together: the contents are drawn once, and a flag per
 * reward lets it be booked once. Closing can thus cut in at any moment, since hiding draws and
 * books whatever is left. After that the sequence plays on and collecting is allowed again.
 */
#include "game/screens/results/chest_popup.h"

#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/button_highlight.h"
#include "game/screens/results/ui_chest_reward_slot.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

constexpr float kHeaderSeconds = 0.5f;
constexpr float kFlyWait = 1;
constexpr float kOpenWait = 1.3f;
constexpr float kHintDelay = 0.7f;
constexpr float kSlotSeconds = 0.2f;

// Permission is set before the notice goes out, so whoever is notified already finds collecting
// allowed.
void AllowCollect(bool allow) {
  orvix::CollectingManager* collecting = orvix::CollectingManager::Ins();
  if (!collecting) return;
  collecting->SetAllowCollect(allow);
  if (allow) collecting->NotifyAll();
}

}  // namespace

void ChestPopup::Reflect(engine::TypeInfo<ChestPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("chestName", &ChestPopup::chestName)
      .Field("timeDelay", &ChestPopup::timeDelay)
      .Field("animatorChest", &ChestPopup::animatorChest)
      .Field("button", &ChestPopup::button)
      .Field("header", &ChestPopup::header)
      .Field("rewardContainer", &ChestPopup::rewardContainer)
      .Field("groupChest", &ChestPopup::groupChest)
      .Field("rewardNodes", &ChestPopup::rewardNodes)
      .Field("slot", &ChestPopup::slot)
      .Field("rewardButton", &ChestPopup::rewardButton);
}

// Pauses the sequence before the popup is requested. From here the popup owes it a Play, which
// OnHide gives; on failure it is given back at once.
ChestPopup* ChestPopup::Open(ChestRewardType type, engine::Sequence ss) {
  if (ss) ss.Pause();
  auto* popup = orvix::BasePopup::Show<ChestPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  if (!popup) {
    // Nothing opened that would give the caller's sequence back.
    if (ss) ss.Play();
    return nullptr;
  }
  // OpenChest reads the kind in its first step, and the contents follow at the draw, so these
  // fields must be set before it runs.
  popup->sequence = ss;
  popup->chestRewardType = type;
  return popup;
}

ChestPopup* ChestPopup::Show(ChestRewardType type, engine::Sequence ss, int coin) {
  ChestPopup* popup = Open(type, ss);
  if (popup) popup->coinEarn = coin;
  return popup;
}

ChestPopup* ChestPopup::Show(ChestRewardType type, std::shared_ptr<orvix::RewardDetail> rewardDetail,
                             engine::Sequence ss) {
  ChestPopup* popup = Open(type, ss);
  if (popup) popup->rewardDetail = std::move(rewardDetail);
  return popup;
}

const char* ChestPopup::TitleTerm(ChestRewardType type) {
  switch (type) {
    case ChestRewardType::STAR: return "TXT_STARCHEST";
    case ChestRewardType::LEVEL: return "TXT_LEVELCHEST";
    case ChestRewardType::STARDAIlY: return "TXT_STAR_DAILY_CHEST";
    default: return "TXT_BONUS_CHEST";
  }
}

const char* ChestPopup::ChestTrigger(ChestRewardType type) {
  switch (type) {
    case ChestRewardType::STAR: return "StarChest";
    case ChestRewardType::LEVEL: return "LevelChest";
    case ChestRewardType::STARDAIlY: return "StarDaily";
    default: return "CenterChest";
  }
}

// For star, level and daily star chests the answer is no: their coins and boosters stay in the
// pending stats after the close.
bool ChestPopup::CollectsOnClose(ChestRewardType type) {
  return type == ChestRewardType::LEADERBOARD || type == ChestRewardType::BONUS || type == ChestRewardType::DAILYPUZZLE;
}

// Coin amounts come from the remote configuration, with the local tuning as fallback and 0 without
// either. Button and header start at scale 0 because later tweens grow them to 1, and the
// container is emptied so that it holds landed slots only.
void ChestPopup::Start() {
  const GameConfig* config = GameConfig::Ins();
  starChestCoin = orvix::RemoteConfig::GetInt(RemoteDefine::kStarChestGold, config ? config->starChestCoin : 0);
  levelChestCoin = orvix::RemoteConfig::GetInt(RemoteDefine::kLevelChestGold, config ? config->levelChestCoin : 0);
  if (rewardButton) rewardButton->onClick.Add([this] { Close(); }, this);
  if (button) button->SetLocalScale(glm::vec3(0));
  if (header) header->SetLocalScale(glm::vec3(0));
  if (animatorChest) animatorChest->Owner().SetActive(false);
  if (rewardContainer) {
    for (const auto& child : rewardContainer->Children()) child->Destroy();
  }
}

void ChestPopup::OnShow() {
  orvix::BasePopup::OnShow();
  OpenChest();
  // Holds collecting back while the chest is open; OnHide is the counterpart.
  AllowCollect(false);
}

engine::Routine ChestPopup::OpenChest() {
  if (chestName) chestName->SetTerm(TitleTerm(chestRewardType));
  if (animatorChest) {
    animatorChest->Owner().SetActive(true);
    animatorChest->SetTrigger(ChestTrigger(chestRewardType));
  }
  if (header) engine::tween::Scale(header, 1.f, kHeaderSeconds);
  co_await engine::Seconds(kFlyWait);
  SoundManager::Ins()->PlayOneShot(SFXDefine::kChestFlying);
  co_await engine::Seconds(kOpenWait);
  SoundManager::Ins()->PlayOneShot(SFXDefine::kOpenChest);
  // The draw must come before the loop, which needs the number of rewards: with 2 rewards and 4
  // nodes, nodes 0 and 1 are switched on and 2 and 3 off.
  DrawRewards();
  for (std::size_t i = 0; i < rewardNodes.size(); ++i) {
    if (rewardNodes[i]) rewardNodes[i]->SetActive(i < currentRewards.size());
  }
  co_await engine::Seconds(timeDelay);
  // Not awaited, so the button's delay runs alongside the landing. Five rewards take 5 x 0.2 = 1
  // second, while the button appears after 0.7.
  LandRewards();
  if (button) {
    engine::Handle<engine::SceneObject> hint = button;
    // A tween of zero length makes the button jump to full size after the delay. The handle is
    // tested again on completion, as the object may be gone by then.
    engine::tween::Scale(hint, 1.f, 0).SetDelay(kHintDelay).OnComplete([this, hint] {
      if (hint) RunButtonHighlight(*this, engine::Handle<engine::Animator>(hint->GetComponent<engine::Animator>()));
    });
  }
}

// A second draw would change contents already on show and clear the booked flags, giving rewards
// twice. The flags are sized here, so before the draw BookReward finds every index out of range
// and does nothing.
void ChestPopup::DrawRewards() {
  if (drawn_) return;
  drawn_ = true;
  currentRewards = DrawChestRewards(chestRewardType, rewardDetail, {starChestCoin, levelChestCoin, coinEarn});
  booked_.assign(currentRewards.size(), false);
}

// The flag is set before the booking, so the landing loop and the close can both ask for the same
// reward and it is given once.
void ChestPopup::BookReward(std::size_t index) {
  if (index >= booked_.size() || booked_[index]) return;
  booked_[index] = true;
  RewardHandler::Book(currentRewards[index].first, currentRewards[index].second);
}

engine::Routine ChestPopup::LandRewards() {
  for (std::size_t i = 0; i < currentRewards.size(); ++i) {
    // Only the flight depends on the slot and the chest group; without them the reward is still
    // booked.
    if (slot && groupChest) FlySlot(i);
    BookReward(i);
    co_await engine::Seconds(kSlotSeconds);
  }
}

// A slot grows out of the chest and flies to its place; the layout places rectangles by their anchored
// position, so that is what moves.
void ChestPopup::FlySlot(std::size_t index) {
  // The copy starts as a child of the chest group, at its origin, so it seems to come out of the
  // chest.
  engine::SceneObject& copy = engine::scene::Clone(slot->Owner(), groupChest.Get());
  copy.SetActive(true);
  if (auto* filled = copy.GetComponent<UIChestRewardSlot>()) {
    filled->SetData(currentRewards[index].first, currentRewards[index].second);
  }
  auto* rect = copy.GetComponent<engine::RectTransform>();
  if (rect) rect->SetAnchoredPosition({0, 0});
  engine::Handle<engine::SceneObject> landing(copy);
  copy.SetLocalScale(glm::vec3(0));
  engine::tween::Scale(landing, 1.f, kSlotSeconds);
  // Without a rectangle or a node to fly to, the slot just grows where it is.
  if (!rect || index >= rewardNodes.size() || !rewardNodes[index]) return;
  const glm::vec3 place = rewardNodes[index]->Position();
  // The node's place is turned into the chest group's own space, where the copy lives during the
  // flight. As the flight starts at 0, target * t is the whole path: a target of (200, -100) is at
  // (100, -50) halfway.
  const glm::vec2 target(groupChest->InverseTransformPoint(place));
  engine::Handle<engine::RectTransform> moving(*rect);
  engine::Handle<engine::SceneObject> container = rewardContainer;
  engine::tween::Float(
      [moving, target](float t) {
        if (moving) moving->SetAnchoredPosition(target * t);
      },
      0.f, 1.f, kSlotSeconds)
      .SetTarget(copy)
      .OnComplete([moving, container, place] {
        if (!moving || !container) return;
        // The landed slot changes parent, so its place is worked out again in the container's
        // space; the target used in flight holds for the chest group only.
        moving->Owner().SetParent(container.Get(), false);
        moving->SetAnchoredPosition(glm::vec2(container->InverseTransformPoint(place)));
      });
}

void ChestPopup::Close() { Hide(); }

// The flags make this a remainder: closed after two of five rewards landed, it books the other
// three, and a landing loop that is still running finds nothing left to book.
void ChestPopup::OnWillHide() {
  orvix::BasePopup::OnWillHide();
  // A close before the chest has opened, or while its rewards still fly, must still give everything it holds.
  DrawRewards();
  for (std::size_t i = 0; i < currentRewards.size(); ++i) BookReward(i);
}

void ChestPopup::OnHide() {
  orvix::BasePopup::OnHide();
  if (sequence) sequence.Play();
  AllowCollect(true);
  // Collecting is allowed by now, and all rewards were booked in OnWillHide, so the update finds
  // them pending.
  if (!CollectsOnClose(chestRewardType)) return;
  if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) handler->UpdateUserData(true, 0);
}

}  // namespace game

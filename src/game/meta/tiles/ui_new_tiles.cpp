/*
 * Drives both views of the new-tiles popup: a bar that fills toward the next set, and a claim view
 * whose tiles pop in one by one. ShowProgress and ShowClaim each keep the popup's handle, look up
 * the sets around the player's level, prepare the next button and start the animation. The button
 * comes in only when that animation has ended. Pressing it leads from a full bar to the claim
 * view, and otherwise to the reward of the won level.
 */
#include "game/meta/tiles/ui_new_tiles.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/tiles/new_content_controller.h"
#include "game/meta/tiles/new_content_popup.h"
#include "game/screens/popups/level_popup_steps.h"
#include "game/screens/results/level_reward_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 1.f;
constexpr float kPopSeconds = 0.5f;
constexpr float kTileInterval = 0.4f;
constexpr float kPunchDegrees = 30.f;

// Active at once, growing to full size with a little overshoot.
void PopInWithBack(engine::SceneObject* object) {
  if (!object) return;
  object->SetActive(true);
  // Scales toward 1 from wherever the object stands, which is why PrepareTiles puts the tiles at 0
  // beforehand.
  engine::tween::Scale(engine::Handle<engine::SceneObject>(*object), 1.f, kPopSeconds)
      .SetEase(engine::Ease::OutBack)
      .InRealTime();
}

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The result chain goes on with the reward of the level just won.
void ShowWonLevelReward() {
  // Without a game manager the reward popup opens with 0 stars.
  GameManager* manager = GameBroker::GetGameManager();
  LevelRewardPopup::Show(manager ? manager->star : 0);
}

}  // namespace

void UINewTiles::Reflect(engine::TypeInfo<UINewTiles>& type) {
  type.Base<engine::Component>()
      .Field("newTileProgressGroup", &UINewTiles::newTileProgressGroup)
      .Field("progressFillImage", &UINewTiles::progressFillImage)
      .Field("progressIconRectt", &UINewTiles::progressIconRectt)
      .Field("progressFillText", &UINewTiles::progressFillText)
      .Field("newTileClaimGroup", &UINewTiles::newTileClaimGroup)
      .Field("unlockEffect", &UINewTiles::unlockEffect)
      .Field("newContentPopup", &UINewTiles::newContentPopup);
}

void UINewTiles::OnCreate() {
  SetShown(newTileProgressGroup, false);
  SetShown(newTileClaimGroup, false);
  SetShown(unlockEffect, false);
  uiElementLs.clear();
  if (!newTileClaimGroup) return;
  // The elements already laid out under the claim group become the first reusable tiles. They stay
  // inactive until PrepareTiles needs them, so those beyond the set's tile count never show.
  for (UIElement* element : newTileClaimGroup->GetComponentsInChildren<UIElement>(true)) {
    uiElementLs.emplace_back(*element);
    element->Owner().SetActive(false);
  }
}

// Gives the bar's position before and after the win, as shares of the way between two sets. With
// sets at 10 and 20, a is 9 and c is 10, so level 11 moves the bar from 0.1 to 0.2 and level 19
// from 0.9 to 1. With no previous set the count starts from 0: for a first set at 5, c is 4 and
// level 2 gives 0.25 to 0.5.
UINewTiles::Progress UINewTiles::ComputeProgress() const {
  if (!unlockTileConfig) return {};
  int level = UserProperty::Level().AsInt();
  int previous = preUnlockTileConfig ? preUnlockTileConfig->level : 0;
  int a = previous != 0 ? previous - 1 : 0;
  int c = unlockTileConfig->level - a - 1;
  // A set one level away is reached by this very win.
  if (c <= 0) return {1, 1};
  return {static_cast<float>(level - 1 - a) / static_cast<float>(c),
          static_cast<float>(level - a) / static_cast<float>(c)};
}

void UINewTiles::ShowProgress(NewContentPopup& popup) {
  // Comes first because the button helpers below reach the button through this handle.
  newContentPopup = engine::Handle<NewContentPopup>(popup);
  NewContentController* controller = NewContentController::Ins();
  unlockTileConfig = controller ? controller->GetUnlockTileConfig() : nullptr;
  preUnlockTileConfig = controller ? controller->GetPreUnlockTileConfig() : nullptr;
  LabelNextButton("TXT_NEXT");
  HideAtRest(NextButtonObject());
  SetShown(newTileProgressGroup, true);

  Progress progress = ComputeProgress();
  // Draws the old position at once, since the tween waits half a second before it moves.
  ShowFill(progress.last);
  engine::Handle<UINewTiles> self(*this);
  // Ends a fill left from an earlier call, so that two tweens never write to the same bar.
  fill_.Kill();
  fill_ = engine::tween::Float(
              [self](float value) {
                if (self) self->ShowFill(value);
              },
              progress.last, progress.next, kFillSeconds)
              .SetDelay(kFillDelay)
              .InRealTime()
              .SetTarget(*this)
              .OnComplete([self] {
                if (self) self->OnProgressFilled();
              });

  engine::Handle<NewContentPopup> shown = newContentPopup;
  // An exact comparison works: on the last level before the set both sides of the division are
  // equal, which gives exactly 1.
  bool reached = progress.next == 1.f;
  // The action holds copies of the handle and the flag rather than this, so it does not need the
  // component when it is pressed.
  SetNextButtonEvent([shown, reached] {
    if (shown) shown->Hide();
    if (reached) {
      NewContentPopup::Show(NewContentType::NewTilesClaim);
    } else {
      ShowWonLevelReward();
    }
  });
}

void UINewTiles::ShowFill(float value) {
  if (progressFillImage) progressFillImage->fillAmount = value;
  // Single precision, cut toward zero: 0.9 of the way reads 90 %.
  if (progressFillText) progressFillText->SetText(std::to_string(engine::SaturatingCast<int>(value * 100.f)) + "%");
}

// Runs when the fill completes: the icon gets a half-second shake of 30 degrees about the z axis,
// and the next button appears.
void UINewTiles::OnProgressFilled() {
  if (progressIconRectt) {
    engine::tween::PunchRotation(engine::Handle<engine::SceneObject>(progressIconRectt->Owner()),
                                 glm::vec3(0, 0, kPunchDegrees), kPopSeconds, 10, 1.f)
        .InRealTime();
  }
  PopInWithBack(NextButtonObject());
}

void UINewTiles::ShowClaim(NewContentPopup& popup) {
  newContentPopup = engine::Handle<NewContentPopup>(popup);
  NewContentController* controller = NewContentController::Ins();
  unlockTileConfig = controller ? controller->GetUnlockTileConfig() : nullptr;
  preUnlockTileConfig = controller ? controller->GetPreUnlockTileConfig() : nullptr;
  LabelNextButton("TXT_CLAIM");
  HideAtRest(NextButtonObject());
  SetShown(newTileClaimGroup, true);
  engine::Handle<NewContentPopup> shown = newContentPopup;
  SetNextButtonEvent([shown] {
    if (shown) shown->Hide();
    ShowWonLevelReward();
  });
  // Has to come before RevealTiles, which only walks the elements that are already in the list.
  PrepareTiles();
  reveal_.Stop();
  reveal_ = RevealTiles(popup.PopupHandle().hideSeconds);
}

// Gives each tile of the set an element, reusing the laid-out ones first. With 3 elements and 5
// tiles, the first three are reused and two copies of the first are added. The copies stay in the
// list for later calls.
void UINewTiles::PrepareTiles() {
  if (!unlockTileConfig) return;
  GameConfig* config = GameConfig::Ins();
  const auto& tiles = unlockTileConfig->tiles;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (uiElementLs.size() < i + 1) {
      // With nothing to copy or nowhere to put it, the remaining tiles get no element.
      if (uiElementLs.empty() || !uiElementLs.front() || !newTileClaimGroup) return;
      engine::SceneObject& copy = engine::scene::Clone(uiElementLs.front()->Owner(), newTileClaimGroup.Get());
      copy.SetLocalScale(glm::vec3(1));
      UIElement* element = copy.GetComponent<UIElement>();
      if (!element) return;
      uiElementLs.emplace_back(*element);
    }
    UIElement* element = uiElementLs[i].Get();
    if (!element) continue;
    // It waits in its place at scale 0, so that the grid keeps its layout while the tiles come in.
    element->Owner().SetLocalScale(glm::vec3(0));
    element->Owner().SetActive(true);
    // A tile that is not found, or has no sprite name, leaves the element's icon as it is.
    TileConfig* tile = tiles[i] && config ? config->FindTile(tiles[i]->tileID) : nullptr;
    if (tile && !tile->sprite.name.empty() && element->elementIcon) element->elementIcon->SetSprite(tile->sprite.name);
  }
}

// Starts after the given delay and spaces the steps by 0.4 seconds. For three tiles the pops begin
// at 0, 0.4 and 0.8 after the delay, the effect shows at 1.2 and the button comes in at 1.6. Each
// pop lasts 0.5 seconds, so it slightly overlaps the next.
engine::Routine UINewTiles::RevealTiles(float hideSeconds) {
  co_await engine::RealSeconds(hideSeconds);
  std::size_t count = unlockTileConfig ? unlockTileConfig->tiles.size() : 0;
  // Bounded by both lists, as PrepareTiles may have stopped early.
  for (std::size_t i = 0; i < count && i < uiElementLs.size(); ++i) {
    if (UIElement* element = uiElementLs[i].Get()) PopInWithBack(&element->Owner());
    co_await engine::RealSeconds(kTileInterval);
  }
  SetShown(unlockEffect, true);
  co_await engine::RealSeconds(kTileInterval);
  PopInWithBack(NextButtonObject());
}

// Replaces the button's previous action, so each view sets its own. Without a popup or button the
// action is dropped.
void UINewTiles::SetNextButtonEvent(std::function<void()> action) {
  if (!newContentPopup || !newContentPopup->nextButton) return;
  newContentPopup->nextButton->onClick = std::move(action);
}

engine::SceneObject* UINewTiles::NextButtonObject() const {
  if (!newContentPopup || !newContentPopup->nextButton) return nullptr;
  return &newContentPopup->nextButton->Owner();
}

// Takes a term rather than finished text, and does nothing when the button has no label.
void UINewTiles::LabelNextButton(const char* term) {
  engine::SceneObject* button = NextButtonObject();
  engine::Text* label = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (label) ShowTerm(engine::Handle<engine::Text>(*label), term);
}

}  // namespace game

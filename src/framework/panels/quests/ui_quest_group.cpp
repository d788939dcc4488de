/*
 * Shows one quest group of the player: a refresh notification rebuilds the rows, and an update
 * notification sets the points track and, if wanted, sorts the rows. Claims and points arrive
 * separately, so OnQuestClaimed remembers the row and OnPointUpdated later uses it as the place
 * the point icons fly from.
 */
#include "framework/panels/quests/ui_quest_group.h"

#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/foundation/collections/list_queries.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/player/quests/quest_group.h"
#include "framework/player/quests/user_quest.h"
#include "framework/startup/pool/pool_system.h"

namespace orvix {
namespace {

using Handler = BaseUserData::Handler;

constexpr float kFlightSeconds = 0.6f;
// Delay between the starts of two icons. It is shorter than a flight, so several icons are in the
// air together.
constexpr float kFlightGap = 0.1f;

// Group 7 gives "Refresh7", which keeps its refresh scope apart from its update scope, the id's
// own string.
std::string RefreshScope(int groupId) { return "Refresh" + std::to_string(groupId); }

// A canvas object takes its place from its rectangle, so the start goes in as an anchored position on the panel.
void PlaceOn(engine::SceneObject& panel, engine::SceneObject& icon, glm::vec3 at, glm::vec2 size) {
  auto* rect = icon.GetComponent<engine::RectTransform>();
  auto* panelRect = panel.GetComponent<engine::RectTransform>();
  if (!rect || !panelRect) {
    icon.SetPosition(at);
    return;
  }
  // All anchors are in the middle, so the offset is measured from the panel's centre: a local
  // point (30, 10) on a panel centred at (10, 0) gives (20, 10).
  const glm::vec2 local(panel.InverseTransformPoint(at));
  rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, local - panelRect->Rect().Center(), size);
}

float Share(Quest& quest) {
  const std::int64_t required = quest.RequireValue();
  // Used for sorting only and so not clamped: 7 of 5 gives 1.4 and ranks above 1.0. A quest
  // without a positive target counts as full.
  return required > 0 ? static_cast<float>(quest.GetProgress().value) / static_cast<float>(required) : 1.f;
}

// Claimable first, then in progress, then claimed.
int StatusRank(Quest& quest) {
  // Claimed is tested first, so a claimed quest ranks last whatever CanClaim says.
  if (quest.Claimed()) return 2;
  return quest.CanClaim() ? 0 : 1;
}

}  // namespace

void UIQuestGroup::Reflect(engine::TypeInfo<UIQuestGroup>& type) {
  type.Base<engine::Component>()
      .Field("groupId", &UIQuestGroup::groupId)
      .Field("questContainer", &UIQuestGroup::questContainer)
      .Field("refeshTimeText", &UIQuestGroup::refeshTimeText)
      .Field("statusSorting", &UIQuestGroup::statusSorting)
      .Field("autoConsumeReward", &UIQuestGroup::autoConsumeReward)
      .Field("pointProgress", &UIQuestGroup::pointProgress)
      .Field("pointImage", &UIQuestGroup::pointImage)
      .Field("pointSfx", &UIQuestGroup::pointSfx)
      .Field("destroyRedundant", &UIQuestGroup::destroyRedundant);
}

TickInterval& UIQuestGroup::GetTickInterval() {
  if (!tickInterval_) {
    // A TickInterval already on the owner is reused, so a second one is not added beside it.
    TickInterval* ticker = Owner().GetComponent<TickInterval>();
    tickInterval_ = ticker ? ticker : &Owner().AddComponent<TickInterval>();
  }
  return *tickInterval_;
}

void UIQuestGroup::OnEnable() {
  // An id of -1 means no group was chosen; OnDisable makes the same test.
  if (groupId.groupId == -1) return;
  std::shared_ptr<UserQuest> part = UserQuest::Ins();
  if (!part) return;
  questGroup_ = part->FindGroup(groupId);
  if (!questGroup_) {
    engine::LogWarning("The player has no quest group {} for {}", groupId.groupId, Owner().Path());
    return;
  }
  // Emptied first, since a listener left from an earlier enable would launch a second flight for
  // each point.
  questGroup_->onPointUpdated.Clear();
  questGroup_->onPointUpdated.Add([this](int last, int current) { OnPointUpdated(last, current); }, this);
  part->Subscribe(RefreshScope(groupId), Handler::Bind(*this, &UIQuestGroup::OnGroupRefeshed), true);
  part->Subscribe(groupId.ToString(), Handler::Bind(*this, &UIQuestGroup::OnGroupUpdated), true);
}

void UIQuestGroup::OnDisable() {
  if (groupId.groupId == -1) return;
  std::shared_ptr<UserQuest> part = UserQuest::Ins();
  if (!part) return;
  // Scope, object and method have to match those given in OnEnable for the handler to be found.
  part->Unsubscribe(RefreshScope(groupId), Handler::Bind(*this, &UIQuestGroup::OnGroupRefeshed));
  part->Unsubscribe(groupId.ToString(), Handler::Bind(*this, &UIQuestGroup::OnGroupUpdated));
}

void UIQuestGroup::OnGroupRefeshed(BaseUserData&) {
  std::shared_ptr<UserQuest> part = UserQuest::Ins();
  if (!questContainer || !part || !questGroup_) return;
  listContainer.destroyRedundant = destroyRedundant;
  std::vector<std::shared_ptr<Quest>> quests = *part->FindByGroup(groupId);
  listContainer.SetList(questContainer.Get(), std::move(quests), [this](UIQuest& row) {
    row.SetAutoConsumeReward(autoConsumeReward);
    row.onQuestClaimed = [this](UIQuest& claimed) { OnQuestClaimed(claimed); };
  });
  if (refeshTimeText) {
    refeshTimeText->Owner().SetActive(questGroup_->IsRefreshOnTime());
    refeshTimeText->StartWithDuration(static_cast<float>(questGroup_->LastSeconds()));
  }
}

void UIQuestGroup::OnGroupUpdated(BaseUserData&) {
  if (!questGroup_) return;
  if (pointProgress) {
    // The group goes in before the value, so the track is bound to this group when the points
    // arrive.
    pointProgress->SetQuestGroup(questGroup_);
    pointProgress->SetValue(questGroup_->Point());
  }
  if (statusSorting) SortByStatus();
}

void UIQuestGroup::SortByStatus() {
  std::vector<UIQuest*> rows;
  for (const engine::Handle<UIQuest>& row : listContainer.UIList()) {
    // Rows without a quest are left out, since both sort keys dereference it.
    if (row && row->GetQuest()) rows.push_back(row.Get());
  }
  // The second sort has to be stable so that share still orders rows of equal status. In-progress
  // rows at 0.2 and 0.8, a claimable one and a claimed one end up as claimable, 0.8, 0.2, claimed.
  ListExt::SortDesc(rows, [](UIQuest* row) { return Share(*row->GetQuest()); });
  ListExt::SortAsc(rows, [](UIQuest* row) { return StatusRank(*row->GetQuest()); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->Owner().SetSiblingIndex(static_cast<int>(i));
}

void UIQuestGroup::OnQuestClaimed(UIQuest& row) {
  onQuestClaimed(row);
  // UIQuest raises its event before it pays, so the row is already stored when that claim raises
  // the points.
  questClaimed = engine::Handle<UIQuest>(row);
}

void UIQuestGroup::OnPointUpdated(int lastPoint, int currentPoint) {
  // Going from 20 to 23 points sends three icons, delayed by 0, 0.1 and 0.2 seconds, the last
  // landing after 0.8. A drop or an unchanged total sends none.
  const int count = currentPoint - lastPoint;
  if (count <= 0 || !pointProgress || !pointImage || !questClaimed || !questClaimed->pointRewardText) return;
  // Both ends are read once, so the icons of one gain follow the same path even if the row moves.
  const glm::vec3 from = questClaimed->pointRewardText->Owner().Position();
  const glm::vec3 to = pointImage->Owner().Position();
  for (int k = 0; k < count; ++k) FlyPoint(k, from, to);
}

void UIQuestGroup::FlyPoint(int index, glm::vec3 from, glm::vec3 to) {
  engine::SceneObject* icon = PoolSystem::RequireObject(pointImage->Owner());
  if (!icon) return;
  // The parent is set before scale and place, because PlaceOn computes its offset relative to this
  // panel.
  icon->SetParent(&Owner());
  icon->SetLocalScale(pointImage->Owner().LocalScale() * 0.5f);
  auto* source = pointImage->Owner().GetComponent<engine::RectTransform>();
  PlaceOn(Owner(), *icon, from, source ? source->Size() : glm::vec2(0));
  // The callback holds handles instead of the panel and tests them when the flight ends. The icon
  // came from the pool, so it is switched off, not destroyed.
  engine::Handle<engine::SceneObject> flying(*icon);
  engine::Handle<engine::SoundEmitter> sound = pointSfx;
  engine::tween::Move(flying, to, kFlightSeconds)
      .SetDelay(kFlightGap * static_cast<float>(index))
      .OnComplete([flying, sound] {
        if (flying) flying->SetActive(false);
        if (sound && sound->IsActiveAndEnabled()) sound->Play();
      });
}

}  // namespace orvix

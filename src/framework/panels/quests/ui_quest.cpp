/*
 * Binds a row to one Quest and redraws it whenever that quest notifies. The quest comes either
 * from SetData or, when questId is set, from the player's UserQuest in OnEnable; the subscription
 * is dropped on disable, destroy or rebinding. UpdateUI derives texts, progress and button states
 * from the quest, and DoClaim tells the listeners before it pays.
 */
#include "framework/panels/quests/ui_quest.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/player/navigation/navigation_handler.h"
#include "framework/player/quests/quest_group.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {

void UIQuest::Reflect(engine::TypeInfo<UIQuest>& type) {
  type.Base<engine::Component>()
      .Field("questId", &UIQuest::questId)
      .Field("nameText", &UIQuest::nameText)
      .Field("descriptionText", &UIQuest::descriptionText)
      .Field("pointRewardText", &UIQuest::pointRewardText)
      .Field("progressMeter", &UIQuest::progressMeter)
      .Field("progress", &UIQuest::progress)
      .Field("rewardsContainer", &UIQuest::rewardsContainer)
      .Field("claimButton", &UIQuest::claimButton)
      .Field("navigationButton", &UIQuest::navigationButton)
      .Field("hideClaimButtonWhenInProgress", &UIQuest::hideClaimButtonWhenInProgress)
      .Field("hideClaimButtonWhenClaimed", &UIQuest::hideClaimButtonWhenClaimed)
      .Field("claimedNode", &UIQuest::claimedNode)
      .Field("inProgressNode", &UIQuest::inProgressNode)
      .Method("DoClaim", &UIQuest::DoClaim)
      .Method("DoNavigation", &UIQuest::DoNavigation);
}

void UIQuest::SetData(std::shared_ptr<Quest> quest) {
  // The old quest is left before the pointer is replaced; otherwise it would go on redrawing a row
  // that now shows another quest.
  if (quest_) quest_->Unsubcribe(*this);
  quest_ = std::move(quest);
  // The cached group belongs to the old quest, so GetQuestGroup has to look it up again.
  questGroup_.reset();
  if (quest_) quest_->Subscibe(*this);
}

void UIQuest::OnNotify(IObservable&, std::span<const std::string>) { UpdateUI(); }

void UIQuest::Start() {
  if (claimButton) claimButton->onClick.Add([this] { DoClaim(); }, this);
  if (!navigationButton) return;
  std::shared_ptr<QuestDetail> detail = quest_ ? quest_->Detail() : nullptr;
  if (detail && detail->isNavigation) {
    navigationButton->onClick.Add([this] { DoNavigation(); }, this);
  } else {
    navigationButton->interactable = false;
  }
}

void UIQuest::OnEnable() {
  // An id of -1 means the quest is supplied through SetData, so the bound one is kept. Any other
  // id is looked up on each enable, and an unknown id leaves the row without a quest.
  if (questId.id != -1) {
    std::shared_ptr<UserQuest> part = UserQuest::Ins();
    std::shared_ptr<Quest> found = part ? part->Find(questId.id) : nullptr;
    if (found != quest_) questGroup_.reset();
    quest_ = std::move(found);
  }
  if (quest_) quest_->Subscibe(*this);
}

void UIQuest::OnDisable() {
  if (quest_) quest_->Unsubcribe(*this);
}

void UIQuest::OnDestroy() {
  if (quest_) quest_->Unsubcribe(*this);
}

std::shared_ptr<QuestGroup> UIQuest::GetQuestGroup() {
  // Only a found group is cached; after a failed lookup the next call tries again.
  if (!questGroup_ && quest_) {
    std::shared_ptr<UserQuest> part = UserQuest::Ins();
    if (part) questGroup_ = part->FindGroup(quest_->GroupId());
  }
  return questGroup_;
}

engine::LocalizedText* UIQuest::NameLoc() {
  // One flag covers both lookups, so a text handle assigned after the first call does not get its
  // LocalizedText picked up.
  if (!locLooked_) {
    locLooked_ = true;
    if (nameText) nameLoc_ = nameText->Owner().GetComponent<engine::LocalizedText>();
    if (descriptionText) descLoc_ = descriptionText->Owner().GetComponent<engine::LocalizedText>();
  }
  return nameLoc_.Get();
}

engine::LocalizedText* UIQuest::DescLoc() {
  // Called for its side effect, as the lookup there fills descLoc_ too.
  NameLoc();
  return descLoc_.Get();
}

void UIQuest::ShowText(engine::LocalizedText* localized, engine::Text* text, const std::string& value) {
  // A LocalizedText takes the value as a term to look up; a plain text shows it literally.
  if (localized) {
    localized->SetTerm(value);
  } else if (text) {
    text->SetText(value);
  }
}

void UIQuest::UpdateUI() {
  if (!quest_) return;
  std::shared_ptr<QuestDetail> detail = quest_->Detail();
  if (!detail) return;
  ShowText(NameLoc(), nameText.Get(), detail->displayName);
  ShowText(DescLoc(), descriptionText.Get(), detail->description);

  const std::int64_t value = quest_->GetProgress().value;
  const std::int64_t required = quest_->RequireValue();
  if (progressMeter) {
    // A target of 0 or less would break the division, so the meter is then full, or empty for a
    // negative value. Otherwise 3 of 4 gives 0.75, and 7 of 5 gives 1.4, clamped to 1.
    float share = required > 0 ? static_cast<float>(value) / static_cast<float>(required) : (value >= 0 ? 1.f : 0.f);
    progressMeter->SetValue(std::clamp(share, 0.f, 1.f));
  }
  if (progress) progress->SetProgress(value, required, 0);
  if (pointRewardText && detail->pointEnabled) pointRewardText->SetText(std::to_string(detail->point));
  if (rewardsContainer) rewardsContainer->SetData(quest_->Reward());

  const bool complete = quest_->CanClaim();
  const bool claimed = quest_->Claimed();
  UpdateClaimButton(complete, claimed);
  if (claimedNode) claimedNode->SetActive(claimed);
  if (inProgressNode) inProgressNode->SetActive(!complete);
  if (navigationButton && detail->isNavigation) navigationButton->interactable = !complete;
}

void UIQuest::UpdateClaimButton(bool complete, bool claimed) {
  if (!claimButton) return;
  claimButton->interactable = complete && !claimed;
  // Visibility is apart from interactability: a claimed quest's button stays visible but dead
  // unless hideClaimButtonWhenClaimed is set, and an unfinished quest's button stays unless
  // hideClaimButtonWhenInProgress is set.
  bool shown = complete || !hideClaimButtonWhenInProgress;
  if (claimed && hideClaimButtonWhenClaimed) shown = false;
  claimButton->Owner().SetActive(shown);
}

void UIQuest::DoClaim() {
  // DoClaim is also registered as a reflected method, so it checks the quest itself instead of
  // relying on the button's state.
  if (!quest_ || !quest_->CanClaim() || quest_->Claimed()) return;
  // Held here: a listener may rebind the row.
  std::shared_ptr<Quest> quest = quest_;
  onQuestClaimed.Raise(*this);
  // The flag is read after the listeners ran, so a listener that changes it affects this very
  // claim.
  if (autoConsumeReward_) UserQuest::DoClaim(quest, 1);
}

void UIQuest::DoNavigation() {
  std::shared_ptr<QuestDetail> detail = quest_ ? quest_->Detail() : nullptr;
  if (!detail || !detail->isNavigation) return;
  if (NavigationHandler* handler = NavigationHandler::Ins()) handler->DoNavigate(detail->navigationId);
}

}  // namespace orvix

#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/player/quests/quest.h"
#include "framework/ui/lists/base_ui_data.h"
#include "framework/ui/progress/ui_progress.h"

namespace orvix {

class QuestGroup;

// One quest row: name, description, progress toward the target, the points it gives, its rewards, a claim button
// and a button to where the quest is played. A row given a quest id in the scene binds that quest itself; a list
// binds the others. It follows its quest while enabled.
class UIQuest : public BaseUIData<std::shared_ptr<Quest>>, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIQuest>& type);

  void SetData(std::shared_ptr<Quest> quest) override;
  void OnNotify(IObservable& subject, std::span<const std::string> scopes) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // A row bound while out of sight was never disabled, so it lets go of its quest here.
  void OnDestroy() override;

  virtual void UpdateUI();
  // Claims a completed quest that is not claimed yet: the listeners hear it first, then the claim pays.
  virtual void DoClaim();
  virtual void DoNavigation();

  const std::shared_ptr<Quest>& GetQuest() const { return quest_; }
  // The quest's group in the player's quests, looked up once.
  std::shared_ptr<orvix::QuestGroup> GetQuestGroup();
  engine::LocalizedText* NameLoc();
  engine::LocalizedText* DescLoc();
  // Off, the row only tells its listeners and its owner claims.
  bool AutoConsumeReward() const { return autoConsumeReward_; }
  void SetAutoConsumeReward(bool value) { autoConsumeReward_ = value; }

  QuestId questId{-1};
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> pointRewardText;
  engine::Handle<engine::ProgressBar> progressMeter;
  engine::Handle<UIProgress> progress;
  engine::Handle<UIRewardDetail> rewardsContainer;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<engine::Button> navigationButton;
  bool hideClaimButtonWhenInProgress = false;
  bool hideClaimButtonWhenClaimed = false;
  engine::Handle<engine::SceneObject> claimedNode;
  engine::Handle<engine::SceneObject> inProgressNode;
  engine::Event<UIQuest&> onQuestClaimed;

 private:
  void ShowText(engine::LocalizedText* localized, engine::Text* text, const std::string& value);
  void UpdateClaimButton(bool complete, bool claimed);

  std::shared_ptr<Quest> quest_;
  std::shared_ptr<orvix::QuestGroup> questGroup_;
  engine::Handle<engine::LocalizedText> nameLoc_;
  engine::Handle<engine::LocalizedText> descLoc_;
  bool locLooked_ = false;
  bool autoConsumeReward_ = true;
};

}  // namespace orvix

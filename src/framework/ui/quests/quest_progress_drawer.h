#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/ui/surfaces/base_drawer.h"

namespace orvix {

class Quest;

// The banner that slides in when quests have moved: one quest at a time, its title, its description and a bar
// running from its previous progress to its new one. It closes by itself and, one frame later, opens again for the
// next quest waiting. The waiting quests are the app's, so progress made before the main scene exists is shown
// once its drawer "QuestProgress" can be found.
class QuestProgressDrawer : public BaseDrawer {
 public:
  using QuestList = std::vector<std::shared_ptr<Quest>>;

  static constexpr const char* drawerName = "QuestProgress";
  // More than this many waiting quests drop a new batch.
  static constexpr int kCapacity = 10;

  static void Reflect(engine::TypeInfo<QuestProgressDrawer>& type);

  // Listens to the quests' progress, once however often it is called.
  static void Init();
  static void Open(const QuestList& quests);
  // Opens the drawer when quests are waiting, it is closed, and no reopen is already on its way.
  static void Open();
  static const QuestList& PendingQuests();
  static std::shared_ptr<Quest> CurrentQuest();

  virtual void UpdateUI(const std::shared_ptr<Quest>& quest);

  void OnOpen() override;
  void OnOpenFinished() override;
  void OnClose() override;

  engine::Handle<engine::LocalizedText> titleText;
  engine::Handle<engine::LocalizedText> descriptionText;
  engine::Handle<engine::ProgressBar> progressIndicator;

 private:
  static void OnQuestUpdated(const QuestList& quests);
  // The bar's share for a count of the current quest's requirement.
  float Share(std::int64_t count) const;
};

}  // namespace orvix

/*
 * Queues quests whose progress has moved and shows them one after another in a single drawer. Init
 * hooks the quest updates, OnQuestUpdated filters them, and Open adds them to the queue and shows
 * the drawer if it is hidden. OnOpen takes the first waiting quest and sets the bar to its
 * previous progress; OnOpenFinished then runs the bar to the new one. OnClose schedules the next
 * opening while quests remain. The queue belongs to the process rather than to a drawer, so the
 * static methods work with no drawer present.
 */
#include "framework/ui/quests/quest_progress_drawer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/surfaces/drawers.h"
#include "engine/tween/value_tweens.h"
#include "framework/player/quests/quest.h"
#include "framework/player/quests/user_quest.h"

namespace orvix {
namespace {

struct DrawerQueue {
  QuestProgressDrawer::QuestList pendingQuests;
  std::shared_ptr<Quest> currentQuest;
  bool openInNextFrame = false;
  bool listening = false;
};

DrawerQueue& Queue() {
  static engine::ProcessState<DrawerQueue> queue;
  return queue.Get();
}

// Still open before this change (so also one the change has just completed), not claimed, not silent.
bool Shows(Quest& quest) {
  std::shared_ptr<QuestDetail> detail = quest.GetDetail();
  // The previous value decides: with 5 required, a move from 4 to 5 is shown, while an update
  // whose previous value is already 5 is not.
  return !quest.Claimed() && detail && !detail->silent && quest.GetProgress().lastValue < quest.RequireValue();
}

}  // namespace

void QuestProgressDrawer::Reflect(engine::TypeInfo<QuestProgressDrawer>& type) {
  type.Base<BaseDrawer>()
      .Field("titleText", &QuestProgressDrawer::titleText)
      .Field("descriptionText", &QuestProgressDrawer::descriptionText)
      .Field("progressIndicator", &QuestProgressDrawer::progressIndicator);
}

void QuestProgressDrawer::Init() {
  DrawerQueue& queue = Queue();
  if (queue.listening) return;
  std::shared_ptr<UserQuest> quests = UserQuest::Ins();
  if (!quests) return;
  // Set only once the player's quests exist, so an Init that came too early can be called again
  // and still take effect.
  queue.listening = true;
  quests->onQuestUpdated.Add([](QuestList updated) { OnQuestUpdated(updated); });
}

void QuestProgressDrawer::OnQuestUpdated(const QuestList& quests) {
  QuestList shown;
  for (const std::shared_ptr<Quest>& quest : quests) {
    if (quest && Shows(*quest)) shown.push_back(quest);
  }
  if (!shown.empty()) Open(shown);
}

void QuestProgressDrawer::Open(const QuestList& quests) {
  DrawerQueue& queue = Queue();
  // The size is tested before the batch is added, so a batch is taken whole or not at all: with 10
  // waiting, 3 more make 13, and the next batch is dropped until the queue is back to 10.
  if (static_cast<int>(queue.pendingQuests.size()) > kCapacity) {
    engine::LogWarning("PendingQuests reaches capacity (10). Perhaps game does not config Quest Progress Drawer.");
    return;
  }
  queue.pendingQuests.insert(queue.pendingQuests.end(), quests.begin(), quests.end());
  Open();
}

void QuestProgressDrawer::Open() {
  DrawerQueue& queue = Queue();
  if (queue.pendingQuests.empty()) return;
  engine::Drawer* drawer = engine::Drawers::Find(drawerName);
  // The quests stay queued when no drawer is found, and a later Open can still show them.
  if (!drawer) {
    engine::LogWarning("QuestProgress does not configured!!");
    return;
  }
  // A drawer already showing is left alone; its OnClose picks up whatever was queued meanwhile.
  if (drawer->State() == engine::SurfaceState::Hidden && !queue.openInNextFrame) drawer->Show(false);
}

const QuestProgressDrawer::QuestList& QuestProgressDrawer::PendingQuests() { return Queue().pendingQuests; }

std::shared_ptr<Quest> QuestProgressDrawer::CurrentQuest() { return Queue().currentQuest; }

void QuestProgressDrawer::OnOpen() {
  BaseDrawer::OnOpen();
  DrawerQueue& queue = Queue();
  if (queue.pendingQuests.empty()) return;
  std::shared_ptr<Quest> quest = queue.pendingQuests.front();
  queue.pendingQuests.erase(queue.pendingQuests.begin());
  UpdateUI(quest);
}

void QuestProgressDrawer::UpdateUI(const std::shared_ptr<Quest>& quest) {
  // Must come before the bar is set, because Share measures against the queue's current quest and
  // not against an argument.
  Queue().currentQuest = quest;
  std::shared_ptr<QuestDetail> detail = quest ? quest->GetDetail() : nullptr;
  if (!detail) return;
  if (titleText && !detail->displayName.empty()) titleText->SetTerm(detail->displayName);
  if (descriptionText && !detail->description.empty()) descriptionText->SetTerm(detail->description);
  if (progressIndicator) progressIndicator->SetValue(Share(quest->GetProgress().lastValue));
}

void QuestProgressDrawer::OnOpenFinished() {
  BaseDrawer::OnOpenFinished();
  std::shared_ptr<Quest> quest = Queue().currentQuest;
  if (progressIndicator && quest) progressIndicator->MoveTo(Share(quest->GetProgress().value));
}

void QuestProgressDrawer::OnClose() {
  BaseDrawer::OnClose();
  DrawerQueue& queue = Queue();
  queue.openInNextFrame = false;
  if (queue.pendingQuests.empty()) return;
  queue.openInNextFrame = true;
  // The drawer's object is inactive once closed, so the wait runs on the tween runner, in real time.
  engine::tween::DelayedCall(0, [] {
    // Cleared before Open, which would otherwise take the reopening as still on its way and show
    // nothing.
    Queue().openInNextFrame = false;
    Open();
  }).InRealTime();
}

float QuestProgressDrawer::Share(std::int64_t count) const {
  std::shared_ptr<Quest> quest = Queue().currentQuest;
  std::shared_ptr<QuestDetail> detail = quest ? quest->GetDetail() : nullptr;
  std::int64_t maximum = detail ? detail->require.count : 0;
  // With no requirement to divide by, the bar is either empty or full. Otherwise 3 of 12 gives
  // 0.25, and 15 of 12 is held at 1.
  if (maximum <= 0) return count > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(count) / static_cast<float>(maximum), 0.0f, 1.0f);
}

}  // namespace orvix

/*
 * Waits in a routine until no popup is visible or queued, then fires the tutorial controller's
 * start trigger if the introduction is complete.
 */
#include "game/screens/home/home_lesson_trigger.h"

#include <cstddef>

#include "engine/core/wait.h"
#include "engine/surfaces/popups.h"
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"
#include "game/level/tutorial/tutorial.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/state/remote_config_manager.h"

namespace game {

void HomeLessonTrigger::Reflect(engine::TypeInfo<HomeLessonTrigger>& type) {
  type.Base<engine::Component>().Method("CheckHomeLesson", &HomeLessonTrigger::CheckHomeLesson);
}

void HomeLessonTrigger::CheckHomeLesson() {
  // Stopping the earlier wait keeps repeated calls from firing the trigger more than once for the
  // same calm moment.
  waiting_.Stop();
  waiting_ = StartWhenCalm();
}

// Ends with the view: hiding home deactivates it.
engine::Routine HomeLessonTrigger::StartWhenCalm() {
  co_await engine::Until([] { return !engine::Popups::IsAnyVisible() && engine::Popups::QueueCount() == 0; });
  // Looked up after the wait, so the decision rests on the state at that moment.
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  if (!remote || !remote->IsCompleteNewUserTutorial()) co_return;
  TutorialController* controller = TutorialController::Existing();
  const auto start = static_cast<std::size_t>(Tutorial::start);
  // The enumerator serves as an index, so the list must be longer than its value.
  if (!controller || controller->triggers.size() <= start) co_return;
  if (orvix::UITutorialTrigger* trigger = controller->triggers[start].Get()) trigger->TriggerUpdate();
}

}  // namespace game

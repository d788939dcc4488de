/*
 * Keeps one process-wide set of hooks; SetQuestHooks replaces the whole set, so hooks left empty
 * are cleared.
 */
#include "framework/player/quests/quest_hooks.h"

#include <utility>

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

QuestHooks& Hooks() {
  static engine::ProcessState<QuestHooks> hooks;
  return hooks.Get();
}

}  // namespace

const QuestHooks& GetQuestHooks() { return Hooks(); }

void SetQuestHooks(QuestHooks hooks) { Hooks() = std::move(hooks); }

}  // namespace orvix

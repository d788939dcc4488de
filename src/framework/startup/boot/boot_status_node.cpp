/*
 * Puts the boot's status messages on a label and, if asked, runs dots behind them. A message
 * activates the label and stores its text; each tick of the TickInterval beside this component
 * then writes the stored text again with the current number of dots. The text is kept apart from
 * the label so that dots do not pile up.
 */
#include "framework/startup/boot/boot_status_node.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_messages.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/foundation/text/string_ext.h"

namespace orvix {
namespace {

constexpr int kDotCycle = 4;

}  // namespace

void BootStatusNode::Reflect(engine::TypeInfo<BootStatusNode>& type) {
  type.Field("statusEvent", &BootStatusNode::statusEvent)
      .Field("statusText", &BootStatusNode::statusText)
      .Field("useDotAnim", &BootStatusNode::useDotAnim)
      .Method("SetStatus", &BootStatusNode::SetStatus);
}

engine::LocalizedText* BootStatusNode::StatusLoc() {
  // The search runs once even if it finds nothing, but not before a label is set, so a label given
  // later is still searched.
  if (!statusLocFetched_ && statusText) {
    statusLocFetched_ = true;
    statusLoc_ = statusText->GetComponent<engine::LocalizedText>();
  }
  return statusLoc_.Get();
}

void BootStatusNode::Start() {
  dot = 0;
  engine::UIMessages::Listen(
      statusEvent, [this](const engine::UIMessage& message) { ShowMessage(message.content); }, this);
  if (!useDotAnim) return;
  TickInterval* ticker = GetComponent<TickInterval>();
  if (!ticker) {
    engine::LogError("BootStatusNode on \"{}\": the dot animation needs a TickInterval beside it", Owner().Path());
    return;
  }
  ticker->onTick = [this] { StepDots(); };
}

void BootStatusNode::OnDestroy() { engine::UIMessages::Remove(this); }

void BootStatusNode::ShowMessage(const std::string& content) {
  if (statusText) statusText->Owner().SetActive(true);
  SetStatus(content);
}

void BootStatusNode::SetStatus(std::string status) {
  if (status.starts_with(StringExt::kTermPrefix)) status = StringExt::ToLocalized(status, false);
  // The status comes translated: a term of the label's own would take the label back at a change of language.
  if (engine::LocalizedText* localizer = StatusLoc()) localizer->SetEnabled(false);
  if (statusText) statusText->SetText(status);
  text = std::move(status);
  dot = 0;
}

// For "Loading" the ticks show no dot, then one, two and three, and begin again, as dot runs 0, 1,
// 2, 3, 0. A new status restarts the cycle; before the first one there is nothing to animate.
void BootStatusNode::StepDots() {
  if (text.empty()) return;
  if (statusText) statusText->SetText(text + std::string(static_cast<std::size_t>(dot), '.'));
  dot = (dot + 1) % kDotCycle;
}

}  // namespace orvix

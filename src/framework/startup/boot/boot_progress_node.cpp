/*
 * Passes progress messages on to a bar from Start until OnDestroy. A message that carries no
 * progress counts as 0, and without a bar it is ignored. The bar is activated before it gets its
 * value, so a hidden one appears with the first message.
 */
#include "framework/startup/boot/boot_progress_node.h"

#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_messages.h"

namespace orvix {

void BootProgressNode::Reflect(engine::TypeInfo<BootProgressNode>& type) {
  type.Field("progressEvent", &BootProgressNode::progressEvent)
      .Field("progressIndicator", &BootProgressNode::progressIndicator);
}

void BootProgressNode::Start() {
  engine::UIMessages::Listen(
      progressEvent, [this](const engine::UIMessage& message) { ShowProgress(message.progress.value_or(0.f)); }, this);
}

void BootProgressNode::OnDestroy() { engine::UIMessages::Remove(this); }

void BootProgressNode::ShowProgress(float progress) {
  engine::ProgressBar* bar = progressIndicator.Get();
  if (!bar) return;
  bar->Owner().SetActive(true);
  bar->SetValue(progress);
}

}  // namespace orvix

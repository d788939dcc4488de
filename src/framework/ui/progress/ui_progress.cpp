#include "framework/ui/progress/ui_progress.h"

#include <string>

namespace orvix {

void UIProgress::Reflect(engine::TypeInfo<UIProgress>& type) {
  type.Base<engine::Component>()
      .Field("progressText", &UIProgress::progressText)
      .Field("progressBar", &UIProgress::progressBar)
      .Method("SetText", &UIProgress::SetText);
}

void UIProgress::SetProgress(std::int64_t progress, std::int64_t require, float duration) {
  SetText(std::to_string(progress) + " / " + std::to_string(require));
  if (progressBar) {
    const double ratio = static_cast<double>(progress) / static_cast<double>(require);
    progressBar->SetPercent(static_cast<float>(ratio), duration, 0, {});
  }
}

void UIProgress::SetText(const std::string& content) {
  if (progressText) progressText->SetText(content);
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace orvix {

// A value over its requirement, "3 / 10", above a bar that moves to their ratio.
class UIProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIProgress>& type);

  // Callers pass a positive requirement.
  void SetProgress(std::int64_t progress, std::int64_t require, float duration);
  void SetText(const std::string& content);

  engine::Handle<engine::Text> progressText;
  engine::Handle<UIProgressBar> progressBar;
};

}  // namespace orvix

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/surfaces/progress_bar.h"

namespace orvix {

// Shows the boot's progress messages on a bar, which may start hidden until the first one comes.
class BootProgressNode : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BootProgressNode>& type);

  void Start() override;
  void OnDestroy() override;

  std::string progressEvent = "progressUpdate";
  engine::Handle<engine::ProgressBar> progressIndicator;

 private:
  void ShowProgress(float progress);
};

}  // namespace orvix

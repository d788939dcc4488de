#pragma once

#include <string>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"

namespace orvix {

// Shows the boot's status messages on a label, which may start hidden until the first one comes. With the dot
// animation, a TickInterval beside it paces a run of no, one, two and three dots after the text.
class BootStatusNode : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BootStatusNode>& type);

  // The label's localiser, found on first use; null when the label has none.
  engine::LocalizedText* StatusLoc();
  void SetStatus(std::string status);

  void Start() override;
  void OnDestroy() override;

  std::string statusEvent = "bootStatus";
  engine::Handle<engine::Text> statusText;
  bool useDotAnim = true;
  int dot = 0;
  std::string text;

 private:
  void ShowMessage(const std::string& content);
  void StepDots();

  engine::Handle<engine::LocalizedText> statusLoc_;
  bool statusLocFetched_ = false;
};

}  // namespace orvix

#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/scene/template_name.h"
#include "framework/data/base_data.h"

namespace orvix {

// One tutorial: how it may be left, what must come before it and the widgets it shows. Its steps are the records
// of the tutorial asset that name it, in their order there.
class TutorialDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<TutorialDetail>& type);

  TutorialDetail() = default;
  explicit TutorialDetail(std::string name) : BaseData(std::move(name)) {}

  // The skip button shows while the tutorial runs.
  bool allowSkip = false;
  // A skipped tutorial is not marked played, so it starts again next time.
  bool resetOnSkip = false;
  // The tutorial does not hold the player: a focused element gets no visible mask, and a click on any other
  // button ends the tutorial as completed.
  bool nonForce = false;
  // The tutorial that must have been played first; -1 for none.
  int dependOnTutorial = -1;
  // Templates whose roots carry the dialog and the instruction widgets made for this tutorial.
  engine::TemplateName defaultDialog;
  engine::TemplateName defaultInstruction;
  // The tutorial's id in the analytics events.
  std::string trackingId;
};

// One step of a tutorial: a dialog, or a typed instruction with a focus hole and a pointing hand, and what closes
// it. Step ids are unique across all tutorials.
class TutorialStep : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<TutorialStep>& type);

  TutorialStep() = default;
  explicit TutorialStep(std::string name) : BaseData(std::move(name)) {}

  // A dialog step shows either text; both are shown as written, never translated.
  bool IsDialog() const { return !dialogTitle.empty() || !dialogContent.empty(); }

  int tutorialId = 0;
  // Scaled seconds, with touches locked, before the step shows anything.
  float delayStart = 0;
  std::string dialogTitle;
  std::string dialogContent;
  // A dialog made for this step instead of the tutorial's own.
  engine::TemplateName customDialog;
  // The instruction text of a step that is no dialog; a "TXT_" term is translated.
  std::string instruction;
  bool showOverlay = true;
  bool showHandFocus = true;
  // The focus hole's mask shows even while the hand points.
  bool showMaskedFocus = true;
  // The step closes by itself after closeAfterSeconds of real time.
  bool autoCloseStep = false;
  float closeAfterSeconds = 0;
  // Clicks on the focused button the step takes: each before the last plays the step's enter hooks again; 0 and 1
  // both mean one.
  int rewind = 0;
  // Entering the step saves it as the tutorial's resume point.
  bool saveStep = false;
  // Closing the step enters the next one at once.
  bool autoNextStep = true;
  // Without autoNextStep: the game action that enters the next step; -1 leaves that to an outside call.
  int actionTrigger = -1;
  // A focus element enabled after the step began is still focused, latelyDelay scaled seconds after it is enabled.
  bool latelyFocus = false;
  float latelyDelay = 0;
  // The focus hole takes its final size at once.
  bool skipZoomIn = false;
  bool overridePadding = false;
  glm::vec2 zoomPadding{0, 0};
  bool overridePosOffset = false;
  glm::vec2 zoomPosOffset{0, 0};
  bool overrideAnchorPosOffset = false;
  glm::vec2 zoomAnchorPosOffset{0, 0};
};

}  // namespace orvix

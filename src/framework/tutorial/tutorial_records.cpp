/*
 * Names the fields of the tutorial and step records for the engine's type information. Both start
 * from BaseData, which carries the id and name the manager looks up and logs. A field added to
 * either record needs its own entry here to be known by name.
 */
#include "framework/tutorial/tutorial_records.h"

namespace orvix {

// The record holds no list of steps: each step points to its tutorial through tutorialId.
void TutorialDetail::Reflect(engine::TypeInfo<TutorialDetail>& type) {
  type.Base<BaseData>()
      .Field("allowSkip", &TutorialDetail::allowSkip)
      .Field("resetOnSkip", &TutorialDetail::resetOnSkip)
      .Field("nonForce", &TutorialDetail::nonForce)
      .Field("dependOnTutorial", &TutorialDetail::dependOnTutorial)
      .Field("defaultDialog", &TutorialDetail::defaultDialog)
      .Field("defaultInstruction", &TutorialDetail::defaultInstruction)
      .Field("trackingId", &TutorialDetail::trackingId);
}

// Several values count only together with their switch, so both are registered: closeAfterSeconds
// with autoCloseStep, latelyDelay with latelyFocus, and actionTrigger only while autoNextStep is
// off.
void TutorialStep::Reflect(engine::TypeInfo<TutorialStep>& type) {
  type.Base<BaseData>()
      .Field("tutorialId", &TutorialStep::tutorialId)
      .Field("delayStart", &TutorialStep::delayStart)
      .Field("dialogTitle", &TutorialStep::dialogTitle)
      .Field("dialogContent", &TutorialStep::dialogContent)
      .Field("customDialog", &TutorialStep::customDialog)
      .Field("instruction", &TutorialStep::instruction)
      .Field("showOverlay", &TutorialStep::showOverlay)
      .Field("showHandFocus", &TutorialStep::showHandFocus)
      .Field("showMaskedFocus", &TutorialStep::showMaskedFocus)
      .Field("autoCloseStep", &TutorialStep::autoCloseStep)
      .Field("closeAfterSeconds", &TutorialStep::closeAfterSeconds)
      .Field("rewind", &TutorialStep::rewind)
      .Field("saveStep", &TutorialStep::saveStep)
      .Field("autoNextStep", &TutorialStep::autoNextStep)
      .Field("actionTrigger", &TutorialStep::actionTrigger)
      .Field("latelyFocus", &TutorialStep::latelyFocus)
      .Field("latelyDelay", &TutorialStep::latelyDelay)
      .Field("skipZoomIn", &TutorialStep::skipZoomIn)
      .Field("overridePadding", &TutorialStep::overridePadding)
      .Field("zoomPadding", &TutorialStep::zoomPadding)
      .Field("overridePosOffset", &TutorialStep::overridePosOffset)
      .Field("zoomPosOffset", &TutorialStep::zoomPosOffset)
      .Field("overrideAnchorPosOffset", &TutorialStep::overrideAnchorPosOffset)
      .Field("zoomAnchorPosOffset", &TutorialStep::zoomAnchorPosOffset);
}

}  // namespace orvix

/*
 * Picks one booster at random on enabling, moves the hand to it and sets the matching text term.
 * boosters and instructions are paired by index, so they must be kept in the same order.
 */
#include "game/ui/widgets/ui_loading_tutorial.h"

#include <cstddef>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/tutorial/widgets/rect_placement.h"

namespace game {

void UILoadingTutorial::Reflect(engine::TypeInfo<UILoadingTutorial>& type) {
  type.Base<engine::Component>()
      .Field("hand", &UILoadingTutorial::hand)
      .Field("instText", &UILoadingTutorial::instText)
      .Field("boosters", &UILoadingTutorial::boosters)
      .Field("instructions", &UILoadingTutorial::instructions);
}

// The text must match exactly, quotes and full stop included. Whatever matches none of the three
// gets TXT_FREEZE, so rewording an instruction in the scene changes its term unless the string
// here follows.
const char* UILoadingTutorial::InstructionTerm(const std::string& instruction) {
  if (instruction == "Use \"Return\" to turn back items in case your bar is almost full.") return "TXT_RETURN";
  if (instruction == "Use \"Hint\" to match randomly 3 objects.") return "TXT_HINT";
  if (instruction == "Use \"Shuffle\" to find the missing item on the bottom of the stack.") return "TXT_SHUFFLE";
  return "TXT_FREEZE";
}

// A canvas hand is placed by its anchored position: the layout passes rewrite a rectangle's local position.
void UILoadingTutorial::PointAt(const engine::SceneObject& booster) {
  // The caller has already checked the hand. One without a rectangle is not on a canvas and takes
  // the world position directly.
  if (engine::RectTransform* rect = hand->GetComponent<engine::RectTransform>()) {
    orvix::PlaceAtWorld(*rect, booster.Position());
  } else {
    hand->SetPosition(booster.Position());
  }
}

void UILoadingTutorial::OnEnable() {
  // Without boosters the hand and the text stay as the scene has them.
  if (boosters.empty()) return;
  const auto k = static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(boosters.size())));
  if (hand && boosters[k]) PointAt(*boosters[k]);
  engine::LocalizedText* text = instText ? instText->GetComponent<engine::LocalizedText>() : nullptr;
  // When instructions is shorter than boosters, the missing entry falls through to
  // InstructionTerm's last case instead of being read out of range.
  if (text) text->SetTerm(InstructionTerm(k < instructions.size() ? instructions[k] : std::string()));
}

}  // namespace game

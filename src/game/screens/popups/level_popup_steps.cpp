/*
 * Holds the steps the level popups build on: hiding, showing and popping in objects, writing
 * prices and terms, and resuming the lost level. The object helpers skip null, so a button that is
 * not set needs no check by the caller.
 */
#include "game/screens/popups/level_popup_steps.h"

#include <string>

#include "engine/canvas/localized_text.h"
#include "engine/locale/localization.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/currency_facade.h"
#include "game/ui/helpers/tween_helper.h"

namespace game {

void HideAtRest(engine::SceneObject* object) {
  if (!object) return;
  object->SetLocalScale(glm::vec3(0));
  object->SetActive(false);
}

void ShowAtOnce(engine::SceneObject* object) {
  if (!object) return;
  object->SetLocalScale(glm::vec3(1));
  object->SetActive(true);
}

void PopIn(engine::SceneObject* object, float seconds) {
  if (!object) return;
  object->SetLocalScale(glm::vec3(0));
  TweenHelper::SetActive(*object, true, seconds).InRealTime();
}

void PopStep::Append(engine::SceneObject* object) {
  if (!object) return;
  // Scaled to 0 it takes no taps while it waits.
  object->SetLocalScale(glm::vec3(0));
  object->SetActive(true);
  // The callback runs later, when the button may be gone, so it keeps a handle and not the raw
  // pointer; PopIn skips null.
  engine::Handle<engine::SceneObject> target(*object);
  float duration = seconds;
  sequence.AppendCallback([target, duration] { PopIn(target.Get(), duration); });
  // Holds the next step back until this button has its full size. A null object returns earlier
  // and takes no time.
  sequence.AppendInterval(duration);
}

void ShowPrice(engine::SceneObject& button, int cost) {
  // The price has a label of its own beside the button's caption; a plain button shows it as its caption.
  engine::SceneObject* price = button.Find("Price");
  engine::Text* label = price ? price->GetComponent<engine::Text>() : button.GetComponentInChildren<engine::Text>(true);
  if (!label) return;
  label->SetText(std::to_string(cost));
  // At a cost of 100, 99 coins give red and 100 white. The colour is set only here, so callers
  // repeat the call when the coins change.
  label->color = Coin::Value() < cost ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void ShowTerm(const engine::Handle<engine::Text>& text, std::string_view term) {
  if (!text) return;
  if (engine::LocalizedText* localized = text->Owner().GetComponent<engine::LocalizedText>()) {
    localized->SetTerm(std::string(term));
  } else {
    text->SetText(engine::Localization::Get().Translate(term));
  }
}

void ContinueLevel(LevelLoseType loseType) {
  GameManager* gameManager = GameBroker::GetGameManager();
  if (!gameManager) return;
  // Every other type, None included, empties the box.
  if (loseType == LevelLoseType::TimeUp) {
    gameManager->AddBonusTime();
  } else {
    gameManager->CleanBox();
  }
}

}  // namespace game

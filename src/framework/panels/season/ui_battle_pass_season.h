/*
 * Declares a component that observes the pass and redraws from it, with every trigger leading to
 * the same private refresh.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

class UserArena;

// The season's number and the time left until it ends.
class UIBattlePassSeason : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassSeason>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  engine::Handle<engine::Text> seasonText;
  engine::Handle<UICountDownTime> countDownTime;

 private:
  void Refresh();
  engine::LocalizedText* SeasonTerm();

  // Weak, so this component does not keep the pass alive; it remembers which one to unsubscribe
  // from.
  std::weak_ptr<UserArena> arena_;
  engine::Handle<engine::LocalizedText> seasonTerm_;
  // Separates "not looked up yet" from "looked up and none found", since seasonTerm_ is empty in
  // both cases.
  bool seasonTermLooked_ = false;
};

}  // namespace orvix

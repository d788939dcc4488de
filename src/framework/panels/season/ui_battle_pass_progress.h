#pragma once

#include <memory>
#include <string>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"
#include "framework/ui/progress/ui_progress.h"

namespace orvix {

class UserArena;
class UserData;

// The player's season-pass level, its points over the level's requirement, and the points still needed; it follows
// the pass's points while enabled, by a handler, which the profile tells after the pass has counted them. It also
// hears the pass itself: the final claim moves the pass without touching the points' stat.
class UIBattlePassProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassProgress>& type);

  void OnNotify(BaseUserData& profile);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> requireText;
  engine::Handle<UIProgress> progress;

 private:
  void ShowLeft(int left);
  engine::LocalizedText* RequireTerm();

  std::weak_ptr<UserData> profile_;
  std::weak_ptr<UserArena> arena_;
  std::string scope_;
  engine::Handle<engine::LocalizedText> requireTerm_;
  bool requireTermLooked_ = false;
};

}  // namespace orvix

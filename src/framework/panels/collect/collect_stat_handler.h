#pragma once

#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/panels/collect/collect_handler.h"
#include "framework/ui/widgets/ui_user_stat.h"

namespace orvix {

// Files and plays the gains of one user stat: it watches the stat itself, puts the stat's text back to the old
// value on a rise, and files the gain a frame later, which then flies and counts the text up.
class CollectStatHandler : public CollectHandler {
 public:
  static void Reflect(engine::TypeInfo<CollectStatHandler>& type);

  void OnEnable() override;
  void OnDisable() override;
  void PlayAnim() override;
  void OnAnimDone(int count, float percent) override;

  engine::Handle<UIUserStat> uiUserStat;
  UserStatId statId{-1};
  int currentValue = 0;
  int lastValue = 0;
  int diff = 0;

 protected:
  std::optional<CollectType> OwnKind() const override { return CollectType::Stat; }

 private:
  void OnStatChanged(BaseUserData& profile);
  BaseUserData::Handler StatHandler();
  void FileGain();

  bool watching_ = false;
};

}  // namespace orvix

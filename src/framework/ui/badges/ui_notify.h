#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"

namespace orvix {

enum class NotifyType : std::int32_t {
  Achievement = 0,
  QuestGroup = 1,
  BattlePass = 2,
  IAP = 3,
  Shop = 4,
  Quest = 5,
};

// The red dot: shown exactly while something waits to be claimed or taken free in one place of the game. A small
// observer of its own hears the saved part that owns the place, so the badge can hide its object and still hear
// the next change. It subscribes before its first frame and unsubscribes when destroyed.
class UINotify : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINotify>& type);

  // One observer a kind; each shows the badge by its rule on every notice of its scope.
  class BadgeObserver : public IObserver {
   public:
    explicit BadgeObserver(UINotify& badge) : notify(&badge) {}
    void OnNotify(IObservable& subject, std::span<const std::string> scopes) final;

    UINotify* notify;

   protected:
    virtual bool Shows() const = 0;
  };
  class QuestGroupObserver;
  class BattlePassObserver;
  class IAPGroupObserver;
  class ShopObserver;
  class QuestObserver;
  class AchievementGroupObserver;

  void Start() override;
  void OnDestroy() override;

  NotifyType notify = NotifyType::Achievement;
  AchievementGroupId achievementGroupId;
  QuestGroupId questGroupId;
  ShopId shopId;
  IAPGroupId iapGroupId;
  QuestId questId;

 private:
  void Subscribe();
  void Unsubscribe();

  void Watch(const std::shared_ptr<BaseUserData>& part, std::unique_ptr<BadgeObserver> observer, std::string scope);

  std::unique_ptr<BadgeObserver> observer_;
  // The part heard, so that the badge lets go of that one even when the store has since made the part anew.
  std::weak_ptr<BaseUserData> part_;
};

}  // namespace orvix

/*
 * Turns the state of one saved part into a badge that is on or off. Start picks an observer by the
 * notify field, and Watch subscribes it to the part under a scope. On a notice OnNotify asks the
 * observer's Shows, which looks the data up afresh, and switches the badge's object to match. The
 * subscription lasts until OnDestroy, not until the object is switched off, so a hidden badge can
 * come back.
 */
#include "framework/ui/badges/ui_notify.h"

#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "framework/player/achievements/user_achievement.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/quests/quest.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/shops/shop.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"

namespace orvix {

class UINotify::QuestGroupObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserQuest> quests = UserQuest::Ins();
    int group = notify->questGroupId;
    // Either kind of reward in the group is enough; without user quests the badge is hidden.
    return quests && (quests->HaveReward(group) || quests->HavePointReward(group));
  }
};

class UINotify::BattlePassObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserArena> arena = UserArena::Ins();
    return arena && arena->HaveRewardCanClaim();
  }
};

class UINotify::IAPGroupObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserStore> store = UserStore::Ins();
    return store && store->HaveFreePackage(notify->iapGroupId);
  }
};

class UINotify::ShopObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserShop> shops = UserShop::Ins();
    // Without user shops the lookup is skipped and shop stays null, so the one test below covers
    // that case and a lookup that finds nothing.
    std::shared_ptr<Shop> shop = shops ? shops->Find(notify->shopId) : nullptr;
    return shop && shop->HaveFreeItem();
  }
};

class UINotify::QuestObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserQuest> quests = UserQuest::Ins();
    std::shared_ptr<Quest> quest = quests ? quests->Find(notify->questId) : nullptr;
    // A claimed quest does not light the badge, even if CanClaim still holds.
    return quest && quest->CanClaim() && !quest->Claimed();
  }
};

// Made by nothing: an achievement badge keeps the state its scene gives it (see Subscribe).
class UINotify::AchievementGroupObserver : public BadgeObserver {
 public:
  using BadgeObserver::BadgeObserver;

 protected:
  bool Shows() const override {
    std::shared_ptr<UserAchievement> achievements = UserAchievement::Ins();
    return achievements && achievements->HaveAchievementReward(notify->achievementGroupId);
  }
};

void UINotify::BadgeObserver::OnNotify(IObservable&, std::span<const std::string>) {
  notify->Owner().SetActive(Shows());
}

void UINotify::Reflect(engine::TypeInfo<UINotify>& type) {
  type.Field("notify", &UINotify::notify)
      .Field("achievementGroupId", &UINotify::achievementGroupId)
      .Field("questGroupId", &UINotify::questGroupId)
      .Field("shopId", &UINotify::shopId)
      .Field("iapGroupId", &UINotify::iapGroupId)
      .Field("questId", &UINotify::questId);
}

void UINotify::Start() { Subscribe(); }

void UINotify::OnDestroy() { Unsubscribe(); }

// Each subscription tells the observer at once, so the badge is right from its first frame.
void UINotify::Subscribe() {
  // Keeps a second call from replacing an observer that the part still refers to.
  if (observer_) return;
  switch (notify) {
    case NotifyType::QuestGroup:
      Watch(UserQuest::Ins(), std::make_unique<QuestGroupObserver>(*this), questGroupId.ToString());
      break;
    case NotifyType::BattlePass: Watch(UserArena::Ins(), std::make_unique<BattlePassObserver>(*this), ""); break;
    case NotifyType::IAP:
      Watch(UserStore::Ins(), std::make_unique<IAPGroupObserver>(*this), iapGroupId.ToString());
      break;
    case NotifyType::Shop: Watch(UserShop::Ins(), std::make_unique<ShopObserver>(*this), shopId.ToString()); break;
    case NotifyType::Quest: Watch(UserQuest::Ins(), std::make_unique<QuestObserver>(*this), questId.ToString()); break;
    case NotifyType::Achievement: break;
  }
}

void UINotify::Watch(const std::shared_ptr<BaseUserData>& part, std::unique_ptr<BadgeObserver> observer,
                     std::string scope) {
  // Without a part nothing is stored, so the badge keeps its present state and Unsubscribe has
  // nothing to undo.
  if (!part) return;
  // The observer moves into the badge before it is subscribed, because the part is given a
  // reference to it and the first notice comes at once.
  observer_ = std::move(observer);
  part_ = part;
  part->Subscribe(*observer_, {std::move(scope)});
}

void UINotify::Unsubscribe() {
  // The observer must leave the part before it is destroyed below, or the part would keep a
  // dangling reference. If the part is already gone, lock gives null and only the fields are
  // cleared.
  if (std::shared_ptr<BaseUserData> part = part_.lock(); part && observer_) part->Unsubscribe(*observer_);
  part_.reset();
  observer_.reset();
}

}  // namespace orvix

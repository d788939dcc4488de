/*
 * Joins the player's parts to one another: stat changes, logins and a steady tick come in here and
 * go out to the features. Init hooks the currency and login events and watches the stats that
 * layers, unlock conditions and progress tracks depend on; a change of such a stat then updates
 * what depends on it. Actions go through DoAction to quests, offer triggers and listeners. DoLogin
 * works only after Init, and a finished login sets the timer for the next day unless the app is
 * paused. The events, watches and scale factor live in one shared state, apart from the component.
 */
#include "framework/player/core/core_handler.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/tween/value_tweens.h"
#include "framework/ads/offers/iap_trigger_controller.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/social/game_social.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/online_rewards/user_online_reward.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"
#include "framework/startup/global_config.h"
#include "framework/tracking/tracking_manager.h"
#include "framework/ui/quests/quest_progress_drawer.h"

namespace orvix {
namespace {

// One subscription of Init: the profile's observer lists hold handlers bound to an object, so each watched
// stat gets one of these. They live as long as the process, as the subscriptions do.
class StatWatch {
 public:
  explicit StatWatch(std::function<void()> handler) : handler_(std::move(handler)) {}
  void Run(BaseUserData&) { handler_(); }

 private:
  std::function<void()> handler_;
};

struct HubState {
  engine::Event<ActionData> onGameActionEvent;
  engine::Event<bool> onLoginEvent;
  // Held by pointer, because the profile's handlers are bound to the objects and their addresses
  // must not move when the vector grows.
  std::vector<std::unique_ptr<StatWatch>> watches;
  float scaleFactor = 1;
};

HubState& Hub() {
  static engine::ProcessState<std::unique_ptr<HubState>> state;
  std::unique_ptr<HubState>& held = state.Get();
  if (!held) held = std::make_unique<HubState>();
  return *held;
}

int StatInt(int statId) { return static_cast<std::int32_t>(UserData::Stat(statId)); }

bool PremiumPaid(const StatProgressGroupDetail& track) { return UserData::Stat(track.premiumStatId) == StatValue(1); }

bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

// The size of a currency's last change, its fraction dropped.
std::int64_t ChangeOf(const Currency& currency) {
  return engine::SaturatingCast<std::int64_t>(std::fabs(currency.Modifier()));
}

}  // namespace

void CoreHandler::Reflect(engine::TypeInfo<CoreHandler>& type) { (void)type; }

engine::Event<ActionData>& CoreHandler::OnGameActionEvent() { return Hub().onGameActionEvent; }
engine::Event<bool>& CoreHandler::OnLoginEvent() { return Hub().onLoginEvent; }
float CoreHandler::ScaleFactor() { return Hub().scaleFactor; }
void CoreHandler::SetScaleFactor(float factor) { Hub().scaleFactor = factor; }

// Reuses a ticker already on the owner. The tick holds a handle, not a bare pointer, and skips its
// work once the hub is gone.
void CoreHandler::OnCreate() {
  IAPTriggerController::Ins()->Init();
  TickInterval* ticker = Owner().GetComponent<TickInterval>();
  if (!ticker) ticker = &Owner().AddComponent<TickInterval>();
  ticker->interval = 0.5f;
  engine::Handle<CoreHandler> self(*this);
  ticker->onTick = [self] {
    if (self) self.Get()->OnUpdate();
  };
}

// The watch is stored before the subscription, which binds to the object itself; dropping it from
// the hub state while subscribed would leave the profile with a dangling handler.
void CoreHandler::Watch(int statId, std::function<void()> handler) {
  auto& watch = Hub().watches.emplace_back(std::make_unique<StatWatch>(std::move(handler)));
  UserData::Ins()->Subscribe(std::to_string(statId), BaseUserData::Handler::Bind(*watch, &StatWatch::Run), true);
}

// Must run once, since every call adds another set of handlers and watches.
void CoreHandler::Init() {
  // The definitions read the player's stats through this hook: the active layers and unlock conditions below.
  SetUserStatSource([](int statId) { return UserData::Stat(statId); });
  std::shared_ptr<UserCurrency> currencies = UserCurrency::Ins();
  currencies->OnCurrencyUsed.Add([](Currency& currency, UnitApplyType) {
    DoAction(ActionDefinition::UseCurrencyAction(currency.Id()), ChangeOf(currency));
  });
  currencies->OnCurrencyAdded.Add([](Currency& currency, UnitApplyType) {
    DoAction(ActionDefinition::GainCurrencyAction(currency.Id()), ChangeOf(currency));
  });
  UserData::Ins()->onLogin.Add([](bool newDay) { UpdateLogin(newDay); });
  // Loaded now, so that what the watched stats open below, and the season pass's experience, are kept from the
  // first change on.
  UserProgress::Ins();
  UserArena::Ins();
  UserQuest::Ins();

  if (LayerAsset* layers = LayerAsset::Ins()) {
    for (const auto& group : layers->Groups()) {
      if (!group) continue;
      int statId = group->statId;
      Watch(statId, [statId] { LayerHelper::UpdateActiveLayer(statId); });
    }
  }
  if (UnlockContentAsset* unlocks = UnlockContentAsset::Ins()) {
    for (int statId : unlocks->StatIds()) Watch(statId, [statId] { UpdateUnlockCondition(statId); });
  }
  if (StatProgressAsset* tracks = StatProgressAsset::Ins()) {
    for (const auto& track : tracks->groups) {
      if (!track) continue;
      // The watches below capture this pointer, which keeps the definition alive as long as they
      // are.
      std::shared_ptr<const StatProgressGroupDetail> watched = track;
      if (track->type == StatProgressType::Active) {
        Watch(track->statId, [watched] { UpdateActiveProgress(*watched); });
        if (track->premiumStatId != -1) {
          Watch(track->premiumStatId, [watched] { UpdatePremiumActiveProgress(*watched); });
        }
      } else if (track->type == StatProgressType::Passive) {
        // A passive track is driven by its progress stat; the level in statId is worked out from
        // it.
        Watch(track->progressId, [watched] { UpdatePassiveProgress(*watched); });
        if (track->premiumStatId != -1) {
          Watch(track->premiumStatId, [watched] { UpdatePremiumPassiveProgress(*watched); });
        }
      }
    }
  }
  QuestProgressDrawer::Init();
  if (CollectingManager* registry = CollectingManager::Ins()) registry->Init();
  GameSocial::CheckInvitedByInviteLink();
  // Set last, so DoLogin stays shut until every hook is in place.
  initialized_ = true;
}

// Quests take the action first, then the offer triggers, and the event's listeners come last. The
// event carries the action without its value.
void CoreHandler::DoAction(ActionData action, std::int64_t value) {
  UserQuest::DoAction(action, value);
  if (IAPTriggerController* triggers = IAPTriggerController::Ins()) triggers->OnUserAction(action, value);
  Hub().onGameActionEvent.Raise(action);
}

void CoreHandler::EnterLocation(int locationId) {
  if (IAPTriggerController* triggers = IAPTriggerController::Ins()) triggers->OnEnterLocation(locationId);
}

void CoreHandler::ExitLocation(int) {}

// Opens whatever the stat's conditions now allow. A locked feature needs its own condition id
// among them, with the value at or above the requirement: 7 meets a requirement of 5 or 7, not 8.
// Nothing is locked again here when the stat falls.
void CoreHandler::UpdateUnlockCondition(int statId) {
  UnlockContentAsset* asset = UnlockContentAsset::Ins();
  if (!asset) return;
  std::vector<std::shared_ptr<UnlockConditionDetail>> conditions = asset->FindConditions(statId);
  if (conditions.empty()) return;
  int value = StatInt(statId);
  // A copy: unlocking tells the feature's watchers, who may reach the profile again.
  std::vector<std::shared_ptr<Feature>> features = UserData::Features();
  for (const auto& feature : features) {
    if (!feature || !feature->Locked()) continue;
    std::shared_ptr<FeatureConfig> config = feature->Config();
    if (!config) continue;
    for (const auto& condition : conditions) {
      if (condition && condition->id == config->unlockConditionId && value >= condition->requireValue) {
        feature->Unlock();
        break;
      }
    }
  }
  // Gathered over all conditions, so listeners get one event with the whole list, and none when it
  // is empty.
  UserInventory::ItemList unlocked;
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  for (const auto& condition : conditions) {
    if (!condition || value < condition->requireValue) continue;
    for (auto& item : inventory->UnlockItems(condition.get())) unlocked.push_back(std::move(item));
  }
  if (!unlocked.empty()) inventory->onItemsUnlocked.Raise(unlocked);
}

void CoreHandler::UpdateActiveProgress(const StatProgressGroupDetail& track) {
  std::shared_ptr<ProgressDetail> level = track.FindByRequireValue(StatInt(track.statId));
  if (level) UserProgress::Ins()->UnlockProgress(track.id, level.get());
}

// Hands over the premium side of the levels already reached when the premium is paid, and goes on
// only if UnlockPremium returns true. With requirements of 0, 10 and 20 and a stat of 15, the
// first two levels are passed on.
void CoreHandler::UpdatePremiumActiveProgress(const StatProgressGroupDetail& track) {
  if (!PremiumPaid(track) || !UserProgress::Ins()->UnlockPremium(track.id)) return;
  int value = StatInt(track.statId);
  std::vector<std::shared_ptr<ProgressDetail>> reached;
  for (const auto& level : track.progresses) {
    if (level && level->requireValue <= value) reached.push_back(level);
  }
  UserProgress::Ins()->UnlockProgresses(track.id, reached, true);
}

// Keeps the level stat in step with the progress stat. On an accumulating track the total progress
// decides the level; any other track pays for a level out of its progress and keeps the remainder.
// A linked track is updated at the end in both cases.
void CoreHandler::UpdatePassiveProgress(const StatProgressGroupDetail& track) {
  int level = StatInt(track.statId);
  int progress = StatInt(track.progressId);
  if (track.accumulatable) {
    std::shared_ptr<ProgressDetail> reached = track.FindByRequireValue(progress);
    if (reached) {
      if (level < reached->statValue) {
        UserData::SetStat(track.statId, StatValue(reached->statValue));
      } else if (level > reached->statValue) {
        // The level stands above what the progress supports, say 2 against 1. A downgradable level
        // 2 falls to 1; otherwise the progress is raised back to what level 2 requires.
        std::shared_ptr<ProgressDetail> current = track.FindByStatValue(level);
        if (current && current->downgradable) {
          UserData::SetStat(track.statId, StatValue(reached->statValue));
        } else if (current) {
          UserData::SetStat(track.progressId, StatValue(current->requireValue));
        }
      }
      UserProgress::Ins()->UnlockProgress(track.id, reached.get());
    }
  } else if (level < std::numeric_limits<int>::max()) {
    std::shared_ptr<ProgressDetail> next = track.FindByStatValue(level + 1);
    if (next && next->requireValue < progress) {
      // The level goes first, because setting the progress runs this method again through its
      // watch. At level 3 with 250 progress and costs of 100 and 120, the first pass leaves level
      // 4 and 150, the nested one level 5 and 30. In the other order the nested pass would still
      // see level 3 and charge for level 4 a second time.
      UserData::SetStat(track.statId, StatValue(level + 1));
      UserData::SetStat(track.progressId, StatValue(progress - next->requireValue));
    }
  }
  if (std::shared_ptr<StatProgressGroupDetail> linked = track.LinkedGroup()) UpdateActiveProgress(*linked);
}

// The track's own levels are picked by its level stat, the linked track's by this track's progress
// points. The linked part is reached only if UnlockPremium returns true for both.
void CoreHandler::UpdatePremiumPassiveProgress(const StatProgressGroupDetail& track) {
  std::shared_ptr<UserProgress> progress = UserProgress::Ins();
  if (!PremiumPaid(track) || !progress->UnlockPremium(track.id)) return;
  int level = StatInt(track.statId);
  std::vector<std::shared_ptr<ProgressDetail>> reached;
  for (const auto& entry : track.progresses) {
    if (entry && entry->statValue <= level) reached.push_back(entry);
  }
  progress->UnlockProgresses(track.id, reached, true);
  std::shared_ptr<StatProgressGroupDetail> linked = track.LinkedGroup();
  if (!linked || !progress->UnlockPremium(linked->id)) return;
  int points = StatInt(track.progressId);
  std::vector<std::shared_ptr<ProgressDetail>> linkedReached;
  for (const auto& entry : linked->progresses) {
    if (entry && entry->requireValue <= points) linkedReached.push_back(entry);
  }
  progress->UnlockProgresses(linked->id, linkedReached, true);
}

// Before Init, or while another login runs, the caller gets a finished task and nothing starts;
// the day timer and a resume may both ask.
engine::Task<void> CoreHandler::DoLogin() {
  if (!initialized_ || loggingIn_) return engine::Task<void>::FromResult();
  return RunLogin();
}

engine::Task<void> CoreHandler::RunLogin() {
  loggingIn_ = true;
  // The destructor clears the flag on every way out, a thrown error included; otherwise no later
  // login could start. It goes through a handle because the hub may go while the login waits.
  struct Done {
    engine::Handle<CoreHandler> hub;
    ~Done() {
      if (hub) hub.Get()->loggingIn_ = false;
    }
  } done{engine::Handle<CoreHandler>(*this)};
  co_await SynchronizableTime::CacheTimes(UserData::UserId());
  co_await UserData::UpdateLogin();
  // A login that ends while the app is paused leaves the timer to the resume.
  if (!paused_) PrepareForNextDayLogin();
  GlobalConfig* config = GlobalConfig::Ins();
  if (config && config->VerboseLog()) engine::LogInfo("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

// Only one timer is pending at a time. The wait is the rest of the day plus a gap, never below 0.
void CoreHandler::PrepareForNextDayLogin() {
  float seconds = UserData::SecondsForNextDay();
  if (nextDayLoginCall) nextDayLoginCall.Kill();
  engine::Handle<CoreHandler> self(*this);
  nextDayLoginCall = engine::tween::DelayedCall(std::max(0.0f, seconds + kGapLoginTime), [self] {
                       if (!self) return;
                       // Cleared before the login, which sets a new timer: the one now firing must
                       // not be killed from its own callback.
                       self.Get()->nextDayLoginCall = engine::Tween();
                       self.Get()->DoLogin();
                     }).InRealTime();
}

// The timer is dropped on pause. On resume, a day that has ended in between leads to a login,
// which sets the timer again when it finishes; otherwise the timer is set afresh from the time
// left.
void CoreHandler::OnAppPause(bool paused) {
  paused_ = paused;
  if (paused) {
    if (nextDayLoginCall) nextDayLoginCall.Kill();
    nextDayLoginCall = engine::Tween();
    return;
  }
  if (UserData::SecondsForNextDay() <= 0) {
    DoLogin();
  } else {
    PrepareForNextDayLogin();
  }
}

// The new-day refreshes; the season, online rewards and quests run on after the login returns.
void CoreHandler::RefreshNewDay(const std::shared_ptr<UserStore>& store) {
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) arena->UpdateSeason();
  if (std::shared_ptr<UserOnlineReward> onlineRewards = UserOnlineReward::Ins()) onlineRewards->UpdateNewDayLogin();
  if (store) store->UpdateNewDayLogin();
  // The day's new quests already count the login day.
  if (std::shared_ptr<UserQuest> quests = UserQuest::Ins()) {
    quests->UpdateNewDayLogin([] { DoAction(ActionDefinition::LoginDayAction(), 1); });
  }
  UserGatcha::Ins()->UpdateNewDayLogin();
  tracking::TrackingManager::OnFirstLoginDay();
}

void CoreHandler::RefreshSameDay(const std::shared_ptr<UserStore>& store) {
  if (std::shared_ptr<UserOnlineReward> onlineRewards = UserOnlineReward::Ins()) onlineRewards->UpdateLogin();
  if (store) store->UpdateLogin();
  if (std::shared_ptr<UserQuest> quests = UserQuest::Ins()) quests->UpdateLogin();
}

// Shops and store are refreshed first and corrected after that, if cloud storage is on. The login
// event comes last, though work started for a new day may still be running then.
void CoreHandler::UpdateLogin(bool newDay) {
  UserCurrency::UpdateLogin();
  std::shared_ptr<UserShop> shops = UserShop::Ins();
  if (shops) shops->UpdateLogin();
  std::shared_ptr<UserStore> store = UserStore::Ins();
  if (newDay) {
    RefreshNewDay(store);
  } else {
    RefreshSameDay(store);
  }
  if (StoreRemoteData()) {
    if (shops) shops->CorrectSyncShops();
    if (store) store->CorrectSyncStores();
  }
  if (CoreHandler* hub = Ins()) {
    // OnUpdate polls these two lists, so they are rebuilt on each login; shops that do not refresh
    // stay out.
    hub->growableCurrencies = UserCurrency::GrowableCurrencies();
    hub->refreshableShops.clear();
    if (shops) {
      for (const std::shared_ptr<Shop>& shop : shops->Shops()) {
        if (shop->RefreshEnabled()) hub->refreshableShops.push_back(shop);
      }
    }
  }
  OnLoginEvent().Raise(newDay);
}

// Shop refreshes are started here and not waited for.
void CoreHandler::OnUpdate() {
  for (const auto& shop : refreshableShops) {
    if (shop && shop->CanRefresh()) shop->DoRefreshAsync(false);
  }
  for (const auto& currency : growableCurrencies) {
    if (currency) currency->UpdateGrow();
  }
  if (StoreRemoteData()) remotedata::RemoteDataManager::Update();
}

}  // namespace orvix

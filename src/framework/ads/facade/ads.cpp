/*
 * Holds the shared state of the ad layer and turns the game's calls into calls on the controller
 * of the requested format. Init copies the settings, then Build starts the networks and makes the
 * controllers with their units. A show request passes the displayable and already-showing checks,
 * stores its callback under its format and starts the controller; UpdateShowAdsComplete answers it
 * later. Networks and controllers belong to the Ads component, while settings, events and
 * callbacks live in AdsState.
 */
#include "framework/ads/facade/ads.h"

#include <exception>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/runtime/services.h"
#include "framework/ads/controllers/ads_controller.h"
#include "framework/ads/controllers/interstitial_controller.h"
#include "framework/ads/controllers/native_ads_controller.h"
#include "framework/ads/controllers/reward_ads_controller.h"
#include "framework/ads/networks/ads_factory.h"
#include "framework/ads/networks/ads_network.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/foundation/notify/observer_provider.h"
#include "framework/startup/dispatch/main_thread_dispatcher.h"
#include "framework/startup/global_config.h"
#include "framework/startup/remote_config/remote_config.h"

namespace orvix::ads {
namespace {

// The activity class the engine runs the game in on the phone.
constexpr const char* kCurrentActivityClass = "android.app.Activity";

// Kept apart from the component, so settings can be read and listeners added before Init or
// without an Ads instance.
struct AdsState {
  engine::Event<bool> onBannerVisibilityChanged;
  Ads::AdEvent onRewardedAdLoaded;
  Ads::AdEvent onRewardedAdShowed;
  Ads::AdEvent onRewardedAdClicked;
  Ads::AdEvent onRewardedAdCompleted;
  Ads::AdEvent onRewardedAdCanceled;
  Ads::AdFailedEvent onRewardedAdLoadFailed;
  Ads::AdEvent onInterAdLoaded;
  Ads::AdEvent onInterAdShowed;
  Ads::AdEvent onInterAdClicked;
  Ads::AdFailedEvent onInterAdLoadFailed;
  engine::Event<> onAppOpenAdWillShow;
  engine::Event<> onAppOpenAdHide;
  float interAdSkipDuration = 0;
  bool interAdSkipEnabled = false;
  bool forceShowInterstitial = false;
  bool debugMode = false;
  AdsConfig adsConfig;
  // One name for all formats; an interstitial or rewarded request replaces it even when it is then
  // refused.
  std::string customAction = "default";
  float currentTimeScale = 1;
  // Between a pause and its resume, so that a second pause keeps the scale the first one saved.
  bool gamePaused = false;
  engine::Event<bool> onApplicationPause;
  // One slot for each format: a newly accepted request replaces the callback of the one before.
  std::map<AdsType, Ads::Completion> showAdsCallbacks;
  bool adsDisplayable = true;
  ObserverProvider<Ads> observerProvider;
  bool initialized = false;
};

// Events cannot be reassigned, so a reset makes new state.
AdsState& Shared() {
  static engine::ProcessState<std::unique_ptr<AdsState>> state;
  // Checked on each call, so the first caller builds the default state, whichever function that
  // is.
  if (!state.Get()) state.Get() = std::make_unique<AdsState>();
  return *state.Get();
}

// The names are built once, so the returned reference stays valid between calls. A type missing
// from the list makes at() throw, so a new format has to be added here.
const std::string& ScopeOf(AdsType type) {
  static const std::map<AdsType, std::string> scopes = [] {
    std::map<AdsType, std::string> names;
    for (AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::REWARDED, AdsType::NATIVE, AdsType::RWD_INTER,
                         AdsType::APP_OPEN}) {
      names[type] = ToString(type);
    }
    return names;
  }();
  return scopes.at(type);
}

// Gives null both when the format has no controller and when its controller is of another class,
// so callers check the result.
template <typename T>
T* ControllerAs(AdsType type) {
  return dynamic_cast<T*>(Ads::GetAdsController(type));
}

}  // namespace

void Ads::Reflect(engine::TypeInfo<Ads>& type) { type.Base<engine::Component>(); }

bool Ads::Enabled() {
  GlobalConfig* config = GlobalConfig::Ins();
  // Without a GlobalConfig, ads count as enabled.
  return !config || config->adsEnabled;
}

void Ads::Init() {
  AdsState& state = Shared();
  if (!Enabled()) {
    // Returning before initialized is set also keeps the controller and network lookups at null.
    state.adsDisplayable = false;
    return;
  }
  if (state.initialized) return;
  Ads* ads = Ins();
  // The flag is still false here, so Init can be called again once an instance exists.
  if (!ads) return;
  // Must be set before Build: GetAdsController gives null until then, and controllers use it in
  // their own Init to find each other.
  state.initialized = true;
  GlobalConfig* global = GlobalConfig::Ins();
  state.debugMode = global && global->DebugLog();
  ThirdPartyConfig* settings = ThirdPartyConfig::Ins();
  state.adsConfig = settings ? settings->adsConfig : AdsConfig{};
  // These two overwrite whatever was set through the setters before Init; changes made afterwards
  // stay.
  state.interAdSkipDuration = state.adsConfig.skipAdsDuration;
  state.interAdSkipEnabled = state.adsConfig.skipAds;
  ads->Build();
}

// Networks come first because the controllers' units are registered with them. The order of the
// formats matters too: with REWARDED listed before INTERSTITIAL, the interstitial controller finds
// the rewarded one to listen to; the other way round it does not.
void Ads::Build() {
  MakeNetworks();
  for (const std::shared_ptr<AdsNetwork>& network : networkOrder_) network->Init();
  for (const AdsFormatConfig& format : Shared().adsConfig.AdsPlatform().formats) MakeController(format);
}

void Ads::MakeNetworks() {
  for (const AdsNetworkConfig& config : Shared().adsConfig.networks) {
    // When an id is listed twice, the first enabled entry that could be created wins.
    if (!config.enabled || adsNetworks_.contains(config.id)) continue;
    try {
      std::shared_ptr<AdsNetwork> network = AdsFactory::CreateAdsNetwork(config);
      adsNetworks_[config.id] = network;
      // Keeps the networks in the order of the config list, which Build follows when it starts
      // them.
      networkOrder_.push_back(std::move(network));
    } catch (const CreatorMissingError& error) {
      engine::LogWarning("{}", error.what());
    } catch (const WrongClassError& error) {
      engine::LogError("{}", error.what());
    }
  }
}

void Ads::MakeController(const AdsFormatConfig& format) {
  AdsType type = format.type;
  // A disabled format gets no controller, so requests for it are refused as not displayable.
  // Without a remote value the format stays on.
  if (RemoteConfig::GetBool(std::string(DisableRemoteKey(type)), false)) {
    engine::LogWarning("{} is disabled by Remote Config", ToString(type));
    return;
  }
  // A format listed twice keeps its first controller, which then receives the units of both
  // entries.
  if (!adsControllers_.contains(type)) {
    try {
      adsControllers_[type] = AdsFactory::CreateAdsController(type);
    } catch (const CreatorMissingError& error) {
      engine::LogWarning("{}", error.what());
      return;
    } catch (const WrongClassError& error) {
      engine::LogError("{}", error.what());
      return;
    }
  }
  AdsController& controller = *adsControllers_[type];
  for (const DisplayConfig& display : format.displays) {
    auto network = adsNetworks_.find(display.networkId);
    // The network is disabled, absent from the config or could not be created.
    if (network == adsNetworks_.end()) continue;
    try {
      controller.AddDisplayer(network->second->RegisterDisplayer(type, display));
    } catch (const std::exception& error) {
      engine::LogError("{}", error.what());
    }
  }
  // Must follow the loop, since the app-open and native controllers choose their unit here from
  // those added.
  controller.OnAllSet();
}

// True only when ads are enabled, the global flag is on, and the format has a controller whose own
// flag is on. A true result therefore lets callers use GetAdsController without a null check.
bool Ads::Displayable(AdsType type) {
  AdsController* controller = GetAdsController(type);
  return Enabled() && Shared().adsDisplayable && controller && controller->Displayable();
}

// A request for a format already showing is answered false at once, and the callback stored for
// the running ad is untouched. A format that is not displayable is refused without an answer.
bool Ads::AcceptRequest(AdsType type, const Completion& callback) {
  if (!Displayable(type)) return false;
  if (!IsShowing(type)) return true;
  if (callback) callback(false);
  return false;
}

void Ads::Request(AdsType type, Completion callback) {
  if (!AcceptRequest(type, callback)) return;
  Shared().showAdsCallbacks[type] = std::move(callback);
  GetAdsController(type)->ShowAds();
}

void Ads::ShowBanner() {
  if (Displayable(AdsType::BANNER)) GetAdsController(AdsType::BANNER)->ShowAds();
}

void Ads::HideBanner() {
  // Hiding skips the displayable check, so a banner can still be taken down after ads were
  // switched off.
  if (AdsController* controller = GetAdsController(AdsType::BANNER)) controller->HideAds();
}

void Ads::ShowInterstitial(Completion onDone) { ShowInterstitial("default", std::move(onDone)); }

void Ads::ShowInterstitial(std::string action, Completion onDone) {
  AdsState& state = Shared();
  state.customAction = std::move(action);
  // AcceptRequest would refuse this case silently, so the interstitial request gets its false
  // answer here.
  if (!Displayable(AdsType::INTERSTITIAL)) {
    if (onDone) onDone(false);
    return;
  }
  if (!AcceptRequest(AdsType::INTERSTITIAL, onDone)) return;
  auto* controller = ControllerAs<InterstitialController>(AdsType::INTERSTITIAL);
  // Stored before ShowAds, because a refusal by the cool-down or a no-fill is answered from within
  // that call.
  state.showAdsCallbacks[AdsType::INTERSTITIAL] = std::move(onDone);
  // The force applies to this one call and is then cleared in both places. A request refused above
  // returns earlier and leaves the shared flag set for the next one.
  if (controller) controller->forceShow = state.forceShowInterstitial;
  GetAdsController(AdsType::INTERSTITIAL)->ShowAds();
  if (controller) controller->forceShow = false;
  Shared().forceShowInterstitial = false;
}

void Ads::ShowRewardAds(Completion onCompleted, const RewardsAdsPlacementName& placementName) {
  ShowRewardAds("default", std::move(onCompleted), placementName);
}

void Ads::ShowRewardAds(std::string action, Completion onCompleted, const RewardsAdsPlacementName& placementName) {
  Shared().customAction = std::move(action);
  if (auto* controller = ControllerAs<RewardAdsController>(AdsType::REWARDED)) {
    // Set before the request, since the controller reads the name as soon as it shows.
    controller->customPlacementName = placementName.name;
  }
  Request(AdsType::REWARDED, std::move(onCompleted));
}

void Ads::ShowRewardInter(Completion onCompleted) { ShowRewardInter("default", std::move(onCompleted)); }

void Ads::ShowRewardInter(std::string action, Completion onCompleted) {
  Shared().customAction = std::move(action);
  Request(AdsType::RWD_INTER, std::move(onCompleted));
}

void Ads::ShowNative(const NativeAdsData& request) {
  if (!Displayable(AdsType::NATIVE)) return;
  if (auto* controller = ControllerAs<NativeAdsController>(AdsType::NATIVE)) controller->ShowAds(request);
}

void Ads::HideNative(const NativeAdsData& request) {
  // Not gated by the displayable check, just like hiding the banner.
  if (auto* controller = ControllerAs<NativeAdsController>(AdsType::NATIVE)) controller->HideAds(request);
}

// The global flag alone. The overload below reads only the controller's own flag, while
// Displayable combines both with the enabled switch.
bool Ads::IsDisplayable() { return Shared().adsDisplayable; }

bool Ads::IsDisplayable(AdsType type) {
  AdsController* controller = GetAdsController(type);
  return controller && controller->Displayable();
}

bool Ads::IsAvailable(AdsType type) {
  AdsController* controller = GetAdsController(type);
  return controller && controller->AdsAvailable();
}

bool Ads::IsShowing(AdsType type) {
  AdsController* controller = GetAdsController(type);
  return controller && controller->IsShowing();
}

bool Ads::IsNativeAdsReady(NativeAdsType size) {
  auto* controller = ControllerAs<NativeAdsController>(AdsType::NATIVE);
  return controller && controller->IsAdReady(size);
}

float Ads::BannerSize() {
  AdsController* controller = GetAdsController(AdsType::BANNER);
  // The height of the current banner: a size of 320 by 50 gives 50. It is 0 without a controller
  // or while no banner is current.
  return controller ? controller->DisplaySize().y : 0;
}

const BannerConfig& Ads::GetBannerConfig() { return Shared().adsConfig.banner; }
const AppOpenAdsConfig& Ads::GetAppOpenAdsConfig() { return Shared().adsConfig.appOpenAds; }
const AdsConfig& Ads::GetAdsConfig() { return Shared().adsConfig; }

// Null before Init, without an Ads instance, or when the format has no controller. The map keeps
// ownership, so callers must not delete the result.
AdsController* Ads::GetAdsController(AdsType type) {
  if (!Shared().initialized) return nullptr;
  Ads* ads = Ins();
  if (!ads) return nullptr;
  auto found = ads->adsControllers_.find(type);
  return found == ads->adsControllers_.end() ? nullptr : found->second.get();
}

AdsNetwork* Ads::GetAdsNetwork(AdsNetworkID id) {
  if (!Shared().initialized) return nullptr;
  Ads* ads = Ins();
  if (!ads) return nullptr;
  auto found = ads->adsNetworks_.find(id);
  return found == ads->adsNetworks_.end() ? nullptr : found->second.get();
}

// Reads ThirdPartyConfig directly rather than the copy made by Init, so it also answers before
// Init.
const AdsNetworkConfig* Ads::GetAdsNetworkConfig(AdsNetworkID id) {
  ThirdPartyConfig* settings = ThirdPartyConfig::Ins();
  return settings ? settings->adsConfig.FindAdsNetwork(id) : nullptr;
}

void Ads::SetDisplayable(bool displayable) {
  if (!Enabled()) return;
  // The flag gates later requests; an ad already on screen is not hidden here.
  Shared().adsDisplayable = displayable;
  Notify(std::string());
}

void Ads::SetDisplayable(AdsType type, bool displayable) {
  if (!Enabled()) return;
  if (AdsController* controller = GetAdsController(type)) controller->SetDisplayable(displayable);
  // Subscribers of the format are told even when it has no controller and no flag was changed.
  Notify(type);
}

void Ads::Subscribe(Handler handler, bool notifyInstant) {
  Shared().observerProvider.Subcribe(std::string(), std::move(handler));
  // Goes through the same Notify as a real change rather than calling the new handler alone.
  if (notifyInstant) Notify(std::string());
}

void Ads::Subscribe(AdsType type, Handler handler, bool notifyInstant) {
  Shared().observerProvider.Subcribe(ScopeOf(type), std::move(handler));
  if (notifyInstant) Notify(type);
}

void Ads::Unsubscribe(const Handler& handler) { Shared().observerProvider.Unsubscribe(std::string(), handler); }

// The type has to be the one given when subscribing, because handlers are kept by scope.
void Ads::Unsubscribe(AdsType type, const Handler& handler) {
  Shared().observerProvider.Unsubscribe(ScopeOf(type), handler);
}

void Ads::Notify(AdsType type) { Notify(ScopeOf(type)); }

void Ads::Notify(const std::string& scope) {
  Ads* ads = Ins();
  // Handlers receive the Ads instance, so without one there is nothing to pass and nobody is told.
  if (!ads) return;
  if (scope.empty()) {
    Shared().observerProvider.Notify(*ads);
  } else {
    Shared().observerProvider.Notify(*ads, {scope});
  }
}

void Ads::UpdateShowAdsComplete(AdsType type, bool completed) {
  auto found = Shared().showAdsCallbacks.find(type);
  // A request made without a callback stores an empty function, which must not be called.
  if (found == Shared().showAdsCallbacks.end() || !found->second) return;
  // A copy: the callback may make the next request, which replaces the stored one.
  Completion callback = found->second;
  callback(completed);
}

// The work is queued for the main thread, so the scale may not have changed yet when this returns.
// With a scale of 1.5, the first pause saves 1.5 and sets 0; a second pause leaves the 1.5 in
// place, and resuming brings it back.
void Ads::PauseGame() {
  MainThreadDispatcher::Enqueue([] {
    AdsState& state = Shared();
    if (!state.gamePaused) state.currentTimeScale = engine::time::Scale();
    state.gamePaused = true;
    engine::time::SetScale(0);
    engine::Audio().PauseAll();
  });
}

void Ads::ResumeGame() {
  MainThreadDispatcher::Enqueue([] {
    AdsState& state = Shared();
    state.gamePaused = false;
    // The scale saved by the last pause, or 1 when there has been none.
    engine::time::SetScale(state.currentTimeScale);
    engine::Audio().ResumeAll();
  });
}

engine::Routine Ads::CallDelay(float seconds, std::function<void()> action) {
  Ads* ads = Ins();
  // Without an instance the routine is empty and the action does not run.
  if (!ads) return {};
  return ads->RunDelayed(seconds, std::move(action));
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
engine::Routine Ads::RunDelayed(float seconds, std::function<void()> action) {
  co_await engine::RealSeconds(seconds);
  action();
}

void Ads::CallJavaFunc(const std::string& func, const engine::NativeArguments& args) {
  engine::CallNativeStatic(kCurrentActivityClass, func, args);
}

void Ads::OnAppPause(bool paused) {
  // Listeners hear of both pausing and resuming, and on resuming they run before the app-open ad
  // is asked to show.
  Shared().onApplicationPause(paused);
  if (paused) return;
  // The lookup is null before Init or without an app-open controller, and then only the event goes
  // out.
  if (AdsController* appOpen = GetAdsController(AdsType::APP_OPEN)) appOpen->ShowAds();
}

const std::string& Ads::CustomAction() { return Shared().customAction; }
void Ads::SetCustomAction(std::string action) { Shared().customAction = std::move(action); }
float Ads::InterAdSkipDuration() { return Shared().interAdSkipDuration; }
// Does not move a cool-down already running; the new length counts from its next restart.
void Ads::SetInterAdSkipDuration(float seconds) { Shared().interAdSkipDuration = seconds; }
bool Ads::InterAdSkipEnabled() { return Shared().interAdSkipEnabled; }
// Read at each interstitial request, so a change works at once, even during a cool-down.
void Ads::SetInterAdSkipEnabled(bool enabled) { Shared().interAdSkipEnabled = enabled; }
bool Ads::ForceShowInterstitial() { return Shared().forceShowInterstitial; }
void Ads::SetForceShowInterstitial(bool force) { Shared().forceShowInterstitial = force; }
bool Ads::DebugMode() { return Shared().debugMode; }
void Ads::SetDebugMode(bool debug) { Shared().debugMode = debug; }
// The scale saved by the last pause, not the live one.
float Ads::CurrentTimeScale() { return Shared().currentTimeScale; }

// The event accessors return references into the shared state, which Init does not replace, so
// listeners added before Init remain.
engine::Event<bool>& Ads::onBannerVisibilityChanged() { return Shared().onBannerVisibilityChanged; }
engine::Event<bool>& Ads::onApplicationPause() { return Shared().onApplicationPause; }
Ads::AdEvent& Ads::OnRewardedAdLoaded() { return Shared().onRewardedAdLoaded; }
Ads::AdEvent& Ads::OnRewardedAdShowed() { return Shared().onRewardedAdShowed; }
Ads::AdEvent& Ads::OnRewardedAdClicked() { return Shared().onRewardedAdClicked; }
Ads::AdEvent& Ads::OnRewardedAdCompleted() { return Shared().onRewardedAdCompleted; }
Ads::AdEvent& Ads::OnRewardedAdCanceled() { return Shared().onRewardedAdCanceled; }
Ads::AdFailedEvent& Ads::OnRewardedAdLoadFailed() { return Shared().onRewardedAdLoadFailed; }
Ads::AdEvent& Ads::OnInterAdLoaded() { return Shared().onInterAdLoaded; }
Ads::AdEvent& Ads::OnInterAdShowed() { return Shared().onInterAdShowed; }
Ads::AdEvent& Ads::OnInterAdClicked() { return Shared().onInterAdClicked; }
Ads::AdFailedEvent& Ads::OnInterAdLoadFailed() { return Shared().onInterAdLoadFailed; }
engine::Event<>& Ads::OnAppOpenAdWillShow() { return Shared().onAppOpenAdWillShow; }
engine::Event<>& Ads::OnAppOpenAdHide() { return Shared().onAppOpenAdHide; }

}  // namespace orvix::ads

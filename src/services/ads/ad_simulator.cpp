/*
 * Plays the part of an ad SDK by putting each answer in a queue instead of calling back at once.
 * Requests change state or build a view, then hand their callbacks to Later; a clock object in the
 * scene calls Tick every frame, which runs whatever has come due. Banners, full-screen cards and
 * native ads share that queue and the settings. The simulator must be owned by a shared_ptr before
 * its first queued answer, because the clock reaches it through a weak pointer and would otherwise
 * never tick it.
 */
#include "services/ads/ad_simulator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "services/ads/ad_simulator_clock.h"
#include "services/ads/native_ads_plugin.h"

namespace services {
namespace {

constexpr int kAnswerFrames = 2;
constexpr int kNoFillCode = 204;
constexpr int kDisplayFailedCode = -23;
constexpr float kBannerRetrySeconds = 30;
// The banner spans a phone 375 density-independent pixels wide, drawn across the 750-unit canvas: its 50 dp are the
// 100 units that the game keeps free for it by default.
constexpr float kCanvasUnitsPerDp = 750.f / 375.f;

// Kept across loads, the view does not go away with the scene it was opened in; it stays until
// Drop.
engine::SceneObject& Build(std::string_view templateName) {
  engine::SceneObject& root = engine::scene::Instantiate(templateName);
  engine::World::Get().KeepAcrossLoads(root);
  return root;
}

void OnClick(engine::SceneObject& root, std::string_view path, std::function<void()> action) {
  engine::SceneObject* object = root.Find(path);
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.Add(std::move(action));
}

// Clearing the handle makes checks such as `if (card_)` false straight away, whenever Destroy
// takes effect.
void Drop(engine::Handle<engine::SceneObject>& view) {
  if (view) view->Destroy();
  view = nullptr;
}

int SizeArgument(const engine::NativeArguments& arguments) {
  if (arguments.empty()) throw std::invalid_argument("the native ad size is missing");
  return static_cast<int>(arguments[0].AsInt());
}

}  // namespace

AdSimulator::AdSimulator(AdSimulatorSettings settings) : settings_(settings) {}

AdSimulator::~AdSimulator() {
  if (appSuspended_) engine::Tweens::Get().HoldRealTime(false);
}

// The plug-in's methods can be called as soon as this returns, while the initialized callback
// waits in the queue.
void AdSimulator::Initialize() {
  RegisterNativePlugin();
  Later([this] { onSdkInitialized(); });
}

void AdSimulator::ShowMediationDebugger() {
  engine::LogInfo("Ad simulator: the mediation debugger has nothing to show");
}

// Both limits must be met: an action queued in frame 10 with a delay of 1 second runs in frame 12
// at the earliest, and not before the second is over. A negative delay counts as none.
void AdSimulator::Later(std::function<void()> action, float seconds) {
  EnsureClock();
  pending_.push_back(
      {engine::time::Frame() + kAnswerFrames, engine::time::RealSeconds() + std::max(seconds, 0.f), std::move(action)});
}

void AdSimulator::EnsureClock() {
  if (clock_) return;
  engine::SceneObject& object = engine::World::Get().CreateObject("(Ad simulator)");
  engine::World::Get().KeepAcrossLoads(object);
  object.AddComponent<AdSimulatorClock>().simulator = weak_from_this();
  clock_ = object;
}

void AdSimulator::Tick(float realDelta) {
  if (card_ && countdown_ > 0) {
    countdown_ = std::max(countdown_ - realDelta, 0.f);
    // The clamp above makes the count-down land on exactly 0, so this comparison holds in one tick
    // per card and the reward is marked there.
    if (countdown_ == 0) cardState_.earned = true;
    if (engine::SceneObject* label = card_->Find("Countdown")) {
      // Rounding up shows 4.2 seconds as "5" and keeps "1" on screen until the time is really
      // over, when the label goes blank.
      int shown = static_cast<int>(std::ceil(countdown_));
      label->GetComponent<engine::Text>()->SetText(shown > 0 ? std::to_string(shown) : "");
    }
  }
  // Due actions are taken out of the queue before any runs, since an action may call Later and
  // grow pending_, which would break a loop over it. Actions due in the same frame keep the order
  // they were queued in.
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  const std::int64_t frame = engine::time::Frame();
  const double now = engine::time::RealSeconds();
  for (Pending& entry : pending_) {
    bool ready = entry.frame <= frame && entry.realSeconds <= now;
    (ready ? due : waiting).push_back(std::move(entry));
  }
  pending_ = std::move(waiting);
  for (Pending& entry : due) entry.action();
}

MediationAdInfo AdSimulator::InfoOf(const std::string& format, const std::string& adUnit) const {
  return {"Simulator", adUnit, format, settings_.revenue};
}

std::string AdSimulator::FormatName(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return "INTER";
    case FullScreenFormat::Rewarded: return "REWARDED";
    case FullScreenFormat::AppOpen: return "APPOPEN";
  }
  return "";
}

// Banners.

void AdSimulator::CreateBanner(const std::string& adUnit, BannerPosition) {
  // Until the load succeeds this entry makes ShowBanner do nothing.
  bannerLoaded_[adUnit] = false;
  LoadBanner(adUnit);
}

void AdSimulator::LoadBanner(const std::string& adUnit) {
  Later(
      [this, adUnit] {
        // The setting is read when the answer is due, not when the load was asked for, so
        // SetSettings also affects loads under way.
        if (settings_.noFill) {
          banner.loadFailed(adUnit, MediationError{kNoFillCode, "No Fill"});
          // The SDK tries a banner again by itself.
          Later([this, adUnit] { LoadBanner(adUnit); }, kBannerRetrySeconds);
          return;
        }
        bannerLoaded_[adUnit] = true;
        banner.loaded(adUnit);
      },
      settings_.loadDelaySeconds);
}

void AdSimulator::SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) {}

void AdSimulator::SetBannerBackgroundColor(const std::string&, engine::Color) {}

void AdSimulator::ShowBanner(const std::string& adUnit) {
  // A show before the load is done is dropped, not remembered. One strip is up at a time whatever
  // the unit, so another unit has to wait for HideBanner.
  if (!bannerLoaded_[adUnit] || bannerView_) return;
  engine::SceneObject& view = Build("ads/test_ad_banner");
  if (engine::SceneObject* strip = view.Find("Strip")) {
    strip->GetComponent<engine::RectTransform>()->SetSizeDelta({0, kBannerHeightDp * kCanvasUnitsPerDp});
  }
  OnClick(view, "Strip", [this, adUnit] { banner.clicked(adUnit); });
  bannerView_ = view;
  shownBanner_ = adUnit;
  Later([this, adUnit] { banner.revenuePaid(adUnit, InfoOf("BANNER", adUnit)); });
}

// The loaded mark stays, so the same banner can be shown again without a new load.
void AdSimulator::HideBanner(const std::string&) { Drop(bannerView_); }

// Full-screen ads.

void AdSimulator::Load(FullScreenFormat format, const std::string& adUnit) {
  Later(
      [this, format, adUnit] {
        if (settings_.noFill) {
          // A failed load also takes back an ad that an earlier load had made ready.
          ready_[{format, adUnit}] = false;
          Callbacks(format).loadFailed(adUnit, MediationError{kNoFillCode, "No Fill"});
          return;
        }
        ready_[{format, adUnit}] = true;
        Callbacks(format).loaded(adUnit);
      },
      settings_.loadDelaySeconds);
}

// Uses find because a unit never loaded must read as not ready without adding an entry.
bool AdSimulator::IsReady(FullScreenFormat format, const std::string& adUnit) const {
  auto found = ready_.find({format, adUnit});
  return found != ready_.end() && found->second;
}

void AdSimulator::Show(FullScreenFormat format, const std::string& adUnit) {
  // A refused show leaves the ready mark as it was; only opening the card uses up the loaded ad.
  if (!IsReady(format, adUnit) || settings_.failDisplay || card_) {
    Later([this, format, adUnit] {
      Callbacks(format).displayFailed(adUnit, MediationError{kDisplayFailedCode, "display failed"},
                                      InfoOf(FormatName(format), adUnit));
    });
    return;
  }
  ready_[{format, adUnit}] = false;
  OpenCard(format, adUnit);
}

void AdSimulator::OpenCard(FullScreenFormat format, const std::string& adUnit) {
  engine::SceneObject& view = Build("ads/test_ad_card");
  OnClick(view, "Close", [this] { CloseCard(); });
  OnClick(view, "Open", [this] { ClickCard(); });
  if (engine::SceneObject* title = view.Find("Title")) {
    title->GetComponent<engine::Text>()->SetText(format == FullScreenFormat::Rewarded ? "Rewarded ad" : "Ad");
  }
  card_ = view;
  cardState_ = {format, adUnit, false};
  // Tick marks the reward only while counting down from above 0, so a setting of 0 is raised a
  // little; otherwise a rewarded ad could never earn.
  countdown_ = std::max(settings_.countdownSeconds, 0.01f);
  engine::Tweens::Get().HoldRealTime(true);
  // For a show in frame 100, displayed and revenue come in frame 102 at the earliest and the pause
  // in frame 104.
  Later([this, format, adUnit] {
    Callbacks(format).displayed(adUnit, InfoOf(FormatName(format), adUnit));
    Callbacks(format).revenuePaid(adUnit, InfoOf(FormatName(format), adUnit));
    // The app goes to the background once the ad's own screen is up, after the game has heard of it.
    Later([this] {
      // The card may have been closed in between, and pausing then could leave the app paused with
      // no card to end it.
      if (card_) SuspendApp(true);
    });
  });
}

void AdSimulator::ClickCard() {
  if (!card_) return;
  // The state is copied because another card may have replaced cardState_ by the time the answer
  // runs.
  Later([this, state = cardState_] {
    Callbacks(state.format).clicked(state.adUnit, InfoOf(FormatName(state.format), state.adUnit));
  });
}

// The card goes at once and its answers follow through the queue. The app is resumed first, so the
// game is running again when it hears of the reward and then of the end. Closing before the
// count-down is over leaves `earned` false, and only the hidden callback comes.
void AdSimulator::CloseCard() {
  if (!card_) return;
  Drop(card_);
  CardState state = cardState_;
  countdown_ = 0;
  Later([this, state] {
    SuspendApp(false);
    engine::Tweens::Get().HoldRealTime(false);
    if (state.format == FullScreenFormat::Rewarded && state.earned) {
      Callbacks(state.format).rewardReceived(state.adUnit, "coins", 1);
    }
    Callbacks(state.format).hidden(state.adUnit, InfoOf(FormatName(state.format), state.adUnit));
  });
}

void AdSimulator::SuspendApp(bool suspended) {
  // Pause messages go out only on a change, so a card closed before the app was paused sends no
  // resume.
  if (appSuspended_ == suspended) return;
  appSuspended_ = suspended;
  engine::World::Get().SendPause(suspended);
}

// The native-ad plug-in.

void AdSimulator::RegisterNativePlugin() {
  // The registered methods hold a weak pointer, so they neither keep the simulator alive nor use
  // it after it has gone; they return an empty value then.
  std::weak_ptr<AdSimulator> self = weak_from_this();
  auto call = [self](engine::Value (AdSimulator::*method)(const engine::NativeArguments&)) {
    return [self, method](const engine::NativeArguments& arguments) {
      std::shared_ptr<AdSimulator> simulator = self.lock();
      return simulator ? ((*simulator).*method)(arguments) : engine::Value();
    };
  };
  engine::RegisterNativeClass(std::string(native_ads_plugin::kClassName))
      .Method(std::string(native_ads_plugin::kInitNativeAds), call(&AdSimulator::InitNativeAds))
      .Method(std::string(native_ads_plugin::kIsNativeAdsReady),
              [self](const engine::NativeArguments& arguments) {
                std::shared_ptr<AdSimulator> simulator = self.lock();
                return simulator ? simulator->IsNativeAdsReady(arguments) : engine::Value(false);
              })
      .Method(std::string(native_ads_plugin::kShowNativeAds), call(&AdSimulator::ShowNativeAds))
      .Method(std::string(native_ads_plugin::kHideNativeAds), call(&AdSimulator::HideNativeAds));
}

// Each call replaces the list of units and starts a load for sizes 0 and 1. An argument that is
// not an array leaves the list empty.
engine::Value AdSimulator::InitNativeAds(const engine::NativeArguments& arguments) {
  nativeUnits_.clear();
  if (!arguments.empty() && arguments[0].IsArray()) {
    for (const engine::Value& unit : arguments[0].AsArray()) nativeUnits_.push_back(unit.AsString());
  }
  LoadNative(0);
  LoadNative(1);
  return {};
}

void AdSimulator::LoadNative(int size) {
  Later(
      [this, size] {
        if (settings_.noFill) {
          nativeReady_[size] = false;
          std::string unit = nativeUnits_.empty() ? "" : nativeUnits_.front();
          // The failure text joins size and first unit, as in "1_unitA", while a success sends
          // just the size.
          Answer(native_ads_plugin::kOnNativeLoadedAdFailed, std::to_string(size) + "_" + unit);
          return;
        }
        nativeReady_[size] = true;
        Answer(native_ads_plugin::kOnNativeAdLoaded, std::to_string(size));
      },
      settings_.loadDelaySeconds);
}

engine::Value AdSimulator::IsNativeAdsReady(const engine::NativeArguments& arguments) const {
  auto found = nativeReady_.find(SizeArgument(arguments));
  return found != nativeReady_.end() && found->second;
}

engine::Value AdSimulator::ShowNativeAds(const engine::NativeArguments& arguments) {
  if (arguments.size() < 5) throw std::invalid_argument("ShowNativeAds takes a size and a rectangle");
  const int size = SizeArgument(arguments);
  // A size has one view at most, so showing it again replaces the old rectangle.
  Drop(nativeViews_[size]);
  engine::SceneObject& view = Build("ads/test_ad_native");
  auto top = static_cast<float>(arguments[1].AsInt());
  auto left = static_cast<float>(arguments[2].AsInt());
  auto width = static_cast<float>(arguments[3].AsInt());
  auto height = static_cast<float>(arguments[4].AsInt());
  engine::Canvas* canvas = view.GetComponent<engine::Canvas>();
  engine::SceneObject* rect = view.Find("Rect");
  if (canvas && rect) {
    canvas->Fit();
    // The plug-in measures from the screen's top left, the canvas from its bottom left.
    const float screenHeight = canvas->CanvasToScreen(canvas->Size()).y;
    // On a screen 1000 pixels high, a top of 100 and a height of 200 give the y values 900 and
    // 700. Where a canvas unit is one pixel, the anchored y is then 900 - 1000 = -100, counted
    // down from the canvas's top edge.
    glm::vec2 topLeft = canvas->ScreenToCanvas({left, screenHeight - top});
    glm::vec2 bottomRight = canvas->ScreenToCanvas({left + width, screenHeight - top - height});
    auto* transform = rect->GetComponent<engine::RectTransform>();
    transform->SetAnchoredPosition({topLeft.x, topLeft.y - canvas->Size().y});
    transform->SetSizeDelta({bottomRight.x - topLeft.x, topLeft.y - bottomRight.y});
  }
  nativeViews_[size] = view;
  // Showing uses up the ad; HideNativeAds starts the load of the next one for this size.
  nativeReady_[size] = false;
  std::string unit = nativeUnits_.empty() ? "" : nativeUnits_.front();
  // The revenue is sent in millionths: 0.01 gives "unitA_Simulator_10000_USD_1".
  const auto micros = static_cast<long long>(std::llround(settings_.revenue * 1e6));
  Answer(native_ads_plugin::kOnNativeAdPaid, unit + "_Simulator_" + std::to_string(micros) + "_USD_1");
  return {};
}

engine::Value AdSimulator::HideNativeAds(const engine::NativeArguments& arguments) {
  const int size = SizeArgument(arguments);
  Drop(nativeViews_[size]);
  LoadNative(size);
  return {};
}

bool AdSimulator::NativeShown(int size) const {
  auto found = nativeViews_.find(size);
  return found != nativeViews_.end() && static_cast<bool>(found->second);
}

void AdSimulator::Answer(std::string_view message, std::string text) {
  // The message is copied into a string because the view passed in may no longer be valid frames
  // later.
  Later([message = std::string(message), text = std::move(text)] {
    engine::SendMessageToObject(std::string(native_ads_plugin::kAnswerObject), message, text);
  });
}

void AdSimulatorClock::Update() {
  // The locked pointer keeps the simulator alive through the whole tick, even if an action
  // replaces it through SetMediation.
  if (std::shared_ptr<AdSimulator> sdk = simulator.lock()) sdk->Tick(engine::time::RealDelta());
}

// The SDK in use.

namespace {

struct CurrentSdk {
  std::shared_ptr<MediationSdk> sdk;
};

CurrentSdk& Current() {
  static engine::ProcessState<CurrentSdk> current;
  return current.Get();
}

}  // namespace

// The simulator is made on first use if nothing was set, and again after SetMediation was given
// null. The reference does not own the SDK, so it should not be held across a SetMediation call.
MediationSdk& Mediation() {
  CurrentSdk& current = Current();
  if (!current.sdk) current.sdk = std::make_shared<AdSimulator>();
  return *current.sdk;
}

void SetMediation(std::shared_ptr<MediationSdk> sdk) { Current().sdk = std::move(sdk); }

void RegisterAdSimulatorTypes() { engine::types::Register<AdSimulatorClock>("AdSimulatorClock"); }

}  // namespace services

/*
 * Requests a native ad over the content rectangle and switches the background and the events with
 * it. Start allows this when the config enables ads or there is no config. UpdateShowing then
 * either requests a ready ad or notes a wait, which OnAdsChanged ends once an ad is ready. After a
 * request, adsShown_ makes OnAdsChanged ignore notifications until the next enabling.
 */
#include "framework/ads/widgets/ui_native_ads.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "framework/ads/facade/ads.h"
#include "framework/player/core/core_handler.h"
#include "framework/startup/global_config.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {
namespace {

bool ReadyAndDisplayable(NativeAdsType size) {
  return Ads::IsNativeAdsReady(size) && Ads::IsDisplayable(AdsType::NATIVE) && Ads::IsDisplayable();
}

}  // namespace

void UINativeAds::Reflect(engine::TypeInfo<UINativeAds>& type) {
  type.Base<engine::Component>()
      .Field("adsType", &UINativeAds::adsType)
      .Field("background", &UINativeAds::background)
      .Field("content", &UINativeAds::content)
      .Field("textColor", &UINativeAds::textColor)
      .Field("actionColor", &UINativeAds::actionColor)
      .Field("showEvent", &UINativeAds::showEvent)
      .Field("dismissEvent", &UINativeAds::dismissEvent);
}

void UINativeAds::Start() {
  GlobalConfig* config = GlobalConfig::Ins();
  if (!config || config->adsEnabled) {
    initialized_ = true;
    UpdateShowing();
    return;
  }
  if (background) background->SetActive(false);
  if (content) content->Owner().SetActive(false);
}

void UINativeAds::OnEnable() {
  adsShown_ = false;
  Ads::Subscribe(AdsType::NATIVE, Ads::Handler::Bind(*this, &UINativeAds::OnAdsChanged), true);
  // Before Start has set initialized_, the first update is left to Start; later enablings make it
  // here.
  if (initialized_) UpdateShowing();
}

void UINativeAds::OnDisable() {
  Ads::Unsubscribe(AdsType::NATIVE, Ads::Handler::Bind(*this, &UINativeAds::OnAdsChanged));
  if (initialized_) Ads::HideNative(NativeAdsData(adsType));
  // Dropped so that a wait from this enabling does not carry over to the next.
  waitAdsForShow_ = false;
}

void UINativeAds::UpdateShowing() {
  bool ready = Ads::IsNativeAdsReady(adsType);
  bool displayable = Ads::IsDisplayable(AdsType::NATIVE) && Ads::IsDisplayable();
  if (displayable) {
    if (ready) {
      ShowAd();
    } else {
      // A missing fill is tracked only when ads may be displayed, so a blocked display is not
      // counted as one.
      tracking::TrackingManager::OnNativeNoFill();
      waitAdsForShow_ = true;
    }
  }
  SetVisible(ready && displayable);
}

void UINativeAds::OnAdsChanged(Ads&) {
  if (adsShown_) return;
  if (!ReadyAndDisplayable(adsType)) {
    SetVisible(false);
    return;
  }
  if (waitAdsForShow_) {
    waitAdsForShow_ = false;
    ShowAd();
  }
  SetVisible(true);
}

void UINativeAds::ShowAd() {
  // Set before the request, so that a notification arriving while ShowNative runs would return at
  // once in OnAdsChanged.
  adsShown_ = true;
  NativeAdsData request(adsType);
  request.rect = ContentRect();
  request.textColor = textColor;
  request.actionColor = actionColor;
  Ads::ShowNative(request);
}

AdsRect UINativeAds::ContentRect() const {
  engine::Canvas* canvas = GetCanvas();
  if (!content || !canvas) return {};
  float scale = CoreHandler::ScaleFactor();
  glm::vec2 topLeft = canvas->CanvasToScreen(content->WorldCorners()[1]);
  float screenHeight = engine::CanvasSystem::Get().ScreenSize().y / scale;
  float x = topLeft.x / scale;
  // Turns a height measured from the bottom into a distance from the top. With a screen 2400 high,
  // scale 2 and a corner at 1800, this is 1200 - 900 = 300. The clamp holds a corner beyond the
  // top or bottom edge at that edge.
  float y = std::clamp(screenHeight - topLeft.y / scale, 0.f, screenHeight);
  glm::vec2 size = content->Size() * canvas->ScaleFactor() / scale;
  return AdsRect(x, y, size.x, size.y);
}

void UINativeAds::SetVisible(bool show) {
  if (background) background->SetActive(show);
  // Both events are raised on every call, with opposite values, even when nothing changed, so
  // listeners must bear repeats.
  showEvent(show);
  dismissEvent(!show);
}

engine::Canvas* UINativeAds::GetCanvas() const {
  // Looked up on first use and kept; a failed lookup is tried again on the next call.
  if (!canvas_) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect) canvas_ = rect->RootCanvas();
  }
  return canvas_.Get();
}

}  // namespace orvix::ads

/*
 * Prepares the process for the steps that follow, in a fixed order: texts, global locale,
 * analytics, then consent. OnStep ends with the consent request, and the answer brings control to
 * OnConsentUpdated, which starts the backend and completes the step. OnBackendReady is static and
 * subscribed under a key of its own, so it can still run when the step is gone.
 */
#include "framework/startup/steps/system_boot.h"

#include <exception>
#include <memory>

#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "framework/ads/facade/ads.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/startup/steps/consent_info_updator.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

constexpr const char* kThaiCulture = "th-TH";
constexpr const char* kGregorianCulture = "en_US.UTF-8";

// Whoever subscribed to the backend's readiness here; the handler outlives the step.
constexpr int kBackendReadyKey = 0;

class DotNumbers : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return '.'; }
};

class DotMoney : public std::moneypunct<char> {
 protected:
  char do_decimal_point() const override { return '.'; }
};

}  // namespace

void SystemBoot::Reflect(engine::TypeInfo<SystemBoot>& type) { type.Base<BootStep>(); }

std::string SystemBoot::CultureName(std::string_view localeName) {
  // Cuts the encoding or modifier off: "de_DE@euro" becomes "de_DE" and then "de-DE", while a name
  // with neither, such as "C", is kept whole.
  std::string name(localeName.substr(0, localeName.find_first_of(".@")));
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

void SystemBoot::FixThaiCalendar() {
  if (CultureName(std::locale().name()) != kThaiCulture) return;
  try {
    // The constructor throws when the system does not have this locale; the error is logged and
    // the culture stays Thai.
    std::locale::global(std::locale(kGregorianCulture));
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

void SystemBoot::FixDecimalPoint() {
  try {
    // Each locale takes ownership of the facet given to it, so nothing is deleted here.
    std::locale culture(std::locale(), new DotNumbers);
    std::locale::global(std::locale(culture, new DotMoney));
  } catch (const std::exception&) {
    // The culture keeps its own separators.
  }
}

void SystemBoot::InitLocalization() {
  engine::Localization& localization = engine::Localization::Get();
  if (localization.IsLoaded()) return;
  try {
    localization.Load();
  } catch (const engine::LoadError& error) {
    engine::LogError("{}", error.what());
  }
}

void SystemBoot::OnStep() {
  // The terms come with the content: there are no online sources to allow refreshing from.
  InitLocalization();
  // Must come before the decimal fix: a locale built with an added facet has no name of its own,
  // so the Thai check would no longer recognise it.
  FixThaiCalendar();
  FixDecimalPoint();
  tracking::TrackingManager::Init();
  if (CustomRequestConsentInfo()) return;
  // Subscribed before the request, so the answer cannot come in unheard.
  ConsentInfoUpdator::OnUpdateCompleted().Add([this] { OnConsentUpdated(); }, this);
  ConsentInfoUpdator::Ins()->UpdateConsentInfo();
}

void SystemBoot::OnConsentUpdated() {
  // The event is raised for each answer, and a second one must not start the backend or complete
  // the step again.
  ConsentInfoUpdator::OnUpdateCompleted().RemoveOwner(this);
  // Added before Init, so readiness announced during that call is not missed.
  FirebaseManager::onInitialized().Add(OnBackendReady, engine::ListenerOwner::Key(&kBackendReadyKey));
  FirebaseManager::Init();
  Complete();
}

void SystemBoot::OnBackendReady() {
  FirebaseManager::onInitialized().RemoveOwner(&kBackendReadyKey);
  RemoteConfig::Init();
  ads::Ads::Init();
}

}  // namespace orvix

/*
 * Carries the consent answer from the native form to the rest of the game. UpdateConsentInfo makes
 * the static Java call, and the answer comes back through OnCompleted, which stores it, passes the
 * derived flags to FirebaseManager and then raises the update event. The event and the last answer
 * are shared by the whole process and are cleared together on a process reset.
 */
#include "framework/startup/steps/consent_info_updator.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/platform/android_util.h"
#include "framework/online/backend/firebase_manager.h"

namespace orvix {
namespace {

// Purposes of the consent text: storage, personalised-ads profile, personalised-ads selection, measurement.
constexpr int kStoreInformation = 1;
constexpr int kPersonalisedAdsProfile = 3;
constexpr int kPersonalisedAds = 4;
constexpr int kMeasureAds = 7;

struct ConsentState {
  engine::Event<> updateCompleted;
  std::shared_ptr<ConsentInfoUpdator::PurposeConsents> result;
};

ConsentState& Consent() {
  static ConsentState state;
  // The static initialiser runs once, so the reset step is added a single time however often
  // Consent is called.
  static const bool resets = [] {
    engine::AddProcessResetStep([] {
      state.updateCompleted.Clear();
      state.result = nullptr;
    });
    return true;
  }();
  (void)resets;
  return state;
}

}  // namespace

bool ConsentInfoUpdator::PurposeConsents::CheckAt(int id) const {
  // Ids count from 1 and a purpose beyond the text counts as refused: with "1011", id 2 reads '0',
  // id 4 reads '1' and id 7 is false.
  if (id < 1 || static_cast<std::size_t>(id - 1) >= purposeConsentsText.size()) return false;
  return purposeConsentsText[static_cast<std::size_t>(id - 1)] == '1';
}

void ConsentInfoUpdator::Reflect(engine::TypeInfo<ConsentInfoUpdator>& type) {
  type.Method("OnCompleted", &ConsentInfoUpdator::OnCompleted)
      .Method("UpdateConsentInfo", &ConsentInfoUpdator::UpdateConsentInfo);
}

engine::Event<>& ConsentInfoUpdator::OnUpdateCompleted() { return Consent().updateCompleted; }

const std::shared_ptr<ConsentInfoUpdator::PurposeConsents>& ConsentInfoUpdator::PurposeConsentsResult() {
  return Consent().result;
}

void ConsentInfoUpdator::Start() {
  SingletonComponent::Start();
  // The native answer is addressed to the object by this name, so the name must match.
  Owner().SetName(kObjectName);
}

void ConsentInfoUpdator::UpdateConsentInfo() {
  AndroidUtil::CallArguments none;
  AndroidUtil::CallJavaStaticMethod(androidClassName, "UpdateConsentInfo", none);
}

void ConsentInfoUpdator::OnCompleted(std::string result) {
  auto consents = std::make_shared<PurposeConsents>(std::move(result));
  // Stored before the event is raised, so listeners that read PurposeConsentsResult get this
  // answer and not the one before.
  Consent().result = consents;
  // An empty answer sends no flags, so the backend's consent status is left as it was.
  if (consents->Valid()) {
    bool analyticsStorage = consents->CheckAt(kStoreInformation);
    bool adStorage = consents->CheckAt(kStoreInformation);
    bool adUserData = consents->CheckAt(kStoreInformation) && consents->CheckAt(kMeasureAds);
    bool adPersonalization = consents->CheckAt(kPersonalisedAdsProfile) && consents->CheckAt(kPersonalisedAds);
    FirebaseManager::UpdateConsentStatus(analyticsStorage, adStorage, adUserData, adPersonalization);
  }
  OnUpdateCompleted().Raise();
}

}  // namespace orvix

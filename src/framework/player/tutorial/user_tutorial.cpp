/*
 * Keeps the finished tutorials and the steps reached as saved fields, and mirrors the finished
 * list between the device and the player's document; the steps stay local. Ending a tutorial
 * reaches the document through the OnTutorialCompleted listener that OnLoad adds, while a reset
 * writes to it directly. When the document arrives, its list replaces the local one, or is filled
 * from it when absent.
 */
#include "framework/player/tutorial/user_tutorial.h"

#include <algorithm>

#include "framework/data/save/local_data.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {

using remotedata::FirestoreUserData;

void UserTutorial::Reflect(engine::TypeInfo<UserTutorial>& type) {
  type.Base<RemotableUserData<FirestoreUserData>>()
      .Field("localOnly", &UserTutorial::localOnly)
      .Field("tutorialPlayeds", &UserTutorial::tutorialPlayeds)
      .Field("playingSteps", &UserTutorial::playingSteps);
}

std::shared_ptr<UserTutorial> UserTutorial::Ins() { return LocalData::Get<UserTutorial>(); }

bool UserTutorial::IsTutorialPlayed(int tutorialId) const {
  return std::ranges::find(tutorialPlayeds, tutorialId) != tutorialPlayeds.end();
}

void UserTutorial::OnTutorialEnd(int tutorialId) {
  if (IsTutorialPlayed(tutorialId)) return;
  tutorialPlayeds.push_back(tutorialId);
  // Raised after the id is in the list, because the listener from OnLoad copies the whole list
  // into the document.
  OnTutorialCompleted.Raise(tutorialId);
  dirty = true;
}

void UserTutorial::ResetTutorial(int tutorialId) {
  std::erase(tutorialPlayeds, tutorialId);
  GlobalConfig* config = GlobalConfig::Ins();
  // A reset raises no event, so the document is written here, under the same cloud storage
  // condition as in OnLoad.
  if (config && config->StoreRemoteData()) UpdateRemoteData();
  dirty = true;
}

int UserTutorial::GetCurrentStep(int tutorialId) const {
  const int* step = playingSteps.Find(tutorialId);
  return step ? *step : -1;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
  playingSteps.Set(tutorialId, stepId);
  dirty = true;
}

void UserTutorial::UpdateRemoteData() {
  if (localOnly) return;
  if (DocumentWrites writes{*this}) {
    writes.Record().TutorialPlayeds = tutorialPlayeds;
    writes.Queue(kTutorialPlayeds, tutorialPlayeds);
  }
}

void UserTutorial::OnLoad() {
  RemotableUserData::OnLoad();
  GlobalConfig* config = GlobalConfig::Ins();
  if (!config || !config->StoreRemoteData()) return;
  // localOnly is read at each raise, so it can still be switched after loading.
  OnTutorialCompleted.Add([this](int) {
    if (!localOnly) UpdateRemoteData();
  });
}

void UserTutorial::OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> remoteData) {
  DocumentWrites writes{std::move(remoteData)};
  if (localOnly || !writes) return;
  writes.Record().TutorialPlayeds = tutorialPlayeds;
  writes.Queue(kTutorialPlayeds, tutorialPlayeds);
}

void UserTutorial::OnRemoteDataSync(std::shared_ptr<FirestoreUserData> remoteData) {
  if (localOnly || !remoteData) return;
  // An absent list is not an empty one: an empty list is taken over below and clears the local
  // one.
  if (!remoteData->TutorialPlayeds) {
    OnRemoteDataCreated(std::move(remoteData));
    return;
  }
  // The document wins: what was finished only on this device runs again.
  tutorialPlayeds = *remoteData->TutorialPlayeds;
}

}  // namespace orvix

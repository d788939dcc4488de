#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix {

// Which tutorials the player has finished, and the step each tutorial had reached, so that a tutorial runs once
// and resumes where it stopped. With cloud storage on, the finished list follows the player through the document.
class UserTutorial : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  static constexpr const char* kTutorialPlayeds = "TutorialPlayeds";

  static void Reflect(engine::TypeInfo<UserTutorial>& type);
  // Null once the local store is gone (at shutdown).
  static std::shared_ptr<UserTutorial> Ins();

  bool IsTutorialPlayed(int tutorialId) const;
  // Records the end once; the step reached stays saved.
  void OnTutorialEnd(int tutorialId);
  // Lets the tutorial run again; the step reached stays saved.
  void ResetTutorial(int tutorialId);
  // -1 when no step was saved.
  int GetCurrentStep(int tutorialId) const;
  void SetCurrentStep(int tutorialId, int stepId);
  // Mirrors the finished list into the document, once it is bound and loaded.
  void UpdateRemoteData();

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // Keeps the part off the document altogether.
  bool localOnly = false;
  // In finishing order, each once.
  std::vector<std::int32_t> tutorialPlayeds;
  // Tutorial id to the id of the step reached.
  engine::OrderedMap<int, int> playingSteps;
  // Raised when a tutorial is first recorded as finished.
  engine::Event<int> OnTutorialCompleted;
};

}  // namespace orvix

#pragma once

#include <optional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/component.h"

namespace services {

// The desktop's consent form, behind the plug-in call "UpdateConsentInfo" of the consent class. The player is asked
// once: the first call shows the form, and the choice is kept in the data folder; every call, that one too, answers
// by the message "OnCompleted" with the purpose-consents text to the object "ConsentInfoUpdator", a few frames later.
// One character a purpose, '1' granted: all ten granted, or none.
class ConsentForm : public engine::Component {
 public:
  static constexpr const char* kClassName = "com.rizeva.ConsentInfoUpdator";
  static constexpr const char* kTemplate = "ui/consent_form";
  static constexpr const char* kAnswerFile = "consent.txt";
  static constexpr const char* kAllGranted = "1111111111";
  static constexpr const char* kNoneGranted = "0000000000";

  static void Reflect(engine::TypeInfo<ConsentForm>& type);

  // Registers the plug-in class with the bridge.
  static void Install();
  // The kept choice; none before the player has chosen.
  static std::optional<std::string> RememberedAnswer();

  void AcceptAll();
  void NecessaryOnly();

  void OnCreate() override;

  engine::Handle<engine::Button> acceptButton;
  engine::Handle<engine::Button> necessaryButton;

 private:
  static void UpdateConsentInfo();
  void Choose(const std::string& answer);

  bool chosen_ = false;
};

}  // namespace services

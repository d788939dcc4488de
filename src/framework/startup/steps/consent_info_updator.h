#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "framework/data/singleton_component.h"

namespace orvix {

// The bridge to the native consent form: one static call out, and the answer back as the message "OnCompleted" to
// the object "ConsentInfoUpdator". It keeps the answer for the ad networks and passes the backend its four
// analytics consent flags.
class ConsentInfoUpdator : public SingletonComponent<ConsentInfoUpdator> {
 public:
  // The answer: one character per consent purpose, '1' at position id - 1 when purpose id is granted.
  struct PurposeConsents {
    explicit PurposeConsents(std::string text) : purposeConsentsText(std::move(text)) {}

    bool Valid() const { return !purposeConsentsText.empty(); }
    bool CheckAt(int id) const;

    std::string purposeConsentsText;
  };

  static constexpr const char* androidClassName = "com.rizeva.ConsentInfoUpdator";
  static constexpr const char* kObjectName = "ConsentInfoUpdator";

  static void Reflect(engine::TypeInfo<ConsentInfoUpdator>& type);

  // Raised after each answer, an empty one too.
  static engine::Event<>& OnUpdateCompleted();
  // The last answer; null before the first.
  static const std::shared_ptr<PurposeConsents>& PurposeConsentsResult();

  // Asks the plug-in, which shows its form when it needs one and answers in a later frame.
  void UpdateConsentInfo();
  void OnCompleted(std::string result);

  void Start() override;
};

}  // namespace orvix

#include "services/consent/consent_form.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/device/data_directory.h"
#include "engine/device/plugin_bridge.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace services {
namespace {

constexpr const char* kAnswerObject = "ConsentInfoUpdator";
constexpr const char* kAnswerMethod = "OnCompleted";

std::filesystem::path AnswerPath() { return engine::DataDirectory() / ConsentForm::kAnswerFile; }

void Answer(const std::string& text) { engine::SendMessageLater(kAnswerObject, kAnswerMethod, text); }

}  // namespace

void ConsentForm::Reflect(engine::TypeInfo<ConsentForm>& type) {
  type.Field("acceptButton", &ConsentForm::acceptButton)
      .Field("necessaryButton", &ConsentForm::necessaryButton)
      .Method("AcceptAll", &ConsentForm::AcceptAll)
      .Method("NecessaryOnly", &ConsentForm::NecessaryOnly);
}

void ConsentForm::Install() {
  engine::RegisterNativeClass(kClassName).Method("UpdateConsentInfo", [](const engine::NativeArguments&) {
    UpdateConsentInfo();
    return engine::Value();
  });
}

std::optional<std::string> ConsentForm::RememberedAnswer() {
  std::ifstream file(AnswerPath());
  if (!file) return std::nullopt;
  std::string answer;
  std::getline(file, answer);
  return answer;
}

void ConsentForm::UpdateConsentInfo() {
  if (std::optional<std::string> answer = RememberedAnswer()) {
    Answer(*answer);
    return;
  }
  // An ask while the form is up waits for the same choice, which answers once.
  if (engine::World::Get().FindComponent<ConsentForm>() != nullptr) return;
  engine::scene::Instantiate(kTemplate);
}

void ConsentForm::OnCreate() {
  if (engine::Button* accept = acceptButton.Get()) accept->onClick.Add([this] { AcceptAll(); }, this);
  if (engine::Button* necessary = necessaryButton.Get()) necessary->onClick.Add([this] { NecessaryOnly(); }, this);
}

void ConsentForm::AcceptAll() { Choose(kAllGranted); }

void ConsentForm::NecessaryOnly() { Choose(kNoneGranted); }

// A second tap while the form goes away changes nothing.
void ConsentForm::Choose(const std::string& answer) {
  if (chosen_) return;
  chosen_ = true;
  try {
    std::filesystem::create_directories(AnswerPath().parent_path());
    engine::ReplaceFileSafely(AnswerPath(), answer + "\n");
  } catch (const std::exception& error) {
    engine::LogWarning("The consent choice could not be kept: {}", error.what());
  }
  Owner().Destroy();
  Answer(answer);
}

}  // namespace services

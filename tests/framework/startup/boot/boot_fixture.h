/*
 * Builds a boot in code and records what it does, so that tests can compare whole sequences. SetUp
 * registers the step type and a recording analytics vendor, writes the content they need and
 * listens for progress, status and GoToMain. A test then calls MakeLoader, adds steps with AddStep
 * and runs frames. The steps write their names into one shared journal, which therefore holds the
 * order in which their work began.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "engine/surfaces/ui_messages.h"
#include "framework/framework_test.h"
#include "framework/startup/boot/boot_loader.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"

namespace boot_test {

// A step that notes each run of its work and completes at once, or when the test says.
class ScriptedStep : public orvix::BootStep {
 public:
  static void Reflect(engine::TypeInfo<ScriptedStep>& type) { type.Base<orvix::BootStep>(); }

  std::string ToString() const override { return name; }

  std::string name = "Scripted";
  bool completeAtOnce = true;
  int runs = 0;
  // Not owned. While it is null the runs are counted but not written down, so a step made without
  // AddStep needs it set by the test.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnStep() override {
    ++runs;
    if (journal) journal->push_back(name);
    // Comes last, so the run is already noted if completing sets off further work.
    if (completeAtOnce) Complete();
  }
};

// A boot scene made in code: the loader on a root "Boot", one child per step. It hears the boot's messages, its
// end, and the analytics of the first sink.
class BootTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<ScriptedStep>("ScriptedStep");
    // The vendor class has to be known and the config written before TrackingManager::Init,
    // because the config names the class.
    orvix::tracking::RegisterTestVendors();
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "name": "main", "className": "RecordingVendor"}]}})");
    WriteContent("scenes/home.json", R"({"objects": [{"name": "Home"}]})");
    orvix::tracking::TrackingManager::Init();
    // The progress is read without a check, so a message of this name must carry one.
    engine::UIMessages::Listen("progressUpdate",
                               [this](const engine::UIMessage& message) { progress.push_back(*message.progress); });
    engine::UIMessages::Listen("bootStatus",
                               [this](const engine::UIMessage& message) { statuses.push_back(message.content); });
    engine::UIEvents::Listen("GoToMain", [this] {
      ++goToMain;
      // Taken at the moment of the event, which lets a test tell whether the scene had been loaded
      // by then.
      sceneAtGoToMain = engine::World::Get().SceneName();
    });
  }

  // Returns before a frame has run, so a test can still add steps and change the loader's fields.
  orvix::BootLoader& MakeLoader(bool bootOnStart = true) {
    engine::SceneObject& root = engine::World::Get().CreateObject("Boot");
    orvix::BootLoader& loader = root.AddComponent<orvix::BootLoader>();
    loader.bootOnStart = bootOnStart;
    loader.sceneLoader = "home";
    return loader;
  }
  ScriptedStep& AddStep(orvix::BootLoader& loader, std::string name, bool completeAtOnce = true) {
    // The name is used for the object first and moved into the step afterwards; the other way
    // round the object could get an empty name.
    engine::SceneObject& object = loader.Owner().AddChild(name);
    ScriptedStep& step = object.AddComponent<ScriptedStep>();
    step.name = std::move(name);
    step.completeAtOnce = completeAtOnce;
    step.journal = &ran;
    return step;
  }

  // The boot's analytics: "boot_step 2", "boot_completed".
  std::vector<std::string> BootEvents() {
    std::vector<std::string> events;
    // The vendor configured in SetUp is the first one, so the cast succeeds; with no vendors at
    // all, at(0) throws.
    auto* sink =
        dynamic_cast<orvix::tracking::RecordingVendor*>(orvix::tracking::TrackingManager::Ins()->Vendors().at(0).get());
    for (const auto& sent : sink->events) {
      const engine::Value* step = sent->contents.Find("step");
      events.push_back(step ? sent->Name() + " " + engine::ToJson(*step) : sent->Name());
    }
    return events;
  }

  std::vector<float> progress;
  std::vector<std::string> statuses;
  std::vector<std::string> ran;
  int goToMain = 0;
  std::string sceneAtGoToMain;
};

}  // namespace boot_test

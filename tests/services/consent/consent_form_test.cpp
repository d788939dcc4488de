/*
 * Plays the consent flow from the plug-in call to the answer that comes back. Ask goes out by
 * class and method name, the form appears in the world, a choice closes it, and the answer reaches
 * a listener component some frames later. The choice is also remembered, so a later ask is
 * answered without a form. SetUp puts the content roots, types, form and listener in place before
 * the first Ask.
 */
#include "services/consent/consent_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/content_files.h"
#include "engine/canvas/button.h"
#include "engine/device/plugin_bridge.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/scene/world.h"
#include "scene_fixture.h"
#include "services/services_types.h"

namespace services {
namespace {

// Stands where the app's consent bridge stands, and notes what the plug-in answers.
class AnswerListener : public engine::Component {
 public:
  // Registers the method under its name, so that a caller who knows only the text "OnCompleted"
  // can reach it.
  static void Reflect(engine::TypeInfo<AnswerListener>& type) {
    type.Method("OnCompleted", &AnswerListener::OnCompleted);
  }
  void OnCompleted(std::string answer) { answers.push_back(std::move(answer)); }

  std::vector<std::string> answers;
};

class ConsentFormTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The second root hangs on the working directory, so the tests depend on where they are
    // started.
    engine::content::SetRoots({contentDir_, std::filesystem::current_path() / "content"});
    RegisterServicesTypes();
    engine::types::Register<AnswerListener>("AnswerListener");
    ConsentForm::Install();
    listener_ = &engine::World::Get().CreateObject("ConsentInfoUpdator").AddComponent<AnswerListener>();
  }

  static void Ask() { engine::CallNativeStatic(ConsentForm::kClassName, "UpdateConsentInfo"); }
  // Looked up afresh on each call, so it gives null once the form is gone, where a kept pointer
  // would dangle.
  static engine::SceneObject* Form() { return engine::World::Get().FindObject("Consent Form"); }
  const std::vector<std::string>& Answers() const { return listener_->answers; }

  // Not owned: the component belongs to the world, so the pointer has to be taken again after the
  // process state is reset.
  AnswerListener* listener_ = nullptr;
};

TEST_F(ConsentFormTest, TheFirstAskShowsTheFormAndTheChoiceIsAnsweredLater) {
  Ask();
  ASSERT_NE(Form(), nullptr);
  Frame(5);
  EXPECT_TRUE(Answers().empty()) << "no answer before the player chooses";
  // The click is traced frame by frame: after one frame the form is gone and no answer has come,
  // after three in all the answer is there.
  Form()->Find("Popup/Panel/Body/Accept")->GetComponent<engine::Button>()->Click();
  Frame();
  EXPECT_EQ(Form(), nullptr) << "the form goes";
  EXPECT_TRUE(Answers().empty()) << "never inside the frame of the choice";
  Frame(2);
  EXPECT_EQ(Answers(), std::vector<std::string>{ConsentForm::kAllGranted});
  EXPECT_EQ(ConsentForm::RememberedAnswer(), ConsentForm::kAllGranted);
}

TEST_F(ConsentFormTest, TwoAsksBeforeTheChoiceShowOneFormAndSendOneAnswer) {
  Ask();
  Ask();
  EXPECT_EQ(engine::World::Get().FindComponents<ConsentForm>().size(), 1u);
  // One choice settles both asks: five frames leave room for a second answer, and the list must
  // still hold just one.
  Form()->GetComponent<ConsentForm>()->AcceptAll();
  Frame(5);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(Answers(), std::vector<std::string>{ConsentForm::kAllGranted});
}

TEST_F(ConsentFormTest, ALaterAskAnswersTheKeptChoiceWithoutTheForm) {
  Ask();
  // The first choice counts. AcceptAll comes before any frame has run, and the answer is still
  // kNoneGranted.
  Form()->GetComponent<ConsentForm>()->NecessaryOnly();
  Form()->GetComponent<ConsentForm>()->AcceptAll();  // a second tap while it goes
  Frame(3);
  ASSERT_EQ(Answers(), std::vector<std::string>{ConsentForm::kNoneGranted});

  // Another launch: everything in memory forgotten, the data folder kept.
  engine::frame::ResetProcessState();
  engine::content::SetRoots({contentDir_, std::filesystem::current_path() / "content"});
  engine::RegisterEngineTypes();
  RegisterServicesTypes();
  engine::types::Register<AnswerListener>("AnswerListener");
  ConsentForm::Install();
  listener_ = &engine::World::Get().CreateObject("ConsentInfoUpdator").AddComponent<AnswerListener>();
  Ask();
  // The refusal was kept as a choice too, so no form is shown. The answer still waits, absent
  // after one frame and there after three.
  EXPECT_EQ(Form(), nullptr);
  Frame();
  EXPECT_TRUE(Answers().empty());
  Frame(2);
  EXPECT_EQ(Answers(), std::vector<std::string>{ConsentForm::kNoneGranted});
}

}  // namespace
}  // namespace services

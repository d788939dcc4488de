/*
 * Loads small scenes and checks what a Text shows when a LocalizedText sits beside it. SetUp
 * writes a language list and two tables and loads them into the shared Localization, so both tests
 * start from the same terms. The shown string then depends on the term, its parameters and the
 * current language.
 */
#include "engine/canvas/localized_text.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

class LocalizedTextTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    WriteContent(
        "locale/languages.json",
        R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})");
    WriteContent("locale/en.json", R"({"TXT_HELLO": "Hello {Name}"})");
    WriteContent("locale/fr.json", R"({"TXT_HELLO": "Bonjour {Name}"})");
    engine::Localization::Get().Load();
  }
};

TEST_F(LocalizedTextTest, ShowsTheTermWithItsParametersAndFollowsTheLanguage) {
  WriteContent("scenes/hello.json", R"({"objects": [{"name": "Hello", "components": [
    {"type": "RectTransform"}, {"type": "Text"},
    {"type": "LocalizedText", "term": "TXT_HELLO", "parameters": {"Name": "Anna"}}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("hello"));
  engine::SceneObject* hello = engine::World::Get().FindObject("Hello");
  EXPECT_EQ(hello->GetComponent<engine::Text>()->GetText(), "Hello Anna");
  // No frame runs between the switch and the check, so the text must follow at once and keep the
  // parameter given in the scene.
  engine::Localization::Get().SetCurrentLanguage("fr");
  EXPECT_EQ(hello->GetComponent<engine::Text>()->GetText(), "Bonjour Anna");
  hello->GetComponent<engine::LocalizedText>()->SetParameter("Name", "Léa");
  EXPECT_EQ(hello->GetComponent<engine::Text>()->GetText(), "Bonjour Léa");
}

TEST_F(LocalizedTextTest, AnUnknownTermIsALoadError) {
  // The expectation is set before the load that logs it. Component 2, counted from zero, is the
  // LocalizedText.
  testing_support::ExpectLoggedError("scenes/bad.json: /objects/0/components/2/term: unknown term \"TXT_HELO\"");
  WriteContent("scenes/bad.json", R"({"objects": [{"components": [
    {"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedText", "term": "TXT_HELO"}]}]})");
  EXPECT_FALSE(engine::scene::LoadScene("bad"));
}

}  // namespace

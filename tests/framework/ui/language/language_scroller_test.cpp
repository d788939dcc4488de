/*
 * Exercises the language lists from the marked entry through to the language in force and the one
 * stored in the profile. The fixture writes three languages and a list template with a single
 * entry, and the helpers then read order, marks and selection from the built list. A click on an
 * entry moves the mark, and Confirm is the step that makes the pick current. Localization and the
 * profile are shared state, so a test sets the starting language before it creates its list.
 * Variants of the list differ in entry order and in when a confirmed pick takes effect.
 */
#include "framework/ui/language/language_scroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/player/profile/user_data.h"
#include "framework/ui/language/language_scroller_no_set_as_first_sibling.h"
#include "framework/ui/language/player_language.h"
#include "framework/ui/language/ui_language_scroller.h"

namespace orvix {
namespace {

// Three offered languages, a list of them bound onto copies of one entry, and a player who plays in `start`.
class LanguageScrollerTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"},
      {"code": "de", "name": "Deutsch"}, {"code": "fr", "name": "Français"}]})");
    // The three files hold the same texts, so an entry's name reads the same whichever language is
    // current.
    for (const char* code : {"en", "de", "fr"}) {
      WriteContent(std::string("locale/") + code + ".json", R"({"TXT_EN": "English", "TXT_DE": "Deutsch",
        "TXT_FR": "Français"})");
    }
    // This order, en, de, fr, is the offered order that the tests compare against.
    WriteContent("GameAssets/GlobalConfig.json", R"({"languages": [{"code": "en", "text": "TXT_EN"},
      {"code": "de", "text": "TXT_DE"}, {"code": "fr", "text": "TXT_FR"}]})");
    // One entry is authored for three languages, so the list has to make the others from it. The
    // tick starts inactive, and the button path "." means the entry's own object.
    WriteContent("templates/language_list.json", R"({"name": "Languages", "components": [{"type": "RectTransform"}],
      "children": [{"name": "List", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Entry", "components": [{"type": "RectTransform"}, {"type": "Button"},
          {"type": "UILanguageButton", "button": ".", "nameText": "Name", "highlightNode": "Tick"}],
          "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                       {"type": "LocalizedText"}]},
                       {"name": "Tick", "active": false, "components": [{"type": "RectTransform"}]}]}]}]})");
    // Loading comes after the files are written, since it is these files that it should find.
    engine::Localization::Get().Load();
  }
  void TearDown() override {
    // Localization is reached through one global instance, so it is reset here to keep a language
    // or a listener from one test out of the next. Some listeners capture local variables of a
    // test that has ended.
    engine::Localization::Get().Reset();
    FrameworkTest::TearDown();
  }

  // Builds a list of type T for a player who plays in `start`. The language goes first because the
  // list takes its mark and its first entry from it, and the container is set in the setup
  // function, before the frames in which the list fills.
  template <typename T>
  T& MakeList(const std::string& start) {
    ApplyPlayerLanguage(start);
    engine::SceneObject& list = engine::scene::Instantiate("language_list");
    T& scroller = list.AddComponent<T>([&list](T& s) { s.container = list.Find("List"); });
    Frame(2);  // the entries made for the list start a frame after it
    return scroller;
  }
  // Reads the codes in child order, which is the order on screen and may differ from the order of
  // Buttons(). Each child must carry a language button, since the result of GetComponent is used
  // unchecked.
  static std::vector<std::string> Order(const LanguageScroller& scroller) {
    std::vector<std::string> codes;
    const engine::SceneObject& list = *scroller.container;
    for (int i = 0; i < list.ChildCount(); ++i) {
      codes.push_back(list.Child(i).GetComponent<UILanguageButton>()->GetLanguage().code);
    }
    return codes;
  }
  // Throws on a missing code, so a wrong list fails the test with the code in the message and no
  // null reference is handed on.
  static UILanguageButton& Entry(const LanguageScroller& scroller, const std::string& code) {
    for (const engine::Handle<UILanguageButton>& button : scroller.Buttons()) {
      if (button->GetLanguage().code == code) return *button;
    }
    throw std::runtime_error("no entry " + code);
  }
  // Returns a list and not a single code, so that two marked entries, or none, show up as a
  // failure.
  static std::vector<std::string> Marked(const LanguageScroller& scroller) {
    std::vector<std::string> codes;
    for (const engine::Handle<UILanguageButton>& button : scroller.Buttons()) {
      if (button->Selected()) codes.push_back(button->GetLanguage().code);
    }
    return codes;
  }
  static std::string Current() { return engine::Localization::Get().CurrentLanguage(); }
};

TEST_F(LanguageScrollerTest, TheCurrentLanguageIsMarkedAndComesFirst) {
  LanguageScroller& scroller = MakeList<LanguageScroller>("de");
  // Only the current language moves: de goes to the front, while en and fr keep their offered
  // order behind it.
  EXPECT_EQ(Order(scroller), (std::vector<std::string>{"de", "en", "fr"}));
  EXPECT_EQ(Marked(scroller), std::vector<std::string>{"de"});
  EXPECT_EQ(scroller.SelectedButton(), &Entry(scroller, "de"));
  EXPECT_EQ(Entry(scroller, "fr").nameText->GetText(), "Français");
}

TEST_F(LanguageScrollerTest, APickIsAppliedAndStoredOnlyOnConfirm) {
  LanguageScroller& scroller = MakeList<LanguageScroller>("en");
  Entry(scroller, "fr").button->Click();
  EXPECT_EQ(Marked(scroller), std::vector<std::string>{"fr"});
  // The mark has moved to fr, but the game still plays in en until Confirm.
  EXPECT_EQ(Current(), "en");
  scroller.Confirm();
  EXPECT_EQ(Current(), "fr");
  EXPECT_EQ(UserData::Language(), "fr");
}

TEST_F(LanguageScrollerTest, PickingAnotherLanguageAndThenTheStartingOneChangesNothing) {
  LanguageScroller& scroller = MakeList<LanguageScroller>("en");
  int changes = 0;
  // Counting the change events also catches a switch to de and back to en, which a look at the
  // final language would miss.
  engine::Localization::Get().onLanguageChanged.Add([&changes](const std::string&) { ++changes; });
  Entry(scroller, "de").button->Click();
  Entry(scroller, "en").button->Click();
  scroller.Confirm();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Current(), "en");
}

TEST_F(LanguageScrollerTest, AStoredLanguageThatIsNotListedLeavesNothingMarkedUntilAPick) {
  // The code pt is stored directly in the profile, as ApplyPlayerLanguage refuses a language that
  // is not offered. MakeList is not used for the same reason.
  UserData::SetLanguage("pt");
  engine::SceneObject& list = engine::scene::Instantiate("language_list");
  LanguageScroller& scroller =
      list.AddComponent<LanguageScroller>([&list](LanguageScroller& s) { s.container = list.Find("List"); });
  Frame(2);
  EXPECT_TRUE(Marked(scroller).empty());
  EXPECT_EQ(scroller.SelectedButton(), nullptr);
  Entry(scroller, "de").button->Click();
  // A pick made from the unmarked state must work like any other, so a missing selection may not
  // block Confirm.
  scroller.Confirm();
  EXPECT_EQ(Current(), "de");
}

TEST_F(LanguageScrollerTest, TheListInOfferedOrderAppliesAConfirmedPickAQuarterSecondLater) {
  auto& scroller = MakeList<LanguageScrollerNoSetAsFirstSibling>("fr");
  // The current language fr stays last here, where the plain list would have moved it to the
  // front.
  EXPECT_EQ(Order(scroller), (std::vector<std::string>{"en", "de", "fr"}));
  EXPECT_EQ(Marked(scroller), std::vector<std::string>{"fr"});
  Entry(scroller, "de").button->Click();
  scroller.Confirm();
  // The change is pinned between two points: after 12 frames fr still holds, and after 18 in all
  // de is in force and stored.
  Frame(12);
  EXPECT_EQ(Current(), "fr");
  Frame(6);
  EXPECT_EQ(Current(), "de");
  EXPECT_EQ(UserData::Language(), "de");
}

TEST_F(LanguageScrollerTest, TheStoredLanguageComesBackAfterARestart) {
  engine::Localization::Get().SetCurrentLanguage("fr");
  UserData::SetLanguage("English");  // what a new profile holds
  // "English" is a name and not one of the offered codes, so nothing can be restored from it. The
  // profile takes over the running language fr instead.
  RestorePlayerLanguage();
  EXPECT_EQ(UserData::Language(), "fr") << "a new profile takes the language the game starts in";
  ApplyPlayerLanguage("de");
  // Puts the running language out of step with the stored de, as a restart would, so the restore
  // has something to change.
  engine::Localization::Get().SetCurrentLanguage("en");
  RestorePlayerLanguage();
  EXPECT_EQ(Current(), "de");
  // A refused language returns false and leaves the stored de as it was.
  EXPECT_FALSE(ApplyPlayerLanguage("pt"));
  EXPECT_EQ(UserData::Language(), "de");
}

TEST_F(LanguageScrollerTest, TheFrameworkListKeepsAConfirmedPickAsTheLanguageInForce) {
  ApplyPlayerLanguage("en");
  engine::SceneObject& list = engine::scene::Instantiate("language_list");
  // Without a container it lists into its scroll view's content.
  list.AddComponent<engine::ScrollView>(
      [&list](engine::ScrollView& view) { view.content = *list.Find("List")->GetComponent<engine::RectTransform>(); });
  // The scroll view is already in place with its content set, because the scroller has no
  // container of its own and looks there.
  auto& scroller = list.AddComponent<UILanguageScroller>();
  Frame(2);
  EXPECT_EQ(Order(scroller).front(), "en");
  EXPECT_EQ(Marked(scroller), std::vector<std::string>{"en"});
  Entry(scroller, "de").button->Click();
  Entry(scroller, "fr").button->Click();
  EXPECT_EQ(Marked(scroller), std::vector<std::string>{"fr"}) << "only the last pick is marked";
  scroller.Confirm();
  EXPECT_EQ(Current(), "fr");
  EXPECT_EQ(UserData::Language(), "fr");
  EXPECT_EQ(scroller.SelectedButton(), &Entry(scroller, "fr"));

  int changes = 0;
  // The counter is added after the first confirmed switch, so it starts at zero with fr in force
  // and counts what follows.
  engine::Localization::Get().onLanguageChanged.Add([&changes](const std::string&) { ++changes; });
  scroller.Confirm();
  EXPECT_EQ(changes, 0) << "confirming the language in force does nothing";
  // The list began in en, so this shows that the comparison is with the language in force and not
  // with the one the list started in.
  Entry(scroller, "en").button->Click();
  scroller.Confirm();
  EXPECT_EQ(Current(), "en") << "the first language picked again switches back";
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace orvix

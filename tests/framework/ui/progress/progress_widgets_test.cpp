/*
 * Drives the progress widgets through a JSON scene and reads the results back from the engine's
 * images, texts and transforms. The fixture writes the item data and the scene, loads it and runs
 * a frame; the tests then find objects by path, call a widget's setter and check what it drew. The
 * scene wires widgets to their parts by relative path, so renaming an object means changing those
 * paths too. Animated changes need frames to pass, while instant ones are checked right after the
 * call. The version label is built from a template of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/data/unlock/unlock_content_detail.h"
#include "framework/framework_test.h"
#include "framework/ui/progress/keep_square_ratio.h"
#include "framework/ui/progress/optimized_progress_target_image.h"
#include "framework/ui/progress/ui_language_button.h"
#include "framework/ui/progress/ui_progress.h"
#include "framework/ui/progress/ui_progress_bar.h"
#include "framework/ui/progress/ui_unlock_content.h"
#include "framework/ui/progress/ui_version_text.h"

namespace {

using namespace orvix;

class ProgressWidgetsTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The file name has to match the uiTemplate of definition 1 below, which is how item 11 comes
    // to have a model.
    WriteContent("templates/gem.json", R"({"name": "Gem", "components": [{"type": "RectTransform"}]})");
    // Item 11 belongs to a definition with a uiTemplate and shows a model; item 21 belongs to one
    // without and shows its icon. The display name Shiny differs from the item's and definition's
    // names, so the name check tells which of them is used.
    WriteContent("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 1, "name": "Gems", "uiTemplate": "gem"},
                                                                  {"id": 2, "name": "Stars"}],
      "items": [{"id": 11, "name": "Gem", "definitionId": 1, "displayName": "Shiny"},
                {"id": 21, "name": "Star", "definitionId": 2, "displayName": "Star", "icon": "icon_star"}]})");
    // In the component fields "." is the object itself, "../Bar" a sibling and a plain name a
    // child.
    WriteContent("scenes/bars.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]}],
      "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"},
          {"type": "UIProgressBar", "image": "Fill", "progressText": "Label"}],
         "children": [
          {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}]},
          {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "UIProgress", "progressText": ".", "progressBar": "../Bar"}]},
        {"name": "Slide", "components": [{"type": "RectTransform"}, {"type": "ProgressBar"},
          {"type": "OptimizedProgressTargetImage", "slideImage": "Image", "width": 20, "minLength": 40, "maxLength": 400}],
         "children": [{"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Content", "components": [{"type": "RectTransform"},
          {"type": "UIUnlockContent", "nameText": "Name", "icon": "Icon", "modelContainer": "Models"}],
         "children": [
          {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
          {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"name": "Models", "components": [{"type": "RectTransform"}]}]},
        {"name": "Language", "components": [{"type": "RectTransform"}, {"type": "Button"},
          {"type": "UILanguageButton", "button": ".", "nameText": "Name", "highlightNode": "Mark"}],
         "children": [
          {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedText"}]},
          {"name": "Mark", "components": [{"type": "RectTransform"}]}]},
        {"name": "Square", "components": [{"type": "RectTransform", "sizeDelta": [10, 10],
                                           "anchoredPosition": [5, 7]}, {"type": "KeepSquareRatio"}]}
      ]}]})");
    // A fatal failure in SetUp keeps the test body from running, so no test goes looking for
    // objects in a scene that did not load.
    ASSERT_TRUE(engine::scene::LoadScene("bars"));
    Frame();
  }
  template <typename T>
  static T& Get(const char* path) {
    // Neither the object nor the component is checked for null, so a wrong path crashes the test
    // instead of failing an expectation.
    return *engine::World::Get().FindObject(path)->GetComponent<T>();
  }
  static float Fill() { return Get<engine::Image>("Canvas/Bar/Fill").fillAmount; }
  static std::string Label() { return Get<engine::Text>("Canvas/Bar/Label").GetText(); }
};

TEST_F(ProgressWidgetsTest, TheInstantSetClampsTheFillButNotTheTextAndAnInverseBarShowsWhatIsLeft) {
  struct Case {
    float p;
    bool inverse;
    float fill;
    const char* text;
  };
  // The label keeps the raw value while the fill stays within 0 and 1: -0.2 gives an empty bar
  // reading -20%. An inverse bar at 0.25 fills to 0.75 but still reads 25%, and at 0 it is
  // expected empty, not full as 1 - 0 would suggest. 0.006 is 0.6 percent and reads 1%, so the
  // label is not truncated.
  const std::vector<Case> cases = {{0.5f, false, 0.5f, "50%"}, {-0.2f, false, 0, "-20%"},
                                   {1.5f, false, 1, "150%"},   {0.25f, true, 0.75f, "25%"},
                                   {0, true, 0, "0%"},         {0.006f, false, 0.006f, "1%"}};
  UIProgressBar& bar = Get<UIProgressBar>("Canvas/Bar");
  for (const Case& c : cases) {
    bar.inverse = c.inverse;
    bar.SetPercent(c.p);
    EXPECT_FLOAT_EQ(Fill(), c.fill) << c.p;
    EXPECT_EQ(Label(), c.text) << c.p;
  }
}

TEST_F(ProgressWidgetsTest, ProgressShowsValueOverRequirementAndMovesTheBarFromItsLastTarget) {
  UIProgressBar& bar = Get<UIProgressBar>("Canvas/Bar");
  bar.inverse = true;
  // On an inverse bar this draws a fill of 0.9 but leaves the percent at 0.1. A later fill between
  // 0.1 and 0.3 therefore shows that the move starts from the last target, not from what was
  // drawn.
  bar.SetPercent(0.1f);
  bool done = false;
  Get<UIProgress>("Canvas/Progress").SetProgress(3, 10, 0.5f);
  EXPECT_EQ(Get<engine::Text>("Canvas/Progress").GetText(), "3 / 10");
  EXPECT_FLOAT_EQ(bar.percent, 0.3f) << "the target is kept at once";
  Frame(15);
  EXPECT_GT(Fill(), 0.1f);
  EXPECT_LT(Fill(), 0.3f) << "moving, and not inverted";
  // The callback writes to a local by reference, so it has to run within the frames below, before
  // the test returns.
  bar.SetPercent(0.8f, 0.2f, 0.1f, [&done] { done = true; });
  Frame(40);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(Fill(), 0.8f);
  EXPECT_EQ(Label(), "80%");
}

TEST_F(ProgressWidgetsTest, TheSlideImageThinsBelowItsShortestLength) {
  engine::ProgressBar& bar = Get<engine::ProgressBar>("Canvas/Slide");
  engine::RectTransform& image = Get<engine::RectTransform>("Canvas/Slide/Image");
  // 0.05 of the maximum length 400 is 20, half the minimum of 40, so the thickness is halved as
  // well, from 20 to 10.
  bar.SetValue(0.05f);
  EXPECT_NEAR(image.Size().x, 20, 1e-3);
  EXPECT_NEAR(image.Size().y, 10, 1e-3);
  // 0.5 of 400 is 200, above the minimum, so the image keeps its full thickness of 20.
  bar.SetValue(0.5f);
  EXPECT_NEAR(image.Size().x, 200, 1e-3);
  EXPECT_NEAR(image.Size().y, 20, 1e-3);
}

TEST_F(ProgressWidgetsTest, AContentWithAModelKeepsTheEarlierCopyOffAndOneWithoutShowsItsIcon) {
  auto withModel = std::make_shared<UnlockContentDetail>("Gem");
  withModel->contentId = 11;
  auto withIcon = std::make_shared<UnlockContentDetail>("Star");
  withIcon->contentId = 21;
  UIUnlockContent& content = Get<UIUnlockContent>("Canvas/Content");
  content.SetData(withModel);
  // Setting the same content again builds a second model; the first stays in the container,
  // switched off.
  content.SetData(withModel);
  engine::SceneObject& models = *engine::World::Get().FindObject("Canvas/Content/Models");
  // Fatal on a mismatch, because the next lines index both children.
  ASSERT_EQ(models.ChildCount(), 2);
  EXPECT_FALSE(models.Child(0).ActiveSelf());
  EXPECT_TRUE(models.Child(1).ActiveSelf());
  EXPECT_FALSE(content.icon->Owner().ActiveSelf());
  EXPECT_EQ(content.nameText->GetText(), "Shiny");
  content.SetData(withIcon);
  // The container itself goes off here, which hides the models without removing them.
  EXPECT_FALSE(models.ActiveSelf());
  EXPECT_TRUE(content.icon->Owner().ActiveSelf());
  EXPECT_EQ(content.icon->Sprite(), "icon_star");
}

TEST_F(ProgressWidgetsTest, ALanguageEntryShowsItsTermHighlightsWhenSelectedAndReportsItsTap) {
  UILanguageButton& entry = Get<UILanguageButton>("Canvas/Language");
  UILanguageButton* tapped = nullptr;
  // Keeps the address of the entry passed in, so the check below proves that the callback receives
  // this very button and not a copy.
  entry.onClick = [&tapped](UILanguageButton& button) { tapped = &button; };
  entry.SetData(Language("fr", "TXT_FRENCH"));
  // Checks the term key handed to the localized text, so the result does not depend on any
  // translation.
  EXPECT_EQ(Get<engine::LocalizedText>("Canvas/Language/Name").term.term, "TXT_FRENCH");
  EXPECT_FALSE(entry.highlightNode->ActiveSelf());
  entry.SetSelected(true);
  EXPECT_TRUE(entry.highlightNode->ActiveSelf());
  entry.button->Click();
  EXPECT_EQ(tapped, &entry);
  EXPECT_EQ(entry.GetLanguage().code, "fr");
}

TEST_F(ProgressWidgetsTest, TheSquareTakesTheCanvasHeightAsItsWidthAndCentres) {
  engine::RectTransform& square = Get<engine::RectTransform>("Canvas/Square");
  // Width 30 is replaced by the canvas height, while height 40 stays as set. The position also
  // goes from the scene's (5, 7) to zero, although this call changes the size alone.
  square.SetSizeDelta({30, 40});
  EXPECT_FLOAT_EQ(square.SizeDelta().x, Get<engine::RectTransform>("Canvas").Size().y);
  EXPECT_FLOAT_EQ(square.SizeDelta().y, 40);
  EXPECT_EQ(square.AnchoredPosition(), glm::vec2(0));
}

TEST_F(ProgressWidgetsTest, TheVersionLabelShowsTheVersionTheAppStated) {
  WriteContent("templates/version.json", R"({"name": "Version", "components": [{"type": "RectTransform"},
    {"type": "Text"}, {"type": "UIVersionText", "versionTxt": "."}]})");
  // Stated before the label is instantiated, since the test reads the text straight after with no
  // frame in between. The widget adds the leading v itself.
  UIVersionText::SetAppVersion("2.3.1");
  engine::SceneObject& label = engine::scene::Instantiate("version");
  EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "v2.3.1");
}

}  // namespace

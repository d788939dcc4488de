/*
 * Drives buttons, toggles, text fields and text links the way a player would: input is fed in,
 * frames run, and the test then reads the callbacks, the control's state and what it draws. A
 * control works through other components, such as an Image it tints or a Text it fills, so those
 * are checked along with it. Input positions here equal canvas units, which is why taps can be
 * worked out from the boxes. A change is looked at only after a frame has had the chance to carry
 * it to the screen.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/text_links.h"
#include "engine/canvas/toggle.h"

namespace {

using engine::Button;
using engine::Image;
using engine::SceneObject;

class ControlsTest : public canvas_testing::CanvasTest {
 protected:
  // Anchors from (0, 0) to (1, 1) with no offset or extra size make the label fill its parent, so
  // the parent's rectangle can be used to work out where text and caret stand.
  static engine::Text& AddLabel(SceneObject& parent, std::string name, std::string text = "") {
    SceneObject& object = AddRect(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return object.AddComponent<engine::Text>([&text](engine::Text& label) {
      label.SetText(text);
      label.SetFontSize(20);
    });
  }
};

TEST_F(ControlsTest, ButtonSquashesItsDrawingAndShowsItsStateWhilePressedThenSettlesBack) {
  SceneObject& root = MakeCanvas();
  SceneObject& object = AddBox(root, "Play", {100, 100}, {200, 100});
  // The scale makes the button 240 x 120 on screen, from (100, 100) to (340, 220). It differs from
  // 1 so that a squash overwriting the transform, or ignoring it, would show.
  object.SetLocalScale({1.2f, 1.2f, 1});
  Image& image = object.AddComponent<Image>([](Image& i) { i.SetSprite("ui/panel"); });
  AddLabel(object, "Label", "Play");
  Button& button = object.AddComponent<Button>();
  int clicked = 0;
  button.onClick.Add([&clicked] { ++clicked; });
  UiFrame();
  auto drawn = [] {
    engine::CanvasDrawList list;
    engine::CanvasSystem::Get().BuildDrawList(list);
    return list;
  };

  // Near the far corner: inside the button at rest, outside it squashed.
  glm::vec2 edge{335, 215};
  Input().PointerDown(edge);
  // The squash is eased over several frames, so twelve are run before it is compared, and then
  // only within a tolerance; the thirty after the release must bring it back to exactly 1.
  UiFrame(12);
  float squash = button.pressedScale;
  EXPECT_NEAR(button.Squash(), squash, 0.005f);
  EXPECT_EQ(object.LocalScale(), glm::vec3(1.2f, 1.2f, 1)) << "the transform stays";
  engine::CanvasDrawList list = drawn();
  // Item 0 is the canvas layer, so the button's sprite is item 1 and its label item 2. Corner 0 of
  // a quad is the lower left, corner 2 the upper right.
  const auto& sprite = std::get<engine::CanvasSpriteItem>(list.items[1]);
  EXPECT_EQ(sprite.quad[0], glm::vec2(100, 100)) << "squashed towards the pivot";
  EXPECT_NEAR(sprite.quad[2].x, 100 + 240 * squash, 1.f);
  EXPECT_NEAR(sprite.quad[2].y, 100 + 120 * squash, 1.f);
  const auto& label = std::get<engine::CanvasTextItem>(list.items[2]);
  EXPECT_NEAR(label.quad[2].x, 100 + 240 * squash, 1.f) << "and everything on it";
  EXPECT_EQ(label.box, glm::vec2(200, 100)) << "laid out as at rest";
  EXPECT_EQ(image.Tint(), button.pressedColor);
  Input().PointerUp(edge);
  UiFrame(30);
  EXPECT_EQ(clicked, 1) << "a release where the squashed drawing left still clicks";
  EXPECT_EQ(button.Squash(), 1.f);
  EXPECT_EQ(image.Tint(), button.normalColor);

  button.transition = engine::Transition::SpriteSwap;
  button.pressedSprite = {"ui/icon"};
  Input().PointerDown({150, 150});
  UiFrame();
  EXPECT_EQ(image.ShownSprite(), "ui/icon");
  // The swap changes only the sprite shown; the one that was set stays, so the release can bring
  // it back.
  EXPECT_EQ(image.Sprite(), "ui/panel");
  Input().PointerUp({150, 150});
  UiFrame();
  EXPECT_EQ(image.ShownSprite(), "ui/panel");

  button.interactable = false;
  button.transition = engine::Transition::ColorTint;
  Input().PointerDown({150, 150});
  UiFrame(12);
  EXPECT_EQ(button.Squash(), 1.f) << "a switched-off button does not squash";
  EXPECT_EQ(image.Tint(), button.disabledColor);
  Input().PointerUp({150, 150});
  UiFrame();
  // The release at the edge and the one during the sprite swap count; the tap on the switched-off
  // button adds nothing.
  EXPECT_EQ(clicked, 2);
}

TEST_F(ControlsTest, ToggleFlipsOnEachTapAndShowsItsGraphicWhileOn) {
  SceneObject& root = MakeCanvas();
  SceneObject& object = AddBox(root, "Sound", {100, 100}, {100, 100});
  object.AddComponent<Image>();
  Image& check = AddBox(object, "Check", {0, 0}, {100, 100}).AddComponent<Image>();
  auto& toggle = object.AddComponent<engine::Toggle>([&check](engine::Toggle& t) { t.graphic = &check; });
  std::vector<bool> values;
  toggle.onValueChanged.Add([&values](bool on) { values.push_back(on); });
  UiFrame();
  EXPECT_FALSE(check.Enabled());
  Tap({150, 150});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
  // The graphic is on now and covers the whole toggle, so this tap lands on the child and must
  // still reach the toggle above it.
  Tap({150, 150});
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check.Enabled());
}

TEST_F(ControlsTest, TextFieldTakesTypingAtTheCaretWithinItsLimitAndSubmits) {
  SceneObject& root = MakeCanvas();
  SceneObject& object = AddBox(root, "Name", {100, 100}, {400, 60});
  object.AddComponent<Image>();
  engine::Text& shown = AddLabel(object, "Text");
  engine::Text& hint = AddLabel(object, "Placeholder", "Your name");
  auto& field = object.AddComponent<engine::TextField>([&](engine::TextField& f) {
    f.textView = &shown;
    f.placeholder = &hint;
    f.characterLimit = 5;
  });
  std::vector<std::string> changes, submits;
  field.onValueChanged.Add([&changes](const std::string& text) { changes.push_back(text); });
  field.onSubmit.Add([&submits](const std::string& text) { submits.push_back(text); });
  UiFrame();
  EXPECT_TRUE(hint.Enabled());
  EXPECT_FALSE(Input().WantsTextInput());

  Tap({300, 130});
  ASSERT_TRUE(field.IsFocused());
  EXPECT_TRUE(Input().WantsTextInput());
  Input().TypeText("h\xc3\xa9");
  // Two code points are in already, so of the seven typed here the line break is dropped and only
  // "llo" fits under the limit of five.
  Input().TypeText("llo\nwor");
  UiFrame();
  EXPECT_EQ(field.GetText(), "h\xc3\xa9llo") << "line breaks dropped, cut at five code points";
  EXPECT_EQ(shown.GetText(), field.GetText());
  EXPECT_FALSE(hint.Enabled());
  // From five code points with the caret at the end: Backspace leaves four, Home moves to 0,
  // Delete takes the "h", and Right steps over the two-byte letter as one, to 1. The "x" then goes
  // in at 1 and leaves the caret at 2. Home and Right alter no text, so they add nothing to the
  // changes.
  for (engine::EditKey key :
       {engine::EditKey::Backspace, engine::EditKey::Home, engine::EditKey::Delete, engine::EditKey::Right}) {
    Input().PressKey(key);
  }
  Input().TypeText("x");
  UiFrame();
  EXPECT_EQ(field.GetText(), "\xc3\xa9xll");
  EXPECT_EQ(field.CaretIndex(), 2);
  EXPECT_EQ(changes,
            (std::vector<std::string>{"h\xc3\xa9", "h\xc3\xa9llo", "h\xc3\xa9ll", "\xc3\xa9ll", "\xc3\xa9xll"}));

  // The caret stands after two code points of 10 units each.
  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  // The caret is the last item, which puts it on top of the text.
  ASSERT_TRUE(std::holds_alternative<engine::CanvasSpriteItem>(list.items.back()));
  const auto& caret = std::get<engine::CanvasSpriteItem>(list.items.back());
  EXPECT_NEAR((caret.quad[0].x + caret.quad[2].x) / 2, 120, 1e-3f);
  EXPECT_NEAR(caret.quad[2].y, 160, 1e-3f);

  // The text starts at 100, so 131 is 3.1 characters in and the nearest gap is 3.
  Tap({131, 130});
  EXPECT_EQ(field.CaretIndex(), 3) << "a press puts the caret nearest it";
  Input().PressKey(engine::EditKey::Enter);
  UiFrame();
  EXPECT_EQ(submits, std::vector<std::string>{"\xc3\xa9xll"});
  EXPECT_FALSE(field.IsFocused());
  EXPECT_FALSE(Input().WantsTextInput());
}

TEST_F(ControlsTest, APasswordFieldShowsADotForEachCharacterAndKeepsTheTypedText) {
  SceneObject& root = MakeCanvas();
  SceneObject& object = AddBox(root, "Password", {100, 100}, {400, 60});
  object.AddComponent<Image>();
  engine::Text& shown = AddLabel(object, "Text");
  auto& field = object.AddComponent<engine::TextField>([&](engine::TextField& f) {
    f.textView = &shown;
    f.password = true;
  });
  UiFrame();
  Tap({300, 130});
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the "c"
  // would be read as part of the escape.
  Input().TypeText(
      "s\xc3\xa9"
      "cret");
  UiFrame();
  EXPECT_EQ(field.GetText(),
            "s\xc3\xa9"
            "cret");
  EXPECT_EQ(shown.GetText(), "\u2022\u2022\u2022\u2022\u2022\u2022") << "one dot a code point";
}

TEST_F(ControlsTest, LinksInRichTextAreTappable) {
  SceneObject& root = MakeCanvas();
  SceneObject& object = AddBox(root, "Legal", {0, 0}, {400, 100});
  object.AddComponent<engine::Text>([](engine::Text& t) { t.SetText("Read the <link=terms>terms</link>"); });
  auto& links = object.AddComponent<engine::TextLinks>();
  std::vector<std::string> opened;
  links.onLinkClicked.Add([&opened](const std::string& id) { opened.push_back(id); });
  UiFrame();
  // This tap falls on the linked word and the next one past the end of the text, so one id
  // arrives, taken from the tag and not from the words shown.
  Tap({100, 90});
  Tap({300, 90});
  EXPECT_EQ(opened, std::vector<std::string>{"terms"});
}

}  // namespace

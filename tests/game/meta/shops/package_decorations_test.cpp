/*
 * Writes small JSON templates, instantiates them and checks the components that fill, hide or time
 * the decorations of a shop package. Make puts the component under test on a root above an icon
 * and two texts; the tests then run frames and read those children back. Each pass destroys its
 * root before the next one builds its own. The countdown test writes its template itself, because
 * it needs a countdown component on the child.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/meta/shops/ui_iap_bonus.h"
#include "game/meta/shops/ui_iap_icon_status.h"
#include "game/meta/shops/ui_icon.h"
#include "game/meta/shops/ui_show_time.h"

namespace game {
namespace {

constexpr const char* kImage = R"({"type": "RectTransform"}, {"type": "Image"})";
// The starting text is a marker: a test that still reads "12" afterwards knows that the component
// left the text alone.
constexpr const char* kText = R"({"type": "RectTransform"}, {"type": "Text", "text": "12"})";

class PackageDecorationsTest : public shops_test::ShopsTest {
 protected:
  // A decoration over an icon and two texts, made active; each under a name of its own, as templates are kept.
  engine::SceneObject& Make(const std::string& component) {
    std::string name = "test/decoration" + std::to_string(++made_);
    // The component goes on the root, so the names in its fields, such as "Icon" or "Name", are
    // those of the root's children.
    WriteContent("templates/" + name + ".json", R"({"components": [{"type": "RectTransform"}, )" + component +
                                                    R"(], "children": [{"name": "Icon", "components": [)" + kImage +
                                                    R"(]}, {"name": "Name", "components": [)" + kText +
                                                    R"(]}, {"name": "Amount", "components": [)" + kText + "]}]}");
    return engine::scene::Instantiate(name);
  }
  static std::string TextOf(engine::SceneObject& root, const char* child) {
    return root.Find(child)->GetComponent<engine::Text>()->GetText();
  }
  static std::string SpriteOf(engine::SceneObject& root) {
    return root.Find("Icon")->GetComponent<engine::Image>()->SpriteField().name;
  }

 private:
  // Counts up within one test. GoogleTest builds a new fixture object for each test, so the names
  // start again at test/decoration1.
  int made_ = 0;
};

TEST_F(PackageDecorationsTest, ABonusShowsItsIconAndItsNameOrAmount) {
  WriteContent("GameAssets/GameConfig.json", R"({"adsPackagedItemBonus": 4})");
  struct Case {
    const char* fields;
    const char* text;
    const char* sprite;
  };
  // The rows show which source wins for the text. An amount of 300 is printed as it is, an amount
  // of 0 falls back to the configured adsPackagedItemBonus of 4, and a bonusName replaces the
  // amount. A Stat bonus prints its amount, while a bonus with neither a currency nor a stat
  // leaves the template's "12" in place, even with an amount of 9.
  for (const Case& c : {
           Case{R"("currencyId": {"id": 1001}, "amount": 300)", "300", "icon_coin"},
           Case{R"("currencyId": {"id": 1001}, "amount": 0)", "4", "icon_coin"},
           Case{R"("currencyId": {"id": 1001}, "amount": 300, "bonusName": "Chest")", "Chest", "icon_coin"},
           Case{R"("bonusType": "Stat", "userStatId": {"id": 153247474}, "amount": 1)", "1", ""},
           Case{R"("amount": 9)", "12", ""},
       }) {
    SCOPED_TRACE(c.fields);
    engine::SceneObject& root =
        Make(std::string(R"({"type": "UIIAPBonus", "icon": "Icon", "bonusText": "Name", )") + c.fields + "}");
    Frame();
    EXPECT_EQ(TextOf(root, "Name"), c.text);
    EXPECT_EQ(SpriteOf(root), c.sprite);
    root.Destroy();
  }
}

TEST_F(PackageDecorationsTest, AnEmptyStatusTextTakesItsObjectAwayAMomentLater) {
  for (const char* text : {"", "x2"}) {
    SCOPED_TRACE(text);
    engine::SceneObject& root = Make(R"({"type": "UIIAPIconStatus", "text": "Name"})");
    // Replaces the template's "12" before a frame has run, so the delayed check meets the text of
    // this case.
    root.Find("Name")->GetComponent<engine::Text>()->SetText(text);
    Frame();
    EXPECT_TRUE(root.ActiveSelf()) << "the card fills its texts first";
    Frame(12);  // 0.2 s
    // The std::string makes this a comparison of characters; two plain const char pointers would
    // be compared by address.
    EXPECT_EQ(root.ActiveSelf(), std::string(text) != "");
    root.Destroy();
  }
}

TEST_F(PackageDecorationsTest, AnIconWithAShownNameHidesItsAmount) {
  for (bool nameShown : {true, false}) {
    SCOPED_TRACE(nameShown);
    engine::SceneObject& root =
        Make(R"({"type": "UIIcon", "icon": "Icon", "nameText": "Name", "amountText": "Amount"})");
    // Set before a frame runs, so the component finds the name in its final state. The amount must
    // then be the opposite: hidden beside a shown name, visible without one.
    root.Find("Name")->SetActive(nameShown);
    Frame(12);  // 0.2 s
    EXPECT_EQ(root.Find("Amount")->ActiveSelf(), !nameShown);
    root.Destroy();
  }
}

TEST_F(PackageDecorationsTest, AnOfferCountsDownToMidnightSomeDaysAhead) {
  // The fixture's clock stands at 10:00: 14 hours to the coming midnight.
  for (int day : {1, 2}) {
    SCOPED_TRACE(day);
    // The day is part of the template name, since a second pass under the same name could get the
    // kept first template.
    WriteContent("templates/test/offer" + std::to_string(day) + ".json", R"({"components": [{"type": "RectTransform"},
      {"type": "UIShowTime", "day": )" + std::to_string(day) +
                                                                             R"(, "countDownTime": "Time"}],
      "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UICountDownTime", "timeText": "."}]}]})");
    engine::SceneObject& root = engine::scene::Instantiate("test/offer" + std::to_string(day));
    Frame();
    auto* countDown = root.Find("Time")->GetComponent<orvix::UICountDownTime>();
    EXPECT_TRUE(countDown->Counting());
    // Day 1 ends at the coming midnight, 14 * 3600 = 50400 seconds away; day 2 adds 86400 and
    // gives 136800. The 2 seconds of tolerance leave room for the time that passes while the frame
    // runs.
    EXPECT_NEAR(countDown->Seconds(), 14 * 3600 + (day - 1) * 86400, 2);
    root.Destroy();
  }
}

}  // namespace
}  // namespace game

/*
 * Puts the leaderboard widgets on a canvas, feeds them from the fake board server and checks which
 * rows they hold, which requests they send and when they show themselves. The widgets are built
 * from JSON assembled out of shared pieces: a row template, a list frame and common list settings.
 * Paging is provoked by scrolling the last loaded row into view. Tests about late answers hold an
 * action on the server, change the widget, wait for the new rows and then release the old answer.
 * Where nothing further should happen, Settle lets real time pass before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/widgets/board_fixture.h"
#include "framework/leaderboard/widgets/ui_center_leaderboard.h"
#include "framework/leaderboard/widgets/ui_my_leaderboard_record.h"
#include "framework/leaderboard/widgets/ui_range_leaderboard_list.h"
#include "framework/leaderboard/widgets/ui_top_leaderboard_list.h"
#include "logged_errors.h"

namespace board_test {
namespace {

using orvix::LeaderboardTimeForm;
using orvix::LeaderboardTimespan;
using orvix::UICenterLeaderboard;
using orvix::UIMyLeaderboardRecord;
using orvix::UIRangeLeaderboardList;
using orvix::UITopLeaderboardList;

// A row: its name and rank in labels, inside an opacity group.
const std::string kRow = R"({"name": "Row", "components": [
  {"type": "RectTransform", "sizeDelta": [600, 100]}, {"type": "CanvasGroup"},
  {"type": "UILeaderboardRecord", "nameText": "Name", "rankText": "Rank", "scoreText": "Score"}],
 "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Rank", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
              {"name": "Score", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

// A list 400 long: four rows of 100 show at a time.
std::string ListJson(const std::string& list) {
  // `list` must be one complete JSON object, the list component itself, because it is spliced in
  // as the last entry of the components array. The row template sits under an inactive parent,
  // apart from the content.
  return R"({"name": "Board", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [600, 400]},
    {"type": "Image"}, )" +
         list + R"(],
   "children": [
    {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}]},
    {"name": "Templates", "active": false, "components": [{"type": "RectTransform"}], "children": [)" +
         kRow + "]}]}";
}

// A fragment without braces: the caller opens the object with the type and a comma, and closes it
// afterwards.
const char* const kListSettings = R"("viewport": ".", "content": "Content", "templateHolder": "Templates",
  "vertical": true, "horizontal": false, "movementType": "Clamped", "leaderboardId": "World")";

// Reads the list's data and not its views, so rows scrolled out of sight are included.
std::vector<std::string> Names(const orvix::LeaderboardPagedList& list) {
  std::vector<std::string> names;
  for (const auto& row : list.data.Rows()) names.push_back(row->UserName());
  return names;
}

std::vector<int> Ranks(const orvix::LeaderboardPagedList& list) {
  std::vector<int> ranks;
  for (const auto& row : list.data.Rows()) ranks.push_back(row->Rank());
  return ranks;
}

// OneTo(3) is 1, 2, 3. Matching Ranks against it rules out gaps, repeats and wrong order at once.
std::vector<int> OneTo(int last) {
  std::vector<int> ranks;
  for (int rank = 1; rank <= last; ++rank) ranks.push_back(rank);
  return ranks;
}

class BoardListsTest : public BoardTest {
 protected:
  UITopLeaderboardList& TopList() {
    return *Show(ListJson(std::string(R"({"type": "UITopLeaderboardList", )") + kListSettings + "}"))
                .GetComponent<UITopLeaderboardList>();
  }
  // Binds the row at index by scrolling it into view at the bottom.
  void Bind(engine::RecyclingList& list, int index) {
    // Binding the last row is what makes a list ask for its next page, so tests pass the current
    // count minus one, such as 24 when 25 rows are held.
    list.ScrollToIndex(index, 0, 1, 1);
    Frame();
  }
};

TEST_F(BoardListsTest, TheTopListPagesWhenItsLastRowIsBoundUntilTheBoardIsComplete) {
  board_.SetRows("G:World", BoardFake::Rivals(60));
  UITopLeaderboardList& list = TopList();
  int views = 0;
  list.OnViewUpdated.Add([&views](orvix::LeaderboardViewHolder&) { ++views; });
  FramesUntil([&] { return list.data.Count() == 25; });
  EXPECT_EQ(list.VisibleItems().size(), 4u);

  Bind(list, 24);
  FramesUntil([&] { return list.data.Count() == 50; });
  Bind(list, 49);
  FramesUntil([&] { return list.data.Count() == 60; });
  Bind(list, 59);
  // The board is complete at 25 + 25 + 10 rows. Binding row 59 must not ask again, and a stray
  // request needs time to reach the server before the queries are counted.
  Settle();

  EXPECT_EQ(Ranks(list), OneTo(60));
  ASSERT_EQ(board_.Queries("more").size(), 2u);
  EXPECT_EQ(board_.Queries("more")[0]["fromRow"], "25");
  EXPECT_EQ(board_.Queries("more")[1]["fromRow"], "50");
  EXPECT_FALSE(list.loadingNewScores);
  // Every binding tells, recycled views' ones too.
  EXPECT_GE(views, 12);
  // Views are recycled, so this also checks that the one now at index 59 was given the right row.
  // The name is the first label in the template.
  EXPECT_EQ(list.ItemAt(59)->object->GetComponentInChildren<engine::Text>()->GetText(), "Rival 60");
}

TEST_F(BoardListsTest, AFirstPageThatComesBackAfterAPeriodSwitchSetsNothing) {
  board_.SetRows("G:World", BoardFake::Rivals(10));
  std::vector<BoardFake::Row> last = BoardFake::Rivals(3);
  // Both periods share ranks and rival names, so the prefix is what tells their rows apart.
  for (BoardFake::Row& row : last) row.userName = "Last " + row.userName;
  board_.SetRows("G:World", last, true);
  // Holds just the answers of the current period (time form "0"); the last period's page can still
  // come through.
  board_.Hold("top", "0");
  UITopLeaderboardList& list = TopList();
  int loaded = 0;
  list.OnScoresLoaded.Add([&loaded] { ++loaded; });
  FramesUntil([&] { return board_.Waiting("top") == 1; });

  list.SetTimeForm(LeaderboardTimeForm::Last);
  FramesUntil([&] { return list.data.Count() == 3; });
  // Released after the new rows are in place, so the old answer arrives last and would overwrite
  // them if the list accepted it.
  board_.Release();
  Settle(300);

  EXPECT_EQ(Names(list), (std::vector<std::string>{"Last Rival 1", "Last Rival 2", "Last Rival 3"}));
  // The discarded answer must not fire the loaded event either; the single count belongs to the
  // last period.
  EXPECT_EQ(loaded, 1);
}

TEST_F(BoardListsTest, APageOfTheBoardShownBeforeIsNotAppendedToTheNewBoard) {
  board_.SetRows("G:World", BoardFake::Rivals(60));
  std::vector<BoardFake::Row> country = BoardFake::Rivals(10, 500);
  for (BoardFake::Row& row : country) row.userName = "DE " + row.userName;
  board_.SetRows("G:DE", country);
  UITopLeaderboardList& list = TopList();
  FramesUntil([&] { return list.data.Count() == 25; });
  // Holding "more" alone leaves the first page of the next board free to load. A hold runs out by
  // itself after five seconds, so the reload has to finish within that time.
  board_.Hold("more");
  Bind(list, 24);
  FramesUntil([&] { return board_.Waiting("more") == 1; });

  list.leaderboardId = "DE";
  list.ReloadScores();
  FramesUntil([&] { return list.data.Count() == 10; });
  board_.Release();
  Settle(300);

  EXPECT_EQ(list.data.Count(), 10);
  EXPECT_EQ(Ranks(list), OneTo(10));
  EXPECT_EQ(Names(list).front(), "DE Rival 1");
  // Dropping the page must still clear the loading flag.
  EXPECT_FALSE(list.loadingNewScores);
}

TEST_F(BoardListsTest, AHiddenListOnlyStoresItsPeriodAndLoadsItAtTheNextShowing) {
  board_.SetRows("G:World", BoardFake::Rivals(5));
  board_.SetRows("G:World", BoardFake::Rivals(2), true);
  UITopLeaderboardList& list = TopList();
  FramesUntil([&] { return list.data.Count() == 5; });
  list.Owner().SetActive(false);
  list.SetTimeForm(LeaderboardTimeForm::Last);
  Settle();
  // The five rows of the current period remain: changing the period while hidden neither loads nor
  // empties the list.
  EXPECT_EQ(list.data.Count(), 5);

  list.Owner().SetActive(true);
  FramesUntil([&] { return list.data.Count() == 2; });
}

class RangeListTest : public BoardListsTest {
 protected:
  UIRangeLeaderboardList& RangeList() {
    return *Show(ListJson(std::string(R"({"type": "UIRangeLeaderboardList", )") + kListSettings + "}"))
                .GetComponent<UIRangeLeaderboardList>();
  }
};

TEST_F(RangeListTest, NothingLoadsWhileBothBoundsAreZero) {
  board_.SetRows("G:World", BoardFake::Rivals(30));
  UIRangeLeaderboardList& list = RangeList();
  int events = 0;
  // One counter serves both events, so zero means that neither fired, even for the explicit
  // reload.
  list.OnScoresPreLoad.Add([&events] { ++events; });
  list.OnScoresLoaded.Add([&events] { ++events; });
  list.ReloadScores();
  Settle();
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(board_.Queries("range-scores").empty());
}

TEST_F(RangeListTest, TheRangePagesAndAFailedRangeKeepsTheRowsShown) {
  board_.SetRows("G:World", BoardFake::Rivals(60));
  UIRangeLeaderboardList& list = RangeList();
  // Scores fall by 10 from 10000, so 9900 down to 9500 covers 41 rivals: a full page of 25 and a
  // short one of 16.
  list.SetScoreRange(9500, 9900, true);
  FramesUntil([&] { return list.data.Count() == 25; });
  Bind(list, 24);
  FramesUntil([&] { return list.data.Count() == 41; });
  EXPECT_EQ(list.data[0]->Value(), 9900u);
  EXPECT_EQ(list.data[40]->Value(), 9500u);

  // The client throws when a range fails to load. The list still reports that loading has ended,
  // which is the signal to wait for, and keeps its 41 rows.
  board_.Refuse("G:World");
  int loaded = 0;
  list.OnScoresLoaded.Add([&loaded] { ++loaded; });
  list.SetScoreRange(100, 200, true);
  FramesUntil([&] { return loaded == 1; });
  EXPECT_EQ(list.data.Count(), 41);
}

TEST_F(BoardListsTest, TheOwnRowLoadsOnceAndShowsItselfOnlyWithARow) {
  const std::string record = R"({"name": "Mine", "components": [{"type": "RectTransform"},
    {"type": "UIMyLeaderboardRecord", "leaderboardId": "World", "rankText": "Rank"}],
   "children": [{"name": "Rank", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
  // Five rivals, 1000 down to 960, stand above 955, so the player is sixth.
  board_.SetRows("G:World", BoardFake::Rivals(10, 1000, 10, 955));
  engine::SceneObject& mine = Show(record);
  FramesUntil([&] { return mine.ActiveSelf(); });
  // Becoming active must not trigger a second load; the wait gives one time to show up in the
  // queries.
  Settle(300);
  EXPECT_EQ(board_.Queries("center").size(), 1u);
  EXPECT_EQ(mine.GetComponentInChildren<engine::Text>()->GetText(), "6");

  // A period without the player.
  board_.SetRows("G:World", BoardFake::Rivals(10));
  // The fake server doesn't tell timespans apart, so the rows had to be replaced before the switch
  // for the month to lack the player.
  mine.GetComponent<UIMyLeaderboardRecord>()->SetTimeSpan(LeaderboardTimespan::Monthly);
  Settle(300);
  EXPECT_EQ(board_.Queries("center").size(), 2u);
  // The cached weekly row no longer shows for the month: it loads afresh and hides.
  EXPECT_FALSE(mine.ActiveSelf());
}

TEST_F(BoardListsTest, TheOwnRowShowingItselfStartsNoLoadEvenWhenTheClientSaysItHasNoRowYet) {
  // The client looks for a cached own row under the first centre size it loaded (21 rows of another board), so
  // for this board it keeps saying it has none while its own loads find the row.
  board_.SetRows("G:World", BoardFake::Rivals(30, 1000, 10, 955));
  board_.SetRows("G:DE", BoardFake::Rivals(10, 1000, 10, 955));
  auto other = orvix::Leaderboard::LoadCenterScores("World", LeaderboardTimespan::Weekly, 21);
  FramesUntil([&] { return other.IsDone(); });
  engine::SceneObject& mine = Show(R"({"name": "Mine", "components": [{"type": "RectTransform"},
    {"type": "UIMyLeaderboardRecord", "leaderboardId": "DE", "rankText": "Rank"}],
   "children": [{"name": "Rank", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  FramesUntil([&] { return mine.ActiveSelf(); });
  Settle(300);
  EXPECT_TRUE(mine.ActiveSelf());
  EXPECT_EQ(mine.GetComponentInChildren<engine::Text>()->GetText(), "6");
  // One query is the 21-row load of the other board, the other is the widget's own. A third would
  // mean that showing itself had started a load.
  EXPECT_EQ(board_.Queries("center").size(), 2u);
}

TEST_F(BoardListsTest, TheCentreListShowsTheRowsAroundThePlayerAndKeepsThemWhenALoadFails) {
  const std::string centre = R"({"name": "Centre", "components": [{"type": "RectTransform"},
    {"type": "UICenterLeaderboard", "leaderboardId": "World", "container": "Rows", "template": "Row"}],
   "children": [{"name": "Rows", "components": [{"type": "RectTransform"}]}, )" +
                             kRow + "]}";
  // Ten rivals, 1000 down to 910, stand above 905, which gives rank 11. Five rows around it are
  // ranks 9 to 13, with the player at index 2.
  board_.SetRows("G:World", BoardFake::Rivals(20, 1000, 10, 905));
  engine::SceneObject& shown = Show(centre);
  auto& list = *shown.GetComponent<UICenterLeaderboard>();
  FramesUntil([&] { return list.List().size() == 5; });
  EXPECT_EQ(list.List()[2]->UserId(), "me");
  EXPECT_EQ(list.List()[2]->Rank(), 11);

  board_.Refuse("G:World");
  int loaded = 0;
  list.OnScoresLoaded.Add([&loaded] { ++loaded; });
  // A new period forces a request, which the server now refuses. The loaded event still fires,
  // while both the data and the row widgets keep the earlier five.
  list.SetTimeSpan(LeaderboardTimespan::Monthly);
  FramesUntil([&] { return loaded == 1; });
  EXPECT_EQ(list.List().size(), 5u);
  EXPECT_EQ(list.UIList()[2]->GetLeaderboardScore()->UserId(), "me");
}

TEST_F(BoardListsTest, ARowDrawsNamesAsTheyStandAndAnEmptyRowWithoutGroupSaysWhatIsMissing) {
  engine::SceneObject& row = Show(kRow);
  // The value is the largest 64-bit unsigned number, so passing through a signed or floating type
  // on the way to the label would show. No rank is given, hence the "-1" below.
  auto score = std::make_shared<orvix::LeaderboardScore>("u7", "<b>Bo</b>", 18446744073709551615ull, "");
  row.GetComponent<orvix::UILeaderboardRecord>()->SetData(score);
  auto& name = *row.Child(0).GetComponent<engine::Text>();
  EXPECT_EQ(name.GetText(), "<b>Bo</b>");
  EXPECT_FALSE(name.RichText());
  EXPECT_EQ(row.Child(1).GetComponent<engine::Text>()->GetText(), "-1");
  EXPECT_EQ(row.Child(2).GetComponent<engine::Text>()->GetText(), "18446744073709551615");

  orvix::LeaderboardViewHolder holder;
  holder.object = row;
  holder.SetEmpty();
  // An empty row is made transparent through its opacity group, and setting data must make it
  // opaque again, since holders are reused.
  EXPECT_EQ(row.GetComponent<engine::CanvasGroup>()->alpha, 0);
  holder.SetData(score);
  EXPECT_EQ(row.GetComponent<engine::CanvasGroup>()->alpha, 1);

  orvix::LeaderboardViewHolder bare;
  // The name label has no opacity group of its own. The expected error has to be registered before
  // SetEmpty logs it, and a pending count of zero shows that it came.
  bare.object = row.Child(0);
  testing_support::ExpectLoggedError("opacity group");
  bare.SetEmpty();
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

}  // namespace
}  // namespace board_test

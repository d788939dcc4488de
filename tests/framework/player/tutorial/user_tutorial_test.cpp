/*
 * Checks how finished tutorials and the step reached in each are kept on the device and shared
 * with the player's cloud document. OnTutorialEnd and ResetTutorial change one ordered list,
 * tutorialPlayeds, and the tests watch what follows from that: the dirty flag, the completion
 * event and the queued write. CreateRemoteUpdater ties the part to a document, and LoadDocument
 * then settles which of the two lists counts. A part marked localOnly stays out of this exchange
 * in both directions.
 */
#include "framework/player/tutorial/user_tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

using engine::ParseJson;
using engine::Value;
using remotedata::FirestoreUserData;
using remotedata::RemoteDataManager;
using Ids = std::vector<std::int32_t>;

class UserTutorialTest : public player_test::PlayerTest {
 protected:
  // Hides the fixture's Stored(), so the base version has to be called by its qualified name; a
  // plain Stored() in here would find only this one-argument overload.
  Value Stored(const char* field) const { return PlayerTest::Stored()[field]; }
  static Ids Ints(const Value& list) {
    Ids ids;
    for (const Value& id : list.AsArray()) ids.push_back(static_cast<std::int32_t>(id.AsInt()));
    return ids;
  }
};

TEST_F(UserTutorialTest, TutorialsEndOnceInOrderAndKeepTheirStepAcrossResetsAndRestarts) {
  std::shared_ptr<UserTutorial> tutorial = UserTutorial::Ins();
  Ids completed;
  tutorial->OnTutorialCompleted.Add([&](int id) { completed.push_back(id); });
  EXPECT_EQ(tutorial->GetCurrentStep(4), -1);
  tutorial->SetCurrentStep(4, 41);
  tutorial->SetCurrentStep(4, 42);
  EXPECT_TRUE(tutorial->dirty);
  EXPECT_EQ(tutorial->GetCurrentStep(4), 42);

  // Cleared by hand so that the next check proves OnTutorialEnd raises the flag itself; otherwise
  // it would still be set from SetCurrentStep.
  tutorial->dirty = false;
  tutorial->OnTutorialEnd(4);
  EXPECT_TRUE(tutorial->dirty);
  tutorial->OnTutorialEnd(2);
  tutorial->dirty = false;
  tutorial->OnTutorialEnd(4);
  EXPECT_FALSE(tutorial->dirty) << "a second end changes nothing";
  EXPECT_EQ(completed, (Ids{4, 2}));
  EXPECT_TRUE(tutorial->IsTutorialPlayed(4));
  EXPECT_EQ(tutorial->GetCurrentStep(4), 42) << "the step reached outlives the end";

  // Reset takes 4 out of {4, 2} and leaves {2}, so ending it again appends it and gives {2, 4}. It
  // also counts as a first end once more, which is why the event fires a third time.
  tutorial->ResetTutorial(4);
  EXPECT_FALSE(tutorial->IsTutorialPlayed(4));
  EXPECT_TRUE(tutorial->dirty);
  EXPECT_EQ(tutorial->GetCurrentStep(4), 42);
  tutorial->OnTutorialEnd(4);
  EXPECT_EQ(tutorial->tutorialPlayeds, (Ids{2, 4})) << "ended again, it goes to the end of the list";
  EXPECT_EQ(completed, (Ids{4, 2, 4}));

  tutorial->Save();
  EXPECT_EQ(Saved("UserTutorial")["tutorialPlayeds"], ParseJson("[2, 4]"));
  // A pointer taken before the restart keeps whatever object it held, so the restored values have
  // to be read through a new Ins() call.
  RestartPlayer();
  std::shared_ptr<UserTutorial> again = UserTutorial::Ins();
  EXPECT_EQ(again->tutorialPlayeds, (Ids{2, 4}));
  EXPECT_EQ(again->GetCurrentStep(4), 42);
  EXPECT_FALSE(again->localOnly);
}

TEST_F(UserTutorialTest, ANewDocumentTakesTheLiveListAndEachChangeQueuesTheWholeListOnce) {
  UseCloud(true);
  std::shared_ptr<UserTutorial> tutorial = UserTutorial::Ins();
  // Ended before the part is bound, while 5 is ended after binding but before the load. Both must
  // reach the new document, and in one request.
  tutorial->OnTutorialEnd(3);
  tutorial->CreateRemoteUpdater();
  // Bound, but the document is still loading: the change waits in the part.
  tutorial->OnTutorialEnd(5);

  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->TutorialPlayeds, (Ids{3, 5}));
  ASSERT_EQ(document->requests.Size(), 1u);
  Flush();
  EXPECT_EQ(Ints(Stored("TutorialPlayeds")), (Ids{3, 5}));

  // The second end of 7 finds it already in the list and queues nothing. The request holds the
  // complete list, [3, 5, 7], not just the added id.
  tutorial->OnTutorialEnd(7);
  tutorial->OnTutorialEnd(7);
  ASSERT_EQ(document->requests.Size(), 1u);
  EXPECT_EQ(*document->requests.Find("TutorialPlayeds"), ParseJson("[3, 5, 7]"));
  Flush();
  EXPECT_EQ(Ints(Stored("TutorialPlayeds")), (Ids{3, 5, 7}));

  tutorial->ResetTutorial(3);
  // Compared before Flush, so the loaded record must change together with the part and not only
  // once the write has gone out.
  EXPECT_EQ(document->TutorialPlayeds, (Ids{5, 7})) << "the loaded record keeps in step";
  Flush();
  EXPECT_EQ(Ints(Stored("TutorialPlayeds")), (Ids{5, 7}));
}

TEST_F(UserTutorialTest, AnExistingDocumentWinsAndAMissingListIsWrittenFromTheDevice) {
  UseCloud(true);
  backend_.documents->Put(kDocument, ParseJson(R"({"TutorialPlayeds": [3, 5]})"));
  std::shared_ptr<UserTutorial> tutorial = UserTutorial::Ins();
  // Device {3, 7} meets document {3, 5}. The document's list replaces the device's instead of
  // being merged with it: 7 is dropped, and 5 arrives without a completion event, a dirty flag or
  // a write back.
  tutorial->tutorialPlayeds = {3, 7};
  tutorial->dirty = false;
  int raised = 0;
  tutorial->OnTutorialCompleted.Add([&](int) { ++raised; });
  tutorial->CreateRemoteUpdater();
  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  EXPECT_EQ(tutorial->tutorialPlayeds, (Ids{3, 5}));
  EXPECT_FALSE(tutorial->dirty);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(document->requests.Empty());

  // A document stored without the list gets the device's.
  RemoteDataManager::CleanUp();
  // The part now holds {3, 5}, taken over from the first document, so that is the list a null
  // field is filled with, not the {3, 7} set earlier.
  backend_.documents->Put(kDocument, ParseJson(R"({"TutorialPlayeds": null})"));
  tutorial->CreateRemoteUpdater();
  document = LoadDocument();
  EXPECT_EQ(document->TutorialPlayeds, (Ids{3, 5}));
  Flush();
  EXPECT_EQ(Ints(Stored("TutorialPlayeds")), (Ids{3, 5}));
}

TEST_F(UserTutorialTest, ALocalOnlyPartNeitherWritesNorReadsTheDocument) {
  UseCloud(true);
  backend_.documents->Put(kDocument, ParseJson(R"({"TutorialPlayeds": [9]})"));
  std::shared_ptr<UserTutorial> tutorial = UserTutorial::Ins();
  // Set before the part is bound, so the load must neither replace {3} with the document's {9} nor
  // send {3} the other way.
  tutorial->localOnly = true;
  tutorial->OnTutorialEnd(3);
  tutorial->CreateRemoteUpdater();
  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  EXPECT_EQ(tutorial->tutorialPlayeds, Ids{3});

  tutorial->OnTutorialEnd(4);
  tutorial->ResetTutorial(3);
  // Even a direct request to update leaves the document at {9} with an empty queue.
  tutorial->UpdateRemoteData();
  EXPECT_EQ(tutorial->tutorialPlayeds, Ids{4});
  EXPECT_EQ(document->TutorialPlayeds, Ids{9});
  EXPECT_TRUE(document->requests.Empty());

  RemoteDataManager::CleanUp();
  backend_.documents->Delete(kDocument);
  Frame(5);
  tutorial->CreateRemoteUpdater();
  document = LoadDocument();
  // The part still holds {4} here, so an empty list shows that nothing was copied into the new
  // document.
  EXPECT_EQ(document->TutorialPlayeds, Ids{}) << "a new document is not given the local list either";
  EXPECT_TRUE(document->requests.Empty());
}

}  // namespace
}  // namespace orvix

/*
 * Checks how remote records are loaded, shared, updated and forgotten, with an in-memory document
 * store standing behind the Firestore factory. A load goes from GetOrCreate through the factory to
 * the store, then tells the registered updaters whether the document was read or created. Changes
 * take the other way: they queue on the record and leave as one update when Update or UploadData
 * runs. The manager's state is static, so a record loaded earlier in a test is returned again
 * until CleanUp. Store operations finish only as frames are pumped.
 */
#include "framework/online/cloud/remote_data_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/framework_test.h"
#include "framework/online/cloud/base_firestore_data.h"
#include "framework/online/cloud/firestore.h"
#include "logged_errors.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_document_store.h"

namespace orvix::remotedata {
namespace {

using engine::ParseJson;
using engine::Value;

// A small document type: what a player part would mirror.
class NoteDocument : public BaseFirestoreData {
 public:
  // The names given here are the field names in the stored document, so changing one orphans the
  // values stored under the old name. The base's fields are included through Base.
  static void Reflect(engine::TypeInfo<NoteDocument>& type) {
    type.Base<BaseFirestoreData>().Field("title", &NoteDocument::title).Field("score", &NoteDocument::score);
  }

  std::string title = "untitled";
  int score = 0;
};

// Not bound to a document: no factory of documents can make it.
class PlainRecord : public BaseRemoteData {
 public:
  void UploadData() override {}
};

// Writes its name and the callback into a list shared by several updaters, so one vector shows
// both who was told and in what order. The list is held by reference and must outlive the calls.
class RecordingUpdater : public BaseRemoteDataUpdater {
 public:
  RecordingUpdater(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
  void OnSync() override { heard_.push_back(name_ + " sync"); }
  void OnCreated() override { heard_.push_back(name_ + " created"); }

 private:
  std::string name_;
  std::vector<std::string>& heard_;
};

class RemoteDataManagerTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<NoteDocument>("NoteDocument");
    store_ = services::InstallInMemoryBackend().documents;
    // The factory is set for each type separately; a type without one fails its load, as the
    // misuse test shows.
    RemoteDataManager::SetFactory<NoteDocument>(std::make_shared<Firestore>());
  }

  template <typename T>
  T Await(engine::Task<T> task) {
    // Ten frames are the budget for a load. A failed task makes GetResult throw, so tests that
    // expect a failure pump frames themselves instead of calling this.
    Frame(10);
    EXPECT_TRUE(task.IsDone());
    return task.GetResult();
  }

  std::shared_ptr<NoteDocument> Load() { return Await(RemoteDataManager::GetOrCreate<NoteDocument>("Users", "u1")); }

  // A missing document comes back as a default Value, so a comparison with it fails cleanly
  // instead of dereferencing an empty optional.
  Value Stored() { return store_->Peek(user_).value_or(Value()); }

  void Register(const char* name) {
    RemoteDataManager::RegisterUpdater<NoteDocument>(std::make_shared<RecordingUpdater>(name, heard_));
  }

  std::shared_ptr<services::InMemoryDocumentStore> store_;
  const services::DocumentReference user_{"Users", "u1"};
  std::vector<std::string> heard_;
};

TEST_F(RemoteDataManagerTest, AMissingDocumentIsCreatedBeforeTheUpdatersHearOfIt) {
  Register("currency");
  Register("profile");
  // The first updater is registered a second time; hearing "currency created" once below shows
  // that duplicates are ignored.
  RemoteDataManager::RegisterUpdater<NoteDocument>(RemoteDataManager::GetUpdaters<NoteDocument>()[0]);
  std::shared_ptr<NoteDocument> note = Load();
  ASSERT_TRUE(note);
  EXPECT_EQ(heard_, (std::vector<std::string>{"currency created", "profile created"}));
  // The stored document holds the defaults of the type, and not the record's key and id, which are
  // checked on the object instead.
  EXPECT_EQ(Stored(), ParseJson(R"({"title": "untitled", "score": 0})"));
  EXPECT_EQ(note->key, "Users");
  EXPECT_EQ(note->id, "u1");
  EXPECT_EQ(RemoteDataManager::Get<NoteDocument>(), note);

  // Loaded once for the process: no second read, nobody told again.
  int reads = store_->reads;
  EXPECT_EQ(Load(), note);
  EXPECT_EQ(store_->reads, reads);
  EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(RemoteDataManagerTest, AnExistingDocumentIsReadAndItsUpdatersSync) {
  // The extra field is unknown to NoteDocument and must not make the read fail.
  store_->Put(user_, ParseJson(R"({"title": "mine", "score": 7, "fromANewerApp": true})"));
  Register("currency");
  Register("profile");
  engine::Task<std::shared_ptr<NoteDocument>> first = RemoteDataManager::GetOrCreate<NoteDocument>("Users", "u1");
  // No frame has run since the first call, so that load is still pending and the second call has
  // to join it. The single read and the one round of syncs below prove that it does.
  engine::Task<std::shared_ptr<NoteDocument>> second = RemoteDataManager::GetOrCreate<NoteDocument>("Users", "u1");
  std::shared_ptr<NoteDocument> note = Await(first);
  EXPECT_EQ(Await(second), note) << "a load under way is shared";
  EXPECT_EQ(store_->reads, 1);
  EXPECT_EQ(note->title, "mine");
  EXPECT_EQ(note->score, 7);
  EXPECT_EQ(note->Document(), user_);
  EXPECT_EQ(heard_, (std::vector<std::string>{"currency sync", "profile sync"}));
  EXPECT_EQ(store_->writes, 0);
}

TEST_F(RemoteDataManagerTest, AFailedReadFailsTheLoadAndNeverReplacesTheDocument) {
  store_->Put(user_, ParseJson(R"({"title": "mine", "score": 7})"));
  Register("currency");
  struct Case {
    const char* readError;
    const char* document;
  };
  // The first case fails in the store although the document is valid. The second reads without an
  // error, but its score is text and cannot become an int. Both must end the same way, since
  // treating either as a missing document would overwrite the player's data with defaults.
  for (const Case& c : {Case{"offline and no cached copy", R"({"title": "mine", "score": 7})"},
                        Case{"", R"({"title": "mine", "score": "seven"})"}}) {
    store_->readError = c.readError;
    store_->Put(user_, ParseJson(c.document));
    // A store failure is logged with its own message, a conversion failure with the name of the
    // field.
    testing_support::ExpectLoggedError(*c.readError ? c.readError : "score");
    engine::Task<std::shared_ptr<NoteDocument>> load = RemoteDataManager::GetOrCreate<NoteDocument>("Users", "u1");
    Frame(10);
    ASSERT_TRUE(load.Failed()) << c.document;
    EXPECT_ANY_THROW(load.GetResult());
    EXPECT_EQ(store_->writes, 0);
    EXPECT_EQ(Stored(), ParseJson(c.document));
    EXPECT_TRUE(heard_.empty());
    // A failed load leaves no half-made record behind, which is also why the next round can start
    // afresh.
    EXPECT_THROW(RemoteDataManager::Get<NoteDocument>(), std::invalid_argument);
  }
  // The next try reads again.
  store_->readError.clear();
  store_->Put(user_, ParseJson(R"({"title": "mine", "score": 7})"));
  EXPECT_EQ(Load()->score, 7);
}

TEST_F(RemoteDataManagerTest, MisuseFailsWithItsMessage) {
  try {
    RemoteDataManager::Get<NoteDocument>();
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "RemoteData with type orvix::remotedata::(anonymous namespace)::NoteDocument does not exist!");
  }

  engine::Task<std::shared_ptr<PlainRecord>> noFactory = RemoteDataManager::GetOrCreate<PlainRecord>("Users", "u1");
  // The task has already failed without a single frame, so misuse is reported through the returned
  // task and not thrown from GetOrCreate itself.
  ASSERT_TRUE(noFactory.Failed());
  // The inner handler checks the message and then rethrows, so that the outer macro can still
  // check the type.
  EXPECT_THROW(
      {
        try {
          noFactory.GetResult();
        } catch (const std::invalid_argument& error) {
          EXPECT_NE(std::string(error.what()).find("Can not find Factory with "), std::string::npos);
          throw;
        }
      },
      std::invalid_argument);

  // Now a factory exists, but it makes only types derived from BaseFirestoreData, which
  // PlainRecord is not.
  RemoteDataManager::SetFactory<PlainRecord>(std::make_shared<Firestore>());
  engine::Task<std::shared_ptr<PlainRecord>> wrongType = RemoteDataManager::GetOrCreate<PlainRecord>("Users", "u1");
  ASSERT_TRUE(wrongType.Failed());
  try {
    wrongType.GetResult();
  } catch (const std::invalid_argument& error) {
    std::string message = error.what();
    EXPECT_EQ(message.rfind("Can not create ", 0), 0u);
    EXPECT_NE(message.find("must be sub class of orvix::remotedata::BaseFirestoreData"), std::string::npos);
  }
}

TEST_F(RemoteDataManagerTest, TheFirstFactoryOfATypeStays) {
  // A factory that would make every load fail.
  class Refusing : public BaseRemoteDataFactory {
   public:
    engine::Task<std::shared_ptr<BaseRemoteData>> Create(RemoteDataType, std::string, std::string) override {
      throw std::runtime_error("refused");
    }
    engine::Task<std::shared_ptr<BaseRemoteData>> Get(RemoteDataType, std::string, std::string) override {
      throw std::runtime_error("refused");
    }
    engine::Task<> Delete(std::shared_ptr<BaseRemoteData>) override { throw std::runtime_error("refused"); }
  };
  // SetUp has already set a Firestore factory for this type. Had this call replaced it, the load
  // below would fail.
  RemoteDataManager::SetFactory<NoteDocument>(std::make_shared<Refusing>());
  EXPECT_TRUE(Load());
}

TEST_F(RemoteDataManagerTest, QueuedChangesGoOutAsOneUpdateWithTheLastValueOfEachPath) {
  std::shared_ptr<NoteDocument> note = Load();
  RemoteDataManager::Update();
  Frame(3);
  EXPECT_TRUE(store_->updates.empty()) << "nothing queued, nothing sent";

  note->AddRequest("title", "first");
  note->AddRequest("title", std::string("second"));
  // With three arguments the second is a key inside the map, so this queues the path "stats.4"
  // with the value 10.
  note->AddRequest("stats", 4, 10);
  engine::OrderedMap<int, double> times;
  // Key 2 is set before key 1, and the expected update keeps that order: entries go out as
  // inserted, not sorted by key.
  times.Set(2, 1.5);
  times.Set(1, 3.0);
  note->AddRequests("times", times);
  note->AddRequest("names", "u2", "Bo");
  RemoteDataManager::Update();
  // The queue is emptied as soon as Update returns, before the store has answered.
  EXPECT_TRUE(note->requests.Empty());
  Frame(3);
  ASSERT_EQ(store_->updates.size(), 1u);
  std::vector<services::FieldUpdate> expected = {
      {"title", "second"}, {"stats.4", 10}, {"times.2", 1.5}, {"times.1", 3.0}, {"names.u2", "Bo"}};
  EXPECT_EQ(store_->updates[0], expected);
  EXPECT_EQ(Stored()["stats"], ParseJson(R"({"4": 10})"));
  EXPECT_EQ(Stored()["score"], Value(0)) << "the rest of the document stays";

  RemoteDataManager::Update();
  Frame(3);
  EXPECT_EQ(store_->updates.size(), 1u);
}

// Covers the overlap of a map and its members in one queue. Sending both "stats" and "stats.1"
// would let the outcome depend on which is applied last, so the queue has to settle it first.
TEST_F(RemoteDataManagerTest, AnOlderQueuedPathNeverOverwritesANewerWriteOfItsParent) {
  std::shared_ptr<NoteDocument> note = Load();
  struct Step {
    const char* path;
    const char* value;
  };
  struct Case {
    std::vector<Step> steps;
    const char* stats;
  };
  const Case cases[] = {
      // The map rewritten after a member of it was queued: the member's older value must not win.
      {{{"stats", R"({"1": 1, "2": 2})"}, {"stats.1", "5"}, {"stats", R"({"1": 9})"}}, R"({"1": 9})"},
      {{{"stats.1", "5"}, {"stats", R"({"3": 3})"}}, R"({"3": 3})"},
      // A member changed after its map: the map carries the change.
      {{{"stats", R"({"1": 1})"}, {"stats.2.x", "4"}}, R"({"1": 1, "2": {"x": 4}})"},
      {{{"stats.1", "1"}, {"stats.2", "2"}, {"stats.1", "3"}}, R"({"7": 7, "2": 2, "1": 3})"},
  };
  for (const Case& c : cases) {
    // The stored member "7" tells the two kinds of write apart: it disappears when the whole map
    // is rewritten and stays when only members are. For example, "stats.1" = 5 followed by "stats"
    // = {"3": 3} must leave just {"3": 3}.
    store_->Put(user_, ParseJson(R"({"title": "t", "score": 0, "stats": {"7": 7}})"));
    for (const Step& step : c.steps) note->AddRequest(step.path, ParseJson(step.value));
    note->UploadData();
    Frame(3);
    EXPECT_EQ(engine::ToJson(Stored()["stats"]), engine::ToJson(ParseJson(c.stats))) << c.steps.back().path;
  }
}

TEST_F(RemoteDataManagerTest, ARefusedUpdateIsLostWithAWarning) {
  std::shared_ptr<NoteDocument> note = Load();
  store_->writeError = "permission denied";
  note->AddRequest("score", 3);
  RemoteDataManager::Update();
  Frame(3);
  // A refused change is not queued again, so the caller has to write it anew if it still matters.
  EXPECT_TRUE(note->requests.Empty());
  ASSERT_EQ(testing_support::LoggedWarnings().size(), 1u);
  EXPECT_NE(testing_support::LoggedWarnings()[0].find("permission denied"), std::string::npos);

  store_->writeError.clear();
  note->title = "whole";
  // UploadAll writes the record's current fields without any queued request. The score is stored
  // as 0, not 3, because AddRequest queued a value for the store and left the object's own score
  // alone.
  note->UploadAll();
  Frame(3);
  EXPECT_EQ(Stored(), ParseJson(R"({"title": "whole", "score": 0})"));
}

TEST_F(RemoteDataManagerTest, CleanUpForgetsRecordsAndUpdatersAndDeleteAllRemovesDocuments) {
  Register("currency");
  std::shared_ptr<NoteDocument> note = Load();
  engine::Task<> remove = RemoteDataManager::DeleteAll();
  Frame(3);
  remove.GetResult();
  EXPECT_FALSE(store_->Peek(user_));
  // DeleteAll removes the document from the store but leaves the record in memory; only CleanUp
  // forgets it.
  EXPECT_EQ(RemoteDataManager::Get<NoteDocument>(), note);

  RemoteDataManager::CleanUp();
  EXPECT_TRUE(RemoteDataManager::GetUpdaters<NoteDocument>().empty());
  EXPECT_THROW(RemoteDataManager::Get<NoteDocument>(), std::invalid_argument);
  // The old record is still held by note, so its address cannot be reused and comparing the
  // pointers is a sound test for a new object.
  EXPECT_NE(Load(), note) << "the factory stays and makes a new one";
}

}  // namespace
}  // namespace orvix::remotedata

/*
 * Checks when the shared document writer lets a part write. Two small parts, one single and one
 * group, each open a DocumentWrites on themselves and queue a path if it converts to true. The
 * test takes them through three states: unbound, bound but waiting for the document, and loaded.
 * Writes in the first two states are dropped without an exception, and those in the third reach
 * the stored document after a flush.
 */
#include "framework/player/document_writes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/data/save/remotable/remotable_user_data_group.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

using remotedata::FirestoreUserData;

// A single part and a group part that queue one path each through the shared writer.
class Note : public RemotableUserData<FirestoreUserData> {
 public:
  void OnRemoteDataSync(std::shared_ptr<FirestoreUserData>) override {}
  void OnRemoteDataCreated(std::shared_ptr<FirestoreUserData>) override {}
  void Write(int value) {
    // The writer lives just for this if statement, and its conversion to bool decides whether the
    // body runs. Record() is used inside, where a document is known to be there.
    if (DocumentWrites writes{*this}) {
      // Two separate steps: this changes the record in memory, while Queue prepares the write for
      // the backend. Tags does only the second.
      writes.Record().InviteCount = value;
      writes.Queue("InviteCount", value);
    }
  }
};

struct TagDetail : BaseData {};
struct TagGroupDetail : BaseData {};
// Details and groups play no part in writing, so these types and the overrides in Tags return
// nothing and exist to satisfy the templates.
struct Tag : DataObject<TagDetail> {
  std::shared_ptr<TagDetail> GetDetail() override { return nullptr; }
};
struct TagGroup : GroupObject<TagGroupDetail> {
  std::shared_ptr<TagGroupDetail> GetDetail() override { return nullptr; }
};

class Tags : public RemotableUserDataGroup<FirestoreUserData, Tag, TagDetail, TagGroup, TagGroupDetail> {
 public:
  void OnRemoteDataSync(std::shared_ptr<FirestoreUserData>) override {}
  void OnRemoteDataCreated(std::shared_ptr<FirestoreUserData>) override {}
  std::shared_ptr<Tag> CreateNew(const std::shared_ptr<TagDetail>&) override { return nullptr; }
  std::shared_ptr<TagDetail> FindDetail(int) override { return nullptr; }
  std::vector<std::shared_ptr<TagDetail>> FindDetailsByGroup(int) override { return {}; }
  std::shared_ptr<TagGroup> CreateNewGroup(const std::shared_ptr<TagGroupDetail>&) override { return nullptr; }
  std::shared_ptr<TagGroupDetail> FindGroupDetail(int) override { return nullptr; }
  std::shared_ptr<TagGroupDetail> FindGroupDetail(const std::shared_ptr<TagDetail>&) override { return nullptr; }
  std::vector<std::shared_ptr<TagGroupDetail>> GroupDetails() override { return {}; }
  void Write(std::vector<std::int32_t> ids) {
    if (DocumentWrites writes{*this}) writes.Queue("InviteRewardIds", ids);
  }
};

class DocumentWritesTest : public player_test::PlayerTest {};

TEST_F(DocumentWritesTest, WritesWaitForABoundPartAndALoadedDocumentAndNeverThrowBefore) {
  auto note = std::make_shared<Note>();
  auto tags = std::make_shared<Tags>();
  // Unbound: a group part would refuse to be asked for its document; the writer only does nothing.
  EXPECT_FALSE(DocumentWrites(*note));
  EXPECT_FALSE(DocumentWrites(*tags));
  EXPECT_NO_THROW(note->Write(1));
  EXPECT_NO_THROW(tags->Write({1}));

  // Bound, the document still on its way.
  note->CreateRemoteUpdater();
  tags->CreateRemoteUpdater();
  EXPECT_FALSE(DocumentWrites(*tags));
  EXPECT_NO_THROW(note->Write(2));
  EXPECT_NO_THROW(tags->Write({2}));

  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  ASSERT_TRUE(DocumentWrites(*note));
  // The writer hands out the loaded record itself, not a copy, so a change made through it is seen
  // by all who hold the document.
  EXPECT_EQ(&DocumentWrites(*tags).Record(), document.get());
  // The values 1 and 2 from the earlier attempts are gone for good, so a caller can't count on a
  // write made before loading.
  EXPECT_TRUE(document->requests.Empty()) << "nothing written early was kept for later";
  note->Write(3);
  tags->Write({3, 5});
  EXPECT_EQ(document->InviteCount, 3) << "the record is kept in step";
  Flush();
  EXPECT_EQ(Stored()["InviteCount"], engine::Value(3));
  EXPECT_EQ(Stored()["InviteRewardIds"], engine::ParseJson("[3, 5]"));
}

}  // namespace
}  // namespace orvix

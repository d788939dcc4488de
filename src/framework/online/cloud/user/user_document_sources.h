#pragma once

#include <cstdint>
#include <functional>

#include "framework/online/cloud/user/remote_arena.h"

namespace orvix::remotedata {

class FirestoreUserData;

// Where a new player document takes the live state of the parts that keep its counters and its season pass, so
// that a document made for a player who has already played never starts behind the device. Each part installs
// its source when it loads. A field whose part has installed none starts in its initial form: no login days, no
// purchases, and a season pass at its very start with empty claim lists.
struct UserDocumentSources {
  std::function<std::int32_t()> loginDay;
  std::function<std::int32_t()> totalPurchase;
  std::function<RemoteArena()> arena;
};

UserDocumentSources& NewUserDocumentSources();

// The season pass of a document whose season part has given nothing yet.
RemoteArena InitialRemoteArena();

void FillNewUserDocument(FirestoreUserData& record);

}  // namespace orvix::remotedata

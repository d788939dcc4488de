/*
 * Keeps the one shared set of sources and uses it to fill a new player document. A source
 * installed after a document was filled does not change that document.
 */
#include "framework/online/cloud/user/user_document_sources.h"

#include <vector>

#include "engine/core/process_reset.h"
#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix::remotedata {

UserDocumentSources& NewUserDocumentSources() {
  static engine::ProcessState<UserDocumentSources> sources;
  return sources.Get();
}

// The claim lists are none by default, so they are set to empty ones here.
RemoteArena InitialRemoteArena() {
  RemoteArena arena;
  arena.Claims = std::vector<std::int32_t>{};
  arena.PremiumClaims = std::vector<std::int32_t>{};
  return arena;
}

void FillNewUserDocument(FirestoreUserData& record) {
  const UserDocumentSources& sources = NewUserDocumentSources();
  if (sources.loginDay) record.LoginDay = sources.loginDay();
  if (sources.totalPurchase) record.TotalPurchase = sources.totalPurchase();
  record.Arena = sources.arena ? sources.arena() : InitialRemoteArena();
}

}  // namespace orvix::remotedata

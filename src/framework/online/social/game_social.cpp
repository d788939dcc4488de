/*
 * Runs both sides of the invite feature. An invited player's app adds a document to the inviter's
 * list; the inviter's check later reads that list, adds the number of entries to the stored count,
 * picks a tier and deletes what it counted, and ClaimInviteReward grants the tier. The pending
 * tier and the entries last read are process state shared by these steps, while the count, the
 * claimed tiers and the link are kept through UserSocialData.
 */
#include "framework/online/social/game_social.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/value.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/foundation/platform/uri_ext.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/player/social/user_social_data.h"
#include "services/backend/backend.h"
#include "services/share/share_sheet.h"

namespace orvix {
namespace {

constexpr const char* kListName = "List";
constexpr const char* kInvitedIdField = "InvitedId";

// An empty vector differs from none: the list was read but held nothing, or the read failed.
struct SocialState {
  std::shared_ptr<orvix::InviteReward> inviteReward;
  std::optional<std::vector<RemoteInviteData>> remoteInviteRewards;
};

SocialState& State() {
  static engine::ProcessState<SocialState> state;
  return state.Get();
}

services::DocumentStore& Documents() { return *services::Backend().documents; }

// Null when there is no reward asset. The pointer leads into the asset itself, so callers use it
// at once and do not keep it.
const std::vector<std::shared_ptr<orvix::InviteReward>>* Tiers() {
  RewardAsset* asset = RewardAsset::Ins();
  return asset ? &asset->inviteRewards : nullptr;
}

// The writes nobody waits for: their outcome only reaches the log.
template <typename T>
engine::Task<> Unawaited(engine::Task<T> write, std::string what) {
  // The callers drop the returned task, so an exception that is not caught here would reach
  // nobody. The write and its label are held by value because the coroutine can outlast the call
  // that started it.
  try {
    co_await write;
  } catch (const std::exception& error) {
    engine::LogWarning("{} failed: {}", what, error.what());
  }
}

// The inviter's id from the link the app was opened with, or none.
std::optional<std::string> InviterOf(const std::string& link) {
  engine::OrderedMap<std::string, std::string> query = UriExt::DecodeQueryParameters(link);
  const std::string* inviter = query.Find(GameSocial::inviteBy);
  // A parameter that is there but empty still counts as found; IsPlainId turns it down afterwards.
  if (!inviter) return std::nullopt;
  return *inviter;
}

}  // namespace

std::shared_ptr<orvix::InviteReward> GameSocial::InviteReward() { return State().inviteReward; }
void GameSocial::SetInviteReward(std::shared_ptr<orvix::InviteReward> reward) {
  State().inviteReward = std::move(reward);
}
int GameSocial::InviteCount() { return UserSocialData::InviteCount(); }
const std::optional<std::vector<RemoteInviteData>>& GameSocial::RemoteInviteRewards() {
  return State().remoteInviteRewards;
}
void GameSocial::SetRemoteInviteRewards(std::optional<std::vector<RemoteInviteData>> entries) {
  State().remoteInviteRewards = std::move(entries);
}

bool GameSocial::IsPlainId(std::string_view id) {
  // The test for empty is needed because all_of is true for an empty range. A "/" is refused since
  // it would add a segment to the document path: "a/b" fails, "a-b" passes.
  return !id.empty() && std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// The id is joined in unchanged, so one from outside has to pass IsPlainId first.
std::string GameSocial::ListCollection(const std::string& userId) {
  return std::string(InviteRewardsCollection) + "/" + userId + "/" + kListName;
}

void GameSocial::CheckInvitedByInviteLink() {
  const std::optional<std::string>& link = FirebaseManager::ReceivedDynamicLink();
  if (!link) return;
  std::optional<std::string> inviter = InviterOf(*link);
  if (!inviter) return;
  // The id becomes part of a document path: one plain id, or nothing is written.
  if (!IsPlainId(*inviter)) {
    engine::LogWarning("An invite link names no plain inviter id: \"{}\"", *inviter);
    return;
  }
  // An invitation is recorded only when there are tiers it could count towards.
  const auto* tiers = Tiers();
  if (!tiers || tiers->empty()) {
    engine::LogWarning("{}", kNoInviteRewards);
    return;
  }
  // Covers what is thrown while the fields are built or the write is started; a failure during the
  // write itself is caught in Unawaited.
  try {
    engine::Value fields = engine::Value::MakeObject();
    fields[kInvitedIdField] = UserData::UserId();
    Unawaited(Documents().Add(ListCollection(*inviter), std::move(fields)), "Recording the invitation");
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

void GameSocial::CheckRewardByInviteLink() { RunRewardCheck(); }

engine::Task<> GameSocial::RunRewardCheck() {
  // Invitations come in through the player's link, so without a stored one the list is not read.
  if (UserSocialData::InviteLink().empty()) co_return;
  std::vector<RemoteInviteData> entries = co_await GetRemoteInviteRewards();
  // Stored before the test for empty, so that a check that finds nothing also replaces older
  // entries. ClearRemoteInviteRewards later works from this copy.
  State().remoteInviteRewards = entries;
  if (entries.empty()) co_return;
  int total = UserSocialData::InviteCount() + static_cast<int>(entries.size());
  std::shared_ptr<orvix::InviteReward> tier;
  if (const auto* tiers = Tiers()) {
    // The last tier that passes wins, so the highest one is found only if the list rises by
    // requirement. The comparison is strict: a stored count of 3 and 2 new entries make 5, which
    // passes tiers requiring 1 and 3 but not one requiring 5.
    for (const auto& candidate : *tiers) {
      if (candidate && candidate->require < total) tier = candidate;
    }
  }
  // Nothing passed yet: the entries stay and are counted again next time.
  if (!tier) co_return;
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  if (!social) co_return;
  // A tier that cannot be claimed leaves the pending one as it was, but the count still moves on.
  if (social->CanClaimInviteReward(tier->require)) State().inviteReward = tier;
  UserSocialData::SetInviteCount(total);
  // The entries are now part of the stored count, so they are deleted to keep the next check from
  // adding them again.
  ClearRemoteInviteRewards();
}

engine::Task<std::vector<RemoteInviteData>> GameSocial::GetRemoteInviteRewards() {
  std::vector<RemoteInviteData> entries;
  try {
    std::vector<services::StoredDocument> documents = co_await Documents().List(ListCollection(UserData::UserId()));
    for (const services::StoredDocument& document : documents) {
      const engine::Value* invited = document.fields.IsObject() ? document.fields.Find(kInvitedIdField) : nullptr;
      // A document without a text id still makes an entry: it counts as an invitation and can be
      // deleted by its document id.
      RemoteInviteData entry(invited && invited->IsString() ? invited->AsString() : std::string());
      entry.Id = document.id;
      entries.push_back(std::move(entry));
    }
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    // After a failure the list is empty, so the reward check stops before it changes the count or
    // deletes anything.
    entries.clear();
  }
  co_return entries;
}

void GameSocial::ClearRemoteInviteRewards() {
  const std::optional<std::vector<RemoteInviteData>>& entries = State().remoteInviteRewards;
  if (!entries || entries->empty()) return;
  std::string collection = ListCollection(UserData::UserId());
  std::vector<services::DocumentReference> documents;
  // Names only the documents that were read, so an invitation that arrived since then stays for
  // the next check.
  for (const RemoteInviteData& entry : *entries) documents.push_back({collection, entry.Id});
  Unawaited(Documents().DeleteAll(std::move(documents)), "Deleting the counted invitations");
}

ConsumedRewards* GameSocial::ClaimInviteReward() {
  std::shared_ptr<orvix::InviteReward> tier = State().inviteReward;
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  if (!tier || !social) return nullptr;
  // A tier is granted once, however often the pending one is claimed.
  if (!social->CanClaimInviteReward(tier->require)) return nullptr;
  // Recorded before the reward is handed out. The pending tier is not reset here, so this record
  // is what the check above relies on to refuse a second claim.
  social->AddClaimedInviteRewards(tier->require);
  if (!tier->rewardDetail) return nullptr;
  return RewardConsumer::ConsumeReward(*tier->rewardDetail, 1);
}

engine::Task<std::string> GameSocial::GetOrCreateInviteLink() {
  std::string stored = UserSocialData::InviteLink();
  if (!stored.empty()) co_return stored;
  ThirdPartyConfig* config = ThirdPartyConfig::Ins();
  std::string domain = config ? config->firbaseConfig.dynamicLinkDomain : std::string();
  std::string prefix = config ? config->firbaseConfig.dynamicLinkPrefix : std::string();
  // The parameter name is the one InviterOf looks up. Changing it would stop links already shared
  // from being recognised. For the user id u42 the link ends in "/?inviteby=u42".
  std::string longLink = domain + "/?" + inviteBy + "=" + UserData::UserId();
  services::ShortLink shortLink = co_await FirebaseManager::CreateShortLinkAsync(longLink, prefix);
  // Reached only when the short link was made; after a failure nothing is stored and the next call
  // tries again. Once stored, the link also lets the reward check go past its first test.
  UserSocialData::SetInviteLink(shortLink.url);
  co_return shortLink.url;
}

engine::Task<> GameSocial::Share(std::string content, std::string url) {
  co_await services::Sheet().Share({std::move(content), std::move(url), services::ShareTarget::Any});
}

engine::Task<> GameSocial::ShareViaMessenger(std::string content, std::string url) {
  services::ShareOutcome outcome =
      co_await services::Sheet().Share({std::move(content), std::move(url), services::ShareTarget::Messenger});
  // The outcome goes only to the log; the caller learns that sharing ended, not how.
  engine::LogInfo("OnShareCallback {} {}", outcome.result, outcome.chosenTarget);
}

bool GameSocial::HasMessenger() { return services::Sheet().HasMessenger(); }

}  // namespace orvix

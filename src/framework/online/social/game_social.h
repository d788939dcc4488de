#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "framework/data/rewards/reward_asset.h"

namespace orvix {

class ConsumedRewards;

// One entry of a player's invite list: the document's id and the player who came through the invite.
struct RemoteInviteData {
  RemoteInviteData() = default;
  explicit RemoteInviteData(std::string invitedId) : InvitedId(std::move(invitedId)) {}

  // Known after reading; never written to the document.
  std::string Id;
  std::string InvitedId;
};

// Invites: the player's own invite link and its sharing, the recording of an invitation when the app was opened
// through someone's link, and the inviter's reward check, which counts the entries of its invite list and offers
// the invite-reward tier the new count has passed. The list lives in the backend's documents, beside the player's
// cloud document and never inside it. All of it is process-wide; main thread only.
class GameSocial {
 public:
  static constexpr const char* inviteBy = "inviteby";
  static constexpr const char* InviteRewardsCollection = "Invite-Rewards";
  static constexpr const char* kNoInviteRewards = "========> No Invite Rewards";

  // The tier the last reward check offered; lives for the process.
  static std::shared_ptr<orvix::InviteReward> InviteReward();
  static void SetInviteReward(std::shared_ptr<orvix::InviteReward> reward);
  static int InviteCount();
  // The entries the last check read; none before the first check.
  static const std::optional<std::vector<RemoteInviteData>>& RemoteInviteRewards();
  static void SetRemoteInviteRewards(std::optional<std::vector<RemoteInviteData>> entries);

  // Once per start, after login: with an invite link among the app's opening links, adds this player to the
  // inviter's list. The inviter's id must be one plain id; anything else writes nothing.
  static void CheckInvitedByInviteLink();
  // The inviter's check; runs on by itself.
  static void CheckRewardByInviteLink();
  // The player's own invite list; a failure gives none, logged.
  static engine::Task<std::vector<RemoteInviteData>> GetRemoteInviteRewards();
  // Deletes the entries of the last check in one write, not awaited.
  static void ClearRemoteInviteRewards();
  // Grants the pending tier once; null, granting nothing, when none is pending or it was claimed already.
  static ConsumedRewards* ClaimInviteReward();
  // The player's invite link, made on first use; fails when the short link cannot be made.
  static engine::Task<std::string> GetOrCreateInviteLink();
  static engine::Task<> Share(std::string content, std::string url);
  static engine::Task<> ShareViaMessenger(std::string content, std::string url);
  static bool HasMessenger();

  // Letters, digits, "-" and "_" only, at least one: what a user id may be when it comes from outside.
  static bool IsPlainId(std::string_view id);
  // "Invite-Rewards/<user id>/List".
  static std::string ListCollection(const std::string& userId);

 private:
  static engine::Task<> RunRewardCheck();
};

}  // namespace orvix

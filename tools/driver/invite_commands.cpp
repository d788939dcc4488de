// The player's invites as an invite screen would use them: `invite` tells the invite link, the count of friends
// counted, the pending tier's requirement (0 for none) and the tiers claimed; `invite link` makes the link first,
// on the server, and `invite claim` claims the pending tier.

#include <memory>
#include <string>

#include "driver.h"
#include "framework/online/social/game_social.h"
#include "framework/player/social/user_social_data.h"

namespace driver {
namespace {

constexpr int kLinkFrames = 600;

}  // namespace

Answer Driver::Invite(const Arguments& arguments) {
  std::shared_ptr<orvix::UserSocialData> social = orvix::UserSocialData::Ins();
  if (!social) return Answer::Fail("no player is loaded");
  const bool makesLink = arguments.size() == 1 && arguments[0] == "link";
  const bool claims = arguments.size() == 1 && arguments[0] == "claim";
  if (!arguments.empty() && !makesLink && !claims) return Answer::Fail("usage: invite [link | claim]");
  Answer answer;
  if (makesLink) {
    engine::Task<std::string> link = orvix::GameSocial::GetOrCreateInviteLink();
    for (int i = 0; i < kLinkFrames && !link.IsDone(); ++i) RunFrames(1);
    if (!link.IsDone()) return Answer::Fail("no invite link after ten seconds");
    try {
      link.GetResult();
    } catch (const std::exception& error) {
      return Answer::Fail(std::string("the invite link could not be made: ") + error.what());
    }
  }
  if (claims) answer.members["granted"] = orvix::GameSocial::ClaimInviteReward() != nullptr;
  RunFrames(1);
  std::shared_ptr<orvix::InviteReward> pending = orvix::GameSocial::InviteReward();
  answer.members["link"] = orvix::UserSocialData::InviteLink();
  answer.members["count"] = orvix::GameSocial::InviteCount();
  answer.members["pending"] = pending ? pending->require : 0;
  engine::Value claimed = engine::Value::MakeArray();
  if (social->InviteRewardIds) {
    for (int require : *social->InviteRewardIds) claimed.AsArray().push_back(require);
  }
  answer.members["claimed"] = std::move(claimed);
  return answer;
}

}  // namespace driver

/*
 * Forwards typed, named calls to the profile's generic store, so that game code need not handle
 * numeric ids. Numeric values go through UserData::Stat and SetStat under the id constant of the
 * same name, the country leaderboard id goes through the attribute calls, and account details and
 * switches use the profile's own named methods. No value is cached here: a getter asks the profile
 * again on each call, so it sees a write made elsewhere. Nothing but Save asks for a write to
 * storage.
 */
#include "game/state/user_property.h"

#include "framework/player/profile/user_data.h"

namespace game {

using orvix::StatValue;
using orvix::UserData;

// Getter and setter of a pair must use the same id constant. A mismatch would still compile, since
// the ids are plain ints, and would quietly read one stat while writing another.
StatValue UserProperty::Vip() { return UserData::Stat(kVip); }
void UserProperty::SetVip(StatValue value) { UserData::SetStat(kVip, value); }
// UserSaveData::OnLoad reads this through AsInt to derive a missing ProgressLevel, so the stat has
// to stay convertible to an int.
StatValue UserProperty::Level() { return UserData::Stat(kLevel); }
void UserProperty::SetLevel(StatValue value) { UserData::SetStat(kLevel, value); }
StatValue UserProperty::MissionPass() { return UserData::Stat(kMissionPass); }
void UserProperty::SetMissionPass(StatValue value) { UserData::SetStat(kMissionPass, value); }
StatValue UserProperty::CoinAdsReward() { return UserData::Stat(kCoinAdsReward); }
void UserProperty::SetCoinAdsReward(StatValue value) { UserData::SetStat(kCoinAdsReward, value); }
StatValue UserProperty::HealthProtect15m() { return UserData::Stat(kHealthProtect15m); }
void UserProperty::SetHealthProtect15m(StatValue value) { UserData::SetStat(kHealthProtect15m, value); }
StatValue UserProperty::HealthProtect30m() { return UserData::Stat(kHealthProtect30m); }
void UserProperty::SetHealthProtect30m(StatValue value) { UserData::SetStat(kHealthProtect30m, value); }
StatValue UserProperty::HealthProtect6h() { return UserData::Stat(kHealthProtect6h); }
void UserProperty::SetHealthProtect6h(StatValue value) { UserData::SetStat(kHealthProtect6h, value); }
StatValue UserProperty::HealthProtect8h() { return UserData::Stat(kHealthProtect8h); }
void UserProperty::SetHealthProtect8h(StatValue value) { UserData::SetStat(kHealthProtect8h, value); }
// The getter keeps the lower-case first letter of its id constant while the setter capitalises it.
// curFortuneStreak and SetCurFortuneStreak therefore address one stat, not two.
StatValue UserProperty::curFortuneStreak() { return UserData::Stat(kcurFortuneStreak); }
void UserProperty::SetCurFortuneStreak(StatValue value) { UserData::SetStat(kcurFortuneStreak, value); }
StatValue UserProperty::maxFortuneStreak() { return UserData::Stat(kmaxFortuneStreak); }
// UIFortuneTime::ResetWhenLose writes 3 here when a streak is lost, so this stat does not keep a
// lifetime best across losses.
void UserProperty::SetMaxFortuneStreak(StatValue value) { UserData::SetStat(kmaxFortuneStreak, value); }
StatValue UserProperty::LastFortuneProgress() { return UserData::Stat(kLastFortuneProgress); }
// The reset passes 0.f here, a float, where the streak counts next to it are given ints. Keep the
// fraction in mind when reading it back: AsInt suits the counts, not a progress value.
void UserProperty::SetLastFortuneProgress(StatValue value) { UserData::SetStat(kLastFortuneProgress, value); }
StatValue UserProperty::IsTutorial3() { return UserData::Stat(kIsTutorial3); }
void UserProperty::SetIsTutorial3(StatValue value) { UserData::SetStat(kIsTutorial3, value); }
StatValue UserProperty::customFortuneStreak() { return UserData::Stat(kcustomFortuneStreak); }
// Goes back to 6 on a lost streak, unlike the current streak, which goes back to 0.
void UserProperty::SetCustomFortuneStreak(StatValue value) { UserData::SetStat(kcustomFortuneStreak, value); }
StatValue UserProperty::playerAvatarId() { return UserData::Stat(kplayerAvatarId); }
void UserProperty::SetPlayerAvatarId(StatValue value) { UserData::SetStat(kplayerAvatarId, value); }
StatValue UserProperty::curLeaderboardLevel() { return UserData::Stat(kcurLeaderboardLevel); }
void UserProperty::SetCurLeaderboardLevel(StatValue value) { UserData::SetStat(kcurLeaderboardLevel, value); }
StatValue UserProperty::CurGemsLevel() { return UserData::Stat(kCurGemsLevel); }
void UserProperty::SetCurGemsLevel(StatValue value) { UserData::SetStat(kCurGemsLevel, value); }
StatValue UserProperty::LBRewardCheckPoint() { return UserData::Stat(kLBRewardCheckPoint); }
void UserProperty::SetLBRewardCheckPoint(StatValue value) { UserData::SetStat(kLBRewardCheckPoint, value); }
StatValue UserProperty::userContProgress() { return UserData::Stat(kuserContProgress); }
void UserProperty::SetUserContProgress(StatValue value) { UserData::SetStat(kuserContProgress, value); }
StatValue UserProperty::userContLose() { return UserData::Stat(kuserContLose); }
void UserProperty::SetUserContLose(StatValue value) { UserData::SetStat(kuserContLose, value); }
StatValue UserProperty::IsRating() { return UserData::Stat(kIsRating); }
void UserProperty::SetIsRating(StatValue value) { UserData::SetStat(kIsRating, value); }
StatValue UserProperty::LevelRating() { return UserData::Stat(kLevelRating); }
void UserProperty::SetLevelRating(StatValue value) { UserData::SetStat(kLevelRating, value); }
StatValue UserProperty::LastFortuneStreak() { return UserData::Stat(kLastFortuneStreak); }
// A stat of its own beside LastFortuneProgress. ResetWhenLose leaves it alone, so its value
// outlives a lost streak.
void UserProperty::SetLastFortuneStreak(StatValue value) { UserData::SetStat(kLastFortuneStreak, value); }
StatValue UserProperty::UserCoin() { return UserData::Stat(kUserCoin); }
void UserProperty::SetUserCoin(StatValue value) { UserData::SetStat(kUserCoin, value); }
StatValue UserProperty::UserMagnet() { return UserData::Stat(kUserMagnet); }
void UserProperty::SetUserMagnet(StatValue value) { UserData::SetStat(kUserMagnet, value); }
StatValue UserProperty::UserLock() { return UserData::Stat(kUserLock); }
void UserProperty::SetUserLock(StatValue value) { UserData::SetStat(kUserLock, value); }
StatValue UserProperty::UserHint() { return UserData::Stat(kUserHint); }
// Sets the profile stat directly. The start stock of a new save record is raised through the
// currency facades instead, which compare with the present amount first; this setter overwrites
// whatever is there, higher or lower.
void UserProperty::SetUserHint(StatValue value) { UserData::SetStat(kUserHint, value); }
StatValue UserProperty::UserFreezy() { return UserData::Stat(kUserFreezy); }
void UserProperty::SetUserFreezy(StatValue value) { UserData::SetStat(kUserFreezy, value); }
StatValue UserProperty::UserThrowOut() { return UserData::Stat(kUserThrowOut); }
void UserProperty::SetUserThrowOut(StatValue value) { UserData::SetStat(kUserThrowOut, value); }
StatValue UserProperty::UserShuffle() { return UserData::Stat(kUserShuffle); }
void UserProperty::SetUserShuffle(StatValue value) { UserData::SetStat(kUserShuffle, value); }
StatValue UserProperty::UserDecor() { return UserData::Stat(kUserDecor); }
void UserProperty::SetUserDecor(StatValue value) { UserData::SetStat(kUserDecor, value); }
StatValue UserProperty::UserLife() { return UserData::Stat(kUserLife); }
void UserProperty::SetUserLife(StatValue value) { UserData::SetStat(kUserLife, value); }
StatValue UserProperty::SpecialOfferCount() { return UserData::Stat(kSpecialOfferCount); }
void UserProperty::SetSpecialOfferCount(StatValue value) { UserData::SetStat(kSpecialOfferCount, value); }
StatValue UserProperty::LoadingDuration() { return UserData::Stat(kLoadingDuration); }
void UserProperty::SetLoadingDuration(StatValue value) { UserData::SetStat(kLoadingDuration, value); }
StatValue UserProperty::IsFirstRename() { return UserData::Stat(kIsFirstRename); }
void UserProperty::SetIsFirstRename(StatValue value) { UserData::SetStat(kIsFirstRename, value); }
StatValue UserProperty::IsFirstChangeName() { return UserData::Stat(kIsFirstChangeName); }
void UserProperty::SetIsFirstChangeName(StatValue value) { UserData::SetStat(kIsFirstChangeName, value); }
StatValue UserProperty::ProgressLevel() { return UserData::Stat(kProgressLevel); }
// Zero doubles as the mark for "not filled in yet": a 0 stored here is replaced at the next
// UserSaveData::OnLoad by the level minus one. With the level at 12, a stored 0 comes back as 11.
void UserProperty::SetProgressLevel(StatValue value) { UserData::SetStat(kProgressLevel, value); }

// An attribute, not a stat: it is text, converted with AsString on the way out and written through
// SetAttr. Passing this id to the Stat calls would look in the wrong group.
std::string UserProperty::CountryLeaderboardId() { return UserData::Attr(kCountryLeaderboardId).AsString(); }
void UserProperty::SetCountryLeaderboardId(const std::string& id) { UserData::SetAttr(kCountryLeaderboardId, id); }
// Read only here, as there is no setter for the user id in this class.
std::string UserProperty::UserId() { return UserData::UserId(); }
// The name has its own methods on the profile, so neither direction goes through the kName
// constant.
std::string UserProperty::Name() { return UserData::UserName(); }
void UserProperty::SetName(const std::string& name) { UserData::SetUserName(name); }
std::string UserProperty::Language() { return UserData::Language(); }
bool UserProperty::Linked() { return UserData::Linked(); }
void UserProperty::SetLinked(bool on) { UserData::SetLinked(on); }
// The sound and haptic switches are real bools rather than stats holding 0 or 1, and have no id
// constant in this class.
bool UserProperty::MusicOn() { return UserData::MusicOn(); }
void UserProperty::SetMusicOn(bool on) { UserData::SetMusicOn(on); }
bool UserProperty::SfxOn() { return UserData::SfxOn(); }
void UserProperty::SetSfxOn(bool on) { UserData::SetSfxOn(on); }
bool UserProperty::HapticOn() { return UserData::HapticOn(); }
void UserProperty::SetHapticOn(bool on) { UserData::SetHapticOn(on); }
// The two login facts are worked out or kept by the profile; game code can read them here but not
// set them.
int UserProperty::OfflineDay() { return UserData::OfflineDay(); }
bool UserProperty::FirstLoginDay() { return UserData::FirstLoginDay(); }

void UserProperty::Save() {
  // With no profile the call does nothing and reports nothing, so a caller can't tell from it
  // whether a write took place.
  if (auto profile = UserData::Ins()) profile->Save();
}

}  // namespace game

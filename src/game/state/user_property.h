/*
 * Declares the static, typed way into the player's profile: an id constant for each stat and a
 * getter and setter pair that uses it. The class holds no data, so it needs no instance and all
 * callers share the one profile behind it. Stats travel as orvix::StatValue, which callers convert
 * or compare themselves, while names, ids and switches use plain strings, bools and ints. Adding a
 * stat takes a constant, a pair of declarations and a pair of forwarding bodies that name the same
 * constant.
 */
#pragma once

#include <string>

#include "framework/data/values/stat_value.h"

namespace game {

// The game's names for the player's profile stats and attributes. The ids are the ids of the game's user-property
// definitions and the keys of the profile's save file, its cloud "Stats" and its notification scopes: they never
// change. Writes go to the profile part, which saves on its own schedule or on Save().
class UserProperty {
 public:
  // Each id has to be unique in this list. Two names with the same number would compile and then
  // share one stored value, each write replacing the other's.
  static constexpr int kVip = 153247474;
  static constexpr int kLevel = 1945832593;
  static constexpr int kMissionPass = 667217632;
  static constexpr int kCoinAdsReward = 1543200709;
  static constexpr int kHealthProtect15m = 744949583;
  static constexpr int kHealthProtect30m = 2136209843;
  static constexpr int kHealthProtect6h = 535323559;
  static constexpr int kHealthProtect8h = 1127253198;
  // The letter after the k follows the stat's own spelling, so some constants go on in lower case.
  // The getter is spelled the same way, as in kcurFortuneStreak and curFortuneStreak.
  static constexpr int kcurFortuneStreak = 142542277;
  static constexpr int kmaxFortuneStreak = 1434524840;
  static constexpr int kLastFortuneProgress = 1407936913;
  static constexpr int kIsTutorial3 = 135567582;
  static constexpr int kcustomFortuneStreak = 1327660166;
  static constexpr int kplayerAvatarId = 1512938082;
  static constexpr int kcurLeaderboardLevel = 818165343;
  static constexpr int kCurGemsLevel = 1030860437;
  static constexpr int kLBRewardCheckPoint = 1756653768;
  static constexpr int kuserContProgress = 785931669;
  static constexpr int kuserContLose = 549573122;
  static constexpr int kIsRating = 1426686121;
  static constexpr int kLevelRating = 856949878;
  static constexpr int kLastFortuneStreak = 1964851633;
  static constexpr int kUserCoin = 1151471461;
  static constexpr int kUserMagnet = 1729317556;
  static constexpr int kUserLock = 1010200792;
  static constexpr int kUserHint = 1987344165;
  static constexpr int kUserFreezy = 378849233;
  static constexpr int kUserThrowOut = 1556375735;
  static constexpr int kUserShuffle = 15617998;
  static constexpr int kUserDecor = 1607140259;
  static constexpr int kUserLife = 1349406845;
  static constexpr int kSpecialOfferCount = 1088679865;
  static constexpr int kLoadingDuration = 1919949105;
  static constexpr int kIsFirstRename = 387765685;
  static constexpr int kIsFirstChangeName = 80105667;
  // UserSaveData::OnLoad fills this stat from kLevel while it reads as 0, so the two ids are
  // linked by that rule though they are stored apart.
  static constexpr int kProgressLevel = 560360126;
  // The accessors for user id, name and language do not pass these three constants on; they call
  // the profile's named methods.
  static constexpr int kUserId = 1212691753;
  static constexpr int kName = 1321807386;
  static constexpr int kLanguage = 596433625;
  // Belongs to the attribute calls, unlike the stat ids above it.
  static constexpr int kCountryLeaderboardId = 2081908033;

  // A stat the profile does not hold reads as the int 0, and its write is dropped.
  static orvix::StatValue Vip();
  // A setter replaces the whole value; there is no add. To raise a count, read, convert, add and
  // write back: a stored 7 read with AsInt and written as 7 + 1 leaves 8. Two such sequences that
  // overlap would lose one of the steps.
  static void SetVip(orvix::StatValue value);
  // Comparing with a StatValue, as OnLoad does with StatValue(0), or calling AsInt are the two
  // ways the save record uses such a result.
  static orvix::StatValue Level();
  static void SetLevel(orvix::StatValue value);
  static orvix::StatValue MissionPass();
  static void SetMissionPass(orvix::StatValue value);
  static orvix::StatValue CoinAdsReward();
  static void SetCoinAdsReward(orvix::StatValue value);
  static orvix::StatValue HealthProtect15m();
  static void SetHealthProtect15m(orvix::StatValue value);
  static orvix::StatValue HealthProtect30m();
  static void SetHealthProtect30m(orvix::StatValue value);
  static orvix::StatValue HealthProtect6h();
  static void SetHealthProtect6h(orvix::StatValue value);
  static orvix::StatValue HealthProtect8h();
  static void SetHealthProtect8h(orvix::StatValue value);
  // The four streak stats from here to customFortuneStreak that a loss resets belong together:
  // current 0, maximum 3, custom 6, last progress 0. Change the start values in
  // UIFortuneTime::ResetWhenLose, which writes them as one group.
  static orvix::StatValue curFortuneStreak();
  static void SetCurFortuneStreak(orvix::StatValue value);
  static orvix::StatValue maxFortuneStreak();
  static void SetMaxFortuneStreak(orvix::StatValue value);
  static orvix::StatValue LastFortuneProgress();
  static void SetLastFortuneProgress(orvix::StatValue value);
  static orvix::StatValue IsTutorial3();
  static void SetIsTutorial3(orvix::StatValue value);
  static orvix::StatValue customFortuneStreak();
  static void SetCustomFortuneStreak(orvix::StatValue value);
  static orvix::StatValue playerAvatarId();
  static void SetPlayerAvatarId(orvix::StatValue value);
  static orvix::StatValue curLeaderboardLevel();
  static void SetCurLeaderboardLevel(orvix::StatValue value);
  static orvix::StatValue CurGemsLevel();
  static void SetCurGemsLevel(orvix::StatValue value);
  static orvix::StatValue LBRewardCheckPoint();
  static void SetLBRewardCheckPoint(orvix::StatValue value);
  static orvix::StatValue userContProgress();
  static void SetUserContProgress(orvix::StatValue value);
  static orvix::StatValue userContLose();
  static void SetUserContLose(orvix::StatValue value);
  static orvix::StatValue IsRating();
  static void SetIsRating(orvix::StatValue value);
  static orvix::StatValue LevelRating();
  static void SetLevelRating(orvix::StatValue value);
  static orvix::StatValue LastFortuneStreak();
  static void SetLastFortuneStreak(orvix::StatValue value);
  static orvix::StatValue UserCoin();
  static void SetUserCoin(orvix::StatValue value);
  static orvix::StatValue UserMagnet();
  static void SetUserMagnet(orvix::StatValue value);
  static orvix::StatValue UserLock();
  static void SetUserLock(orvix::StatValue value);
  static orvix::StatValue UserHint();
  static void SetUserHint(orvix::StatValue value);
  static orvix::StatValue UserFreezy();
  static void SetUserFreezy(orvix::StatValue value);
  static orvix::StatValue UserThrowOut();
  static void SetUserThrowOut(orvix::StatValue value);
  static orvix::StatValue UserShuffle();
  static void SetUserShuffle(orvix::StatValue value);
  static orvix::StatValue UserDecor();
  static void SetUserDecor(orvix::StatValue value);
  static orvix::StatValue UserLife();
  static void SetUserLife(orvix::StatValue value);
  static orvix::StatValue SpecialOfferCount();
  static void SetSpecialOfferCount(orvix::StatValue value);
  static orvix::StatValue LoadingDuration();
  static void SetLoadingDuration(orvix::StatValue value);
  static orvix::StatValue IsFirstRename();
  static void SetIsFirstRename(orvix::StatValue value);
  static orvix::StatValue IsFirstChangeName();
  static void SetIsFirstChangeName(orvix::StatValue value);
  // A result of 0 can mean that the stat is absent or that it was stored as 0; the getter does not
  // tell these apart.
  static orvix::StatValue ProgressLevel();
  static void SetProgressLevel(orvix::StatValue value);

  // Strings come back by value, so a caller may keep the result after the profile changes, but it
  // won't follow those changes.
  static std::string CountryLeaderboardId();
  static void SetCountryLeaderboardId(const std::string& id);
  // Has no matching setter, and the same goes for Language, OfflineDay and FirstLoginDay.
  static std::string UserId();
  static std::string Name();
  static void SetName(const std::string& name);
  static std::string Language();
  // A plain flag for the account link: setting it here passes on the bool and does no linking of
  // its own.
  static bool Linked();
  static void SetLinked(bool on);
  static bool MusicOn();
  static void SetMusicOn(bool on);
  static bool SfxOn();
  static void SetSfxOn(bool on);
  static bool HapticOn();
  static void SetHapticOn(bool on);
  static int OfflineDay();
  static bool FirstLoginDay();

  // Writes the profile part now.
  static void Save();
};

}  // namespace game

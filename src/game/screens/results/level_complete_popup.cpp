/*
 * Presents a won level as one long tween sequence and then leads on to the next level or home.
 * Show passes in the level and stars from before the win; OnShow displays those, raises the
 * counters and builds the sequence, which moves the bars up to the saved values. Which steps it
 * gets is decided while it is built, so the counters must be raised first. Chest popups receive
 * the sequence and hold it while they are open. The first button tapped decides the way out.
 */
#include "game/screens/results/level_complete_popup.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/shops/check_offer.h"
#include "game/meta/shops/special_offer_popup.h"
#include "game/screens/home/ui_feature_unlock_noti.h"
#include "game/screens/results/button_highlight.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/loading_popup.h"
#include "game/screens/views/main_view.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

constexpr int kContProgressFromLevel = 10;
constexpr float kContinueWait = 0.5f;
constexpr float kContinueHold = 1.5f;
constexpr float kRewardStatusWait = 0.01f;

engine::SceneObject* ObjectOf(engine::Component* component) { return component ? &component->Owner() : nullptr; }

// Cuts the fraction off, so 3.9 of 10 reads 3/10.
std::string CountText(float count, int mark) {
  return std::to_string(static_cast<int>(count)) + "/" + std::to_string(mark);
}

// A mark of 0 or less counts as reached, which also keeps the division valid.
float Fraction(float count, int mark) { return mark > 0 ? count / static_cast<float>(mark) : 1.f; }

int NextLevelChest() {
  UserSaveData* save = UserSaveData::Ins();
  return save ? save->nextLevelChest : 0;
}

int SavedStars() {
  UserSaveData* save = UserSaveData::Ins();
  return save ? save->star : 0;
}

// Without the remote configuration the tutorial counts as unfinished, which hides the home button
// and sends continue straight into a level.
bool TutorialComplete() {
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  return remote && remote->IsCompleteNewUserTutorial();
}

void PlaySound(const char* name) { SoundManager::Ins()->PlayOneShot(name); }

}  // namespace

void LevelCompletePopup::Reflect(engine::TypeInfo<LevelCompletePopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("coinAmount", &LevelCompletePopup::coinAmount)
      .Field("decorAmount", &LevelCompletePopup::decorAmount)
      .Field("timeShowText", &LevelCompletePopup::timeShowText)
      .Field("timePerTween", &LevelCompletePopup::timePerTween)
      .Field("starChest", &LevelCompletePopup::starChest)
      .Field("levelChest", &LevelCompletePopup::levelChest)
      .Field("starChestText", &LevelCompletePopup::starChestText)
      .Field("levelChestText", &LevelCompletePopup::levelChestText)
      .Field("levelChestProgressBar", &LevelCompletePopup::levelChestProgressBar)
      .Field("starChestProgressBar", &LevelCompletePopup::starChestProgressBar)
      .Field("continueButton", &LevelCompletePopup::continueButton)
      .Field("homeButton", &LevelCompletePopup::homeButton)
      .Field("animatorContinueButton", &LevelCompletePopup::animatorContinueButton)
      .Field("container", &LevelCompletePopup::container)
      .Field("topLabel", &LevelCompletePopup::topLabel)
      .Field("textCongra", &LevelCompletePopup::textCongra)
      .Field("currencyReward", &LevelCompletePopup::currencyReward)
      .Field("trophyReward", &LevelCompletePopup::trophyReward)
      .Field("progressBar", &LevelCompletePopup::progressBar)
      .Field("animatorChestStar", &LevelCompletePopup::animatorChestStar)
      .Field("animatorLevelChest", &LevelCompletePopup::animatorLevelChest)
      .Field("fortuneHandler", &LevelCompletePopup::fortuneHandler)
      .Field("waitOpenChestInterval", &LevelCompletePopup::waitOpenChestInterval)
      .Method("ContinueButtonBtnClick", &LevelCompletePopup::ContinueButtonBtnClick)
      .Method("HomeBtnClick", &LevelCompletePopup::HomeBtnClick)
      .Method("BackToHome", &LevelCompletePopup::BackToHome);
}

// The queue may hold the popup back, and the two values are kept as floats because tweens later
// move through them.
LevelCompletePopup* LevelCompletePopup::Show(int bLevel, int bStar) {
  auto* popup = orvix::BasePopup::Show<LevelCompletePopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) {
    popup->bLevel = static_cast<float>(bLevel);
    popup->bStar = static_cast<float>(bStar);
  }
  return popup;
}

void LevelCompletePopup::OnCreate() {
  orvix::BasePopup::OnCreate();
  if (!container) return;
  // Everything in the container starts invisible at scale 0, and AppendPop brings its objects to 1
  // in their turn. An object that is never popped stays unseen.
  for (const auto& child : container->Children()) child->SetLocalScale(glm::vec3(0));
}

// Amounts come from the remote configuration, with the local tuning as fallback. OnShow and the
// sequence read the star threshold, win coins and continue threshold set here, so this must run
// before them.
void LevelCompletePopup::Start() {
  if (continueButton) continueButton->onClick.Add([this] { ContinueButtonBtnClick(); }, this);
  if (homeButton) homeButton->onClick.Add([this] { HomeBtnClick(); }, this);
  const GameConfig* config = GameConfig::Ins();
  starChestAmount = UserSaveData::StarChestThreshold();
  winCoinAmount = orvix::RemoteConfig::GetInt(RemoteDefine::kWinNormalGold, config ? config->winCoinAmount : 0);
  threshHoldCont = orvix::RemoteConfig::GetInt(RemoteDefine::kThresholdCont, config ? config->threshHoldCont : 0);
}

void LevelCompletePopup::OnShow() {
  orvix::BasePopup::OnShow();
  const bool daily = DailyPuzzleDefine::DPMode();
  if (daily) {
    ShowDaily();
  } else {
    ShowNormal();
  }
  // Starts from the stars before the win; AppendStarChest later moves the bar to the saved number.
  if (starChestProgressBar) starChestProgressBar->SetValue(Fraction(bStar, starChestAmount));
  if (starChestText) starChestText->SetText(CountText(bStar, starChestAmount));
  // Counts from level 11 on. The raise has to come before BuildSequence, as AppendButtons compares
  // the new value with the threshold.
  if (UserProperty::Level().AsInt() > kContProgressFromLevel) {
    UserProperty::SetUserContProgress(UserProperty::userContProgress().AsInt() + 1);
  }
  BuildSequence(daily);
}

// Daily wins have their own coin amount and no decor, so the parent of the decor text is switched
// off with it. Level progress, fortune streak and leaderboard are left alone.
void LevelCompletePopup::ShowDaily() {
  const GameConfig* config = GameConfig::Ins();
  const int coins =
      orvix::RemoteConfig::GetInt(RemoteDefine::kWinPuzzpleGold, config ? config->dailyPuzzleWinCoins : 0);
  if (coinAmount) coinAmount->SetText(std::to_string(coins));
  if (decorAmount && decorAmount->Owner().Parent()) decorAmount->Owner().Parent()->SetActive(false);
}

void LevelCompletePopup::ShowNormal() {
  const GameConfig* config = GameConfig::Ins();
  if (coinAmount) coinAmount->SetText(std::to_string(winCoinAmount));
  if (decorAmount) decorAmount->SetText(std::to_string(config ? config->winDecorAmount : 0));
  const int mark = NextLevelChest();
  // One less than the level is the number of levels completed: level 7 before the win shows 6 of
  // the mark.
  if (levelChestText) levelChestText->SetText(CountText(bLevel - 1, mark));
  if (levelChestProgressBar) levelChestProgressBar->SetValue(Fraction(bLevel - 1, mark));
  UserProperty::SetProgressLevel(UserProperty::ProgressLevel().AsInt() + 1);
  // Must be raised before the sequence is built, because AppendFortunePath checks there whether
  // the streak is full.
  UserProperty::SetCurFortuneStreak(UserProperty::curFortuneStreak().AsInt() + 1);
  // Not awaited: the popup goes on while the score is sent.
  SubmitLeaderboardScore();
}

// The player's data is sent first and the score added only once that has succeeded. A failure is
// caught and logged here, so it never disturbs the popup.
engine::Task<> LevelCompletePopup::SubmitLeaderboardScore() {
  try {
    co_await LeaderboardHandler::SubmitPlayerData();
    LeaderboardHandler::AddLeaderboardScore(1);
  } catch (const std::exception& error) {
    engine::LogWarning("The won level did not reach the weekly boards: {}", error.what());
  }
}

// The sequence's callbacks use this popup, so the sequence must not outlive it.
void LevelCompletePopup::OnDestroy() { sequence_.Kill(); }

// A missing object adds no step and no time, so the steps after it move up. The sound is tied to
// the tween's start, as appending happens long before the step is played.
void LevelCompletePopup::AppendPop(engine::SceneObject* object, float seconds, const char* sound) {
  if (!object) return;
  engine::Handle<engine::SceneObject> target(*object);
  engine::Tween pop = engine::tween::Scale(target, 1.f, seconds);
  if (sound) pop.OnStart([sound] { PlaySound(sound); });
  sequence_.Append(pop);
}

// Order of the steps: title, congratulations, currencies, trophies, level chest, star chest,
// fortune path and buttons, with the home button last. Daily wins leave out the level chest, the
// fortune path and the step that shows the buttons. An earlier sequence is killed first, so two
// never move the same objects.
void LevelCompletePopup::BuildSequence(bool daily) {
  sequence_.Kill();
  sequence_ = engine::tween::NewSequence();
  sequence_.SetTarget(*this);
  // Without the level chest beside it, the star chest moves to x 0 and keeps its height.
  if (daily && starChest) starChest->SetAnchoredPosition({0, starChest->AnchoredPosition().y});
  AppendPop(ObjectOf(topLabel.Get()), timePerTween, nullptr);
  AppendPop(ObjectOf(textCongra.Get()), timeShowText, SFXDefine::kWin);
  AppendPop(ObjectOf(currencyReward.Get()), timePerTween, nullptr);
  const GameConfig* config = GameConfig::Ins();
  // Both a missing configuration and a value of -1 leave the trophies out. With an unlock level of
  // 15, level 14 skips them and level 15 shows them.
  const int missionPassLevel = config ? config->missionPassUnlockLevel : -1;
  if (missionPassLevel != -1 && UserProperty::Level().AsInt() >= missionPassLevel) {
    AppendPop(ObjectOf(trophyReward.Get()), timePerTween, nullptr);
  }
  if (!daily) AppendLevelChest();
  AppendStarChest(daily);
  if (!daily) AppendButtons();
  // The home button ends the sequence whenever it is there to be shown by then.
  sequence_.AppendCallback([this] {
    // Tested when the step plays, not when it is built: for a normal win AppendButtons has by then
    // switched the button on or off by the tutorial state.
    if (!homeButton || !homeButton->Owner().ActiveSelf()) return;
    PlaySound(SFXDefine::kResourceReward);
    UIFeatureUnlockNoti::CheckFeatureUnlock();
    engine::tween::Scale(engine::Handle<engine::SceneObject>(homeButton->Owner()), 1.f, timePerTween);
  });
  sequence_.AppendInterval(timePerTween);
}

// The bar follows the fraction while the text keeps to whole levels: a value of 7.6 with the mark
// at 10 fills 0.66 and reads 6/10.
void LevelCompletePopup::ShowLevelChest(float level) {
  const int mark = NextLevelChest();
  if (levelChestProgressBar) levelChestProgressBar->MoveTo(Fraction(level - 1, mark));
  if (levelChestText) levelChestText->SetText(CountText(std::floor(level - 1), mark));
}

// The star counterpart of ShowLevelChest, without the step back by one, since stars are counted as
// they are.
void LevelCompletePopup::ShowStarChest(float stars) {
  if (starChestProgressBar) starChestProgressBar->MoveTo(Fraction(stars, starChestAmount));
  if (starChestText) starChestText->SetText(CountText(std::floor(stars), starChestAmount));
}

void LevelCompletePopup::AppendLevelChest() {
  AppendPop(ObjectOf(levelChest.Get()), timePerTween, SFXDefine::kResourceReward);
  const float level = static_cast<float>(UserProperty::Level().AsInt());
  // Start and end are fixed while the sequence is built: from the level before the win to the
  // current one. Each step is stored in bLevel, so the field follows what is on screen.
  sequence_.Append(engine::tween::Float(
      [this](float value) {
        bLevel = value;
        ShowLevelChest(value);
      },
      bLevel, level, timePerTween));
  sequence_.AppendCallback([this] {
    if (animatorLevelChest) animatorLevelChest->SetTrigger("Done");
  });
  // The chest opens once the completed levels reach the mark: with the mark at 10, level 10 ends
  // here and level 11 goes on. This is decided before the sequence plays.
  if (NextLevelChest() >= UserProperty::Level().AsInt()) return;
  sequence_.AppendInterval(waitOpenChestInterval);
  sequence_.AppendCallback([this] {
    // The popup pauses this sequence and plays it on when it hides, so the star chest waits for
    // the level chest to close.
    ChestPopup::Show(ChestRewardType::LEVEL, sequence_, 0);
    // The mark moves only after the bar has been filled against the old one; moved any earlier,
    // the animation would count towards the next chest.
    if (UserSaveData* save = UserSaveData::Ins()) save->UpdateNextLevelChest();
  });
}

// Shared by both modes; daily changes only the kind of chest that opens, and with it the popup's
// title and animation.
void LevelCompletePopup::AppendStarChest(bool daily) {
  AppendPop(ObjectOf(starChest.Get()), timePerTween, SFXDefine::kResourceReward);
  sequence_.Append(engine::tween::Float(
      [this](float value) {
        bStar = value;
        ShowStarChest(value);
      },
      bStar, static_cast<float>(SavedStars()), timePerTween));
  sequence_.AppendCallback([this] {
    if (animatorChestStar) animatorChestStar->SetTrigger("Done");
  });
  // Exactly the threshold is enough: with 20 needed, 19 stars end here and 20 open the chest.
  if (SavedStars() < starChestAmount) return;
  sequence_.AppendInterval(waitOpenChestInterval);
  sequence_.AppendCallback([this, daily] {
    ChestPopup::Show(daily ? ChestRewardType::STARDAIlY : ChestRewardType::STAR, sequence_, 0);
    // Comes after the popup has been asked for, so the star tween and its text have finished with
    // the old number.
    if (UserSaveData* save = UserSaveData::Ins()) save->UpdateNextStarChest();
  });
}

void LevelCompletePopup::AppendFortunePath() {
  AppendPop(ObjectOf(progressBar.Get()), timePerTween, SFXDefine::kResourceReward);
  // The duration is read from the handler below while the sequence is built, so without one the
  // path ends with its bar.
  if (!fortuneHandler) return;
  sequence_.AppendCallback([this] {
    // Tested again, as the handler may be gone by the time the step plays.
    if (fortuneHandler) fortuneHandler->SetProgress();
  });
  // Gives the progress time to finish, so that neither a chest nor the buttons come in over it.
  sequence_.AppendInterval(fortuneHandler->progressDuration);
  // The streak grew when the popup showed; its chest's reward popup holds this sequence while it is open.
  if (UserProperty::curFortuneStreak().AsInt() < UserProperty::maxFortuneStreak().AsInt()) return;
  sequence_.AppendInterval(waitOpenChestInterval);
  sequence_.AppendCallback([this] {
    if (fortuneHandler) fortuneHandler->CheckFortuneReward(sequence_);
  });
  // Puts the status update a moment after the reward call, so a sequence held by that call reaches
  // the update only once it plays on.
  sequence_.AppendInterval(kRewardStatusWait);
  sequence_.AppendCallback([this] {
    if (fortuneHandler) fortuneHandler->SetRewardStatus();
  });
}

void LevelCompletePopup::AppendButtons() {
  AppendFortunePath();
  sequence_.AppendCallback([this] {
    if (continueButton) continueButton->Owner().SetActive(true);
    // Players still in the tutorial get no home button, and the last step of the sequence then
    // passes over it.
    if (homeButton) homeButton->Owner().SetActive(TutorialComplete());
  });
  // With a threshold of 5, progress 4 still brings up the continue button with sound and
  // highlight, while 5 skips these steps and goes straight on to the home button.
  if (UserProperty::userContProgress().AsInt() >= threshHoldCont) return;
  sequence_.AppendInterval(kContinueWait);
  sequence_.AppendCallback([this] {
    if (animatorContinueButton) animatorContinueButton->Owner().SetLocalScale(glm::vec3(1));
    PlaySound(SFXDefine::kResourceReward);
    RunButtonHighlight(*this, animatorContinueButton);
  });
  // Leaves the continue button 1.5 seconds alone on the stage before the home button follows.
  sequence_.AppendInterval(kContinueHold);
}

// True for the first tap only. Both buttons ask here, so continue and home can't both run.
bool LevelCompletePopup::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void LevelCompletePopup::ContinueButtonBtnClick() {
  if (!TakeAnswer()) return;
  // During the tutorial the next level starts without the play popup. The old play space is
  // cleared before the level is entered, and the popup hides last.
  if (!TutorialComplete()) {
    if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) handler->UpdateUserData(false, 0);
    GameBroker::ClearPlaySpace();
    GameBroker::EnterLevel(false);
    if (UserSaveData* save = UserSaveData::Ins()) save->EnterGame();
    Hide();
    return;
  }
  Hide();
  if (LevelPlayPopup* popup = LevelPlayPopup::Show(false, false)) {
    // Captures nothing, since this popup is already hiding and may be gone when the answer comes.
    // User data is updated only if the level really starts; backing out leaves the rewards
    // pending.
    popup->onStartLevel = [](bool started) {
      UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins();
      if (started && handler) handler->UpdateUserData(false, 0);
    };
  }
}

void LevelCompletePopup::HomeBtnClick() {
  if (!TakeAnswer()) return;
  // A due special offer (its deadline passed, past the new-player levels, enough wins counted) opens first, and the
  // way home goes on when it hides.
  GameConfig* config = GameConfig::Ins();
  // Without a configuration this is 0, so the win count doesn't hold back an offer that is due.
  const int winsBetweenOffers = config ? config->showSpecialOfferCount : 0;
  if (CheckOffer::OfferDue() && UserProperty::SpecialOfferCount().AsInt() >= winsBetweenOffers) {
    if (SpecialOfferPopup* offer = SpecialOfferPopup::Show()) {
      // The offer can outlast this popup, so its callback keeps a handle and does nothing when the
      // popup is gone.
      engine::Handle<LevelCompletePopup> self(this);
      offer->onHide = [self] {
        if (LevelCompletePopup* popup = self.Get()) popup->BackToHome();
      };
      // Counting starts again only once an offer has really opened. If Show gives null, the count
      // stays and the player goes home directly.
      UserProperty::SetSpecialOfferCount(orvix::StatValue(0));
      return;
    }
  }
  BackToHome();
}

void LevelCompletePopup::BackToHome() {
  Hide();
  UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins();
  if (handler) handler->SetAnimAction(0.2f);
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  // Falls back to 5 without the remote configuration: progress 6 and up gets the loading screen,
  // progress up to 5 the armed animation, if there is one.
  const int tutorialLevels = remote ? remote->levelCompleteTutorial : 5;
  if (UserProperty::ProgressLevel().AsInt() > tutorialLevels) {
    LoadingPopup::Show(nullptr);
  } else if (handler && handler->onPlayAnim) {
    // Runs a copy, so the call stays valid even if the callback replaces or clears the handler's
    // own function while it runs.
    std::function<void()> armed = handler->onPlayAnim;
    armed();
  }
  MainView::Show();
}

}  // namespace game

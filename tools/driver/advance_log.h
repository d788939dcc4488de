#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace driver {

// What the player holds: every currency (coins, lives, boosters ...), the gains still pending ("pending Coin") and
// the level to play next.
using Holdings = std::map<std::string, double, std::less<>>;
// The texts a popup shows, by their path inside it.
using Texts = std::map<std::string, std::string, std::less<>>;

Holdings CurrentHoldings();

// A popup on screen at one look: which one it is (`key` tells two showings of one popup apart), its name, texts and
// icon pictures.
struct PopupSight {
  const void* key = nullptr;
  std::string name;
  Texts texts;
  Texts icons;
};

// One popup as the player met it, from its show to its hide: the texts it showed (the last of each), the buttons
// tapped on it and what changed in the player's holdings while it was the top one.
struct PopupVisit {
  const void* key = nullptr;
  std::string name;
  std::vector<std::string> buttons;
  Texts shows;
  // The picture of each icon that showed, by its path.
  Texts icons;
  Holdings granted;
  // Looks taken while it showed.
  int looks = 0;
  // Still on screen at the last look.
  bool showing = true;
};

// One level played: its number, how it ended, the lesson taps it took and the popups met after it.
struct LevelVisit {
  int level = 0;
  bool won = false;
  int losses = 0;
  int lessonTaps = 0;
  double seconds = 0;
  // Changes while no popup showed: the level's play and its start.
  Holdings changed;
  std::vector<PopupVisit> popups;
};

// The record of an advance. Each change of the holdings is booked to what the screen showed when it happened: the
// popup on top, else the level; so the entries add up to the whole change.
class AdvanceLog {
 public:
  AdvanceLog();

  void StartLevel(int level);
  LevelVisit* CurrentLevel() { return levels_.empty() ? nullptr : &levels_.back(); }
  // One look at the screen: books the change since the last look and notes the popups that show, the last on top.
  void Observe(const std::vector<PopupSight>& popups);
  // A button tapped on the popup on top.
  void Tapped(const std::string& button);
  // Looks taken at the popup on top; 0 when none shows.
  int TopLooks();

  engine::Value ToValue() const;
  int Wins() const;

  // Times the player found no life and came back later.
  int lifeWaits = 0;

 private:
  std::vector<PopupVisit>& Popups() { return levels_.empty() ? before_ : levels_.back().popups; }
  void Book(const Holdings& change);

  std::vector<LevelVisit> levels_;
  // Popups met before the first level of the advance was entered.
  std::vector<PopupVisit> before_;
  Holdings last_;
  // Changes before the first level or popup of the advance.
  Holdings unbooked_;
  Holdings first_;
  // The index in Popups() of the popup on top at the last look; -1 when none showed.
  int top_ = -1;
};

}  // namespace driver

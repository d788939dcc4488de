/*
 * Gives two chest buttons their count text, bar fraction, readiness and booking step. Nothing is
 * cached: each call reads the user's level or the save data afresh, so the answers follow the
 * saved state. The level side measures completed levels against the next chest mark, the star side
 * saved stars against the threshold. Without save data, mark and stars count as 0 and booking does
 * nothing.
 */
#include "game/screens/results/chest_buttons.h"

#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

int CompletedLevels() { return UserProperty::Level().AsInt() - 1; }

int NextLevelChest() {
  UserSaveData* save = UserSaveData::Ins();
  return save ? save->nextLevelChest : 0;
}

int Stars() {
  UserSaveData* save = UserSaveData::Ins();
  return save ? save->star : 0;
}

std::string CountText(int count, int mark) { return std::to_string(count) + "/" + std::to_string(mark); }

// A mark of 0 or less gives a full bar instead of a division by zero. The result has no cap: 12 of
// 10 gives 1.2.
float FractionOf(int count, int mark) { return mark > 0 ? static_cast<float>(count) / static_cast<float>(mark) : 1.f; }

}  // namespace

void UILevelChest::Reflect(engine::TypeInfo<UILevelChest>& type) { type.Base<UIChestButton>(); }

std::string UILevelChest::ProgressText() const { return CountText(CompletedLevels(), NextLevelChest()); }

float UILevelChest::Fraction() const { return FractionOf(CompletedLevels(), NextLevelChest()); }

// Agrees with the count text: with the mark at 10, level 10 shows 9/10 and is not ready, level 11
// shows 10/10 and is.
bool UILevelChest::Ready() const { return NextLevelChest() < UserProperty::Level().AsInt(); }

void UILevelChest::BookOpening() {
  if (UserSaveData* save = UserSaveData::Ins()) save->UpdateNextLevelChest();
}

void UIStarChest::Reflect(engine::TypeInfo<UIStarChest>& type) { type.Base<UIChestButton>(); }

std::string UIStarChest::ProgressText() const { return CountText(Stars(), UserSaveData::StarChestThreshold()); }

float UIStarChest::Fraction() const { return FractionOf(Stars(), UserSaveData::StarChestThreshold()); }

bool UIStarChest::Ready() const { return Stars() >= UserSaveData::StarChestThreshold(); }

void UIStarChest::BookOpening() {
  if (UserSaveData* save = UserSaveData::Ins()) save->UpdateNextStarChest();
}

void InviteChest::Reflect(engine::TypeInfo<InviteChest>& type) { type.Base<UIStarChest>(); }

}  // namespace game

/*
 * Fills a currency slot by name and empties it again when the currency part is deleted. The facade
 * looks up only while its slot is empty, and hooks the delete event after a successful lookup.
 */
#include "game/state/currency_facade.h"

#include "engine/core/log.h"
#include "framework/player/currency/user_currency.h"

namespace game {

void FindGameCurrency(CurrencySlot& slot, const char* name) {
  slot.currency = orvix::UserCurrency::Get(name);
  if (slot.currency || slot.reportedMissing) return;
  // The flag stays set, so later failed lookups retry without logging again.
  slot.reportedMissing = true;
  engine::LogError("the currency definitions lack the game currency \"{}\"", name);
}

void ForgetOnCurrencyPartDeleted(const std::shared_ptr<CurrencySlot>& slot) {
  std::shared_ptr<orvix::UserCurrency> part = orvix::UserCurrency::Ins();
  if (!part) return;
  const void* key = slot.get();
  // Held weakly, so the listener does not keep the slot alive.
  std::weak_ptr<CurrencySlot> weakSlot = slot;
  orvix::UserCurrency* owner = part.get();
  part->OnDelete.RemoveOwner(key);
  part->OnDelete.Add(
      [weakSlot, key, owner] {
        owner->OnDelete.RemoveOwner(key);
        if (auto live = weakSlot.lock()) live->currency.reset();
      },
      engine::ListenerOwner::Key(key));
}

}  // namespace game

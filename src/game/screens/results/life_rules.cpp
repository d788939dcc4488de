/*
 * Both tests combine the life currency with the unlimited-lives time left, and any of that time
 * makes either of them false.
 */
#include "game/screens/results/life_rules.h"

#include <memory>

#include "game/state/currency_facade.h"
#include "game/ui/widgets/infinite_lives.h"

namespace game {

bool NoLifeAvailable() { return Life::Value() <= 0 && InfiniteLivesLeft() <= 0; }

bool LivesNotFull() {
  std::shared_ptr<orvix::Currency> life = Life::GetCurrency();
  return life && life->Value() < life->MaxValue() && InfiniteLivesLeft() <= 0;
}

}  // namespace game

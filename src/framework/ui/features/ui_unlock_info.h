#pragma once

#include <memory>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

class UnlockConditionDetail;

// Writes the name of an unlock condition into a label, between a prefix and a suffix (each translated when it is a
// term).
class UIUnlockInfo : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIUnlockInfo>& type);

  // Logs an error and changes nothing for an id no condition has.
  void SetUnlockId(int unlockConditionId);

  engine::Handle<engine::Text> target;
  std::string prefix;
  std::string suffix;

 private:
  std::shared_ptr<UnlockConditionDetail> condition_;
};

}  // namespace orvix

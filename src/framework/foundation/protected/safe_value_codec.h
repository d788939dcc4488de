#pragma once

#include "engine/core/field_codec.h"
#include "framework/foundation/protected/safe_value.h"

namespace orvix {

// A holder is saved as {"bytes": "<Base64 of the ciphertext>"}; the ciphertext is checked when the value is read.
void ReadSafeValue(const engine::Value& value, SafeValue& out, engine::LoadContext& context);
engine::Value WriteSafeValue(const SafeValue& in);

}  // namespace orvix

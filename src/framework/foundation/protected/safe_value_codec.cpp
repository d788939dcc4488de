#include "framework/foundation/protected/safe_value_codec.h"

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"

namespace orvix {

void ReadSafeValue(const engine::Value& value, SafeValue& out, engine::LoadContext& context) {
  const engine::Value* bytes = value.IsObject() ? value.Find("bytes") : nullptr;
  if (!bytes || !bytes->IsString()) context.Fail("expected {\"bytes\": \"<Base64>\"}");
  try {
    out.SetBytes(engine::DecodeBase64(bytes->AsString()));
  } catch (const engine::CryptoError&) {
    context.Fail("the protected value's bytes are not Base64");
  }
}

engine::Value WriteSafeValue(const SafeValue& in) {
  engine::Value value = engine::Value::MakeObject();
  value["bytes"] = engine::EncodeBase64(in.Bytes());
  return value;
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace orvix {

// Where typed remote configuration reads come from. Every read takes the caller's default and answers it when the
// provider has nothing usable for the key.
class RemoteConfigProvider {
 public:
  virtual ~RemoteConfigProvider() = default;

  virtual void Init() = 0;
  virtual void SetDefault(const std::string& key, engine::Value defaultValue) = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) = 0;
  virtual std::string GetString(const std::string& key, std::string defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;

  // A registered record with the fields that the key's JSON text sets laid over it; the fields it leaves out keep
  // the default's values. The shared form changes and returns the caller's own record; whether a null one is
  // refused is the provider's choice.
  template <typename T>
  std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue);
  template <typename T>
    requires std::is_class_v<T>
  T Get(const std::string& key, T defaultValue);

 protected:
  // Lays the key's JSON text over the record (null for a null shared default); any failure leaves what it has not
  // reached untouched.
  virtual void Overlay(const std::string& key, const engine::TypeDesc& type, void* record) = 0;

 private:
  template <typename T>
  static const engine::TypeDesc& DescOf();
};

template <typename T>
const engine::TypeDesc& RemoteConfigProvider::DescOf() {
  const engine::TypeDesc* desc = engine::types::Of<T>();
  if (!desc) throw std::logic_error("a remote configuration record of an unregistered class");
  return *desc;
}

template <typename T>
std::shared_ptr<T> RemoteConfigProvider::Get(const std::string& key, std::shared_ptr<T> defaultValue) {
  Overlay(key, DescOf<T>(), defaultValue.get());
  return defaultValue;
}

template <typename T>
  requires std::is_class_v<T>
T RemoteConfigProvider::Get(const std::string& key, T defaultValue) {
  Overlay(key, DescOf<T>(), &defaultValue);
  return defaultValue;
}

}  // namespace orvix

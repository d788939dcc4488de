/*
 * Satisfies the provider interface without any source of values: scalar reads hand back their
 * argument, and record reads return the record untouched.
 */
#pragma once

#include "framework/startup/remote_config/remote_config_provider.h"

namespace orvix {

// For builds without the backend: every read answers the caller's default.
class DefaultConfigProvider : public RemoteConfigProvider {
 public:
  void Init() override {}
  // Later reads ignore this default and answer their own.
  void SetDefault(const std::string&, engine::Value) override {}
  std::int32_t GetInt(const std::string&, std::int32_t defaultValue) override { return defaultValue; }
  std::int64_t GetLong(const std::string&, std::int64_t defaultValue) override { return defaultValue; }
  double GetDouble(const std::string&, double defaultValue) override { return defaultValue; }
  std::string GetString(const std::string&, std::string defaultValue) override { return defaultValue; }
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }

 protected:
  // A null shared record is accepted and comes back null. The base's Get still requires a
  // registered class, since it looks up the type before calling this.
  void Overlay(const std::string&, const engine::TypeDesc&, void*) override {}
};

}  // namespace orvix

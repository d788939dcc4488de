#pragma once

#include <string>

#include "engine/core/reflection.h"

namespace orvix {

// A web address kept in content that opens in the device's browser, or in the app that owns the link.
struct LinkUrl {
  static void Reflect(engine::TypeInfo<LinkUrl>& type);

  LinkUrl() = default;
  explicit LinkUrl(std::string url) : url(std::move(url)) {}

  // Hands the address on as it is, unchecked.
  void Open() const;

  std::string url;
};

}  // namespace orvix

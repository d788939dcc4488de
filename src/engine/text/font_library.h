#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/font.h"

namespace engine {

// Opens font files once each and keeps them for as long as it lives; atlases and layouts that refer to its
// fonts must go first.
class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The font in that file, opened on first use; nullptr, with an error logged, when it cannot be read.
  const Font* Load(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine

#pragma once

#include "engine/text/default_fonts.h"
#include "engine/text/font_library.h"

namespace text_testing {

// The installed game fonts, opened once for the whole test program.
inline engine::FontLibrary& Library() {
  static engine::FontLibrary library;
  return library;
}

inline const engine::FontFamily& GameFamily() {
  static const engine::FontFamily family = engine::LoadDefaultFamily(Library(), engine::FontWeight::ExtraBold);
  return family;
}

}  // namespace text_testing

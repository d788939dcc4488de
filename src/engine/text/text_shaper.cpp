/*
 * Turns code points into HarfBuzz glyphs measured in em units. ShapeText swaps out control
 * characters, picks a font index for each code point, then cuts the text into the longest
 * stretches of equal index and shapes them one after another through a shared buffer. Since every
 * replacement is one for one, the cluster numbers on the glyphs remain indices into the caller's
 * text.
 */
#include "engine/text/text_shaper.h"

#include "engine/text/emoji_properties.h"
#include "engine/text/font_face.h"
#include "engine/text/font_family.h"

namespace engine {
namespace {

constexpr char32_t kLineFeed = '\n';
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

int ChooseFont(const FontFamily& family, std::u32string_view cps, size_t i, int previousFont) {
  const char32_t cp = cps[i];
  // A code point that extends a cluster keeps its base's font even if that font lacks it, because
  // a font change would end the run and HarfBuzz could no longer combine the two.
  if (previousFont >= 0 && ExtendsCluster(cp)) return previousFont;
  // A previousFont of 0 or more implies i > 0, so cps[i - 1] is in range.
  if (previousFont >= 0 && cps[i - 1] == kZeroWidthJoiner && family.Fonts()[previousFont]->HasGlyph(cp)) {
    return previousFont;
  }
  const char32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
  const bool wantEmoji =
      (HasEmojiPresentation(cp) && !RequestsTextForm(next)) || RequestsEmojiForm(next) || IsRegionalIndicator(cp);
  return family.FontIndexFor(cp, wantEmoji);
}

// The font of each code point, -1 for line feeds.
std::vector<int> ChooseFonts(const FontFamily& family, std::u32string_view cps) {
  std::vector<int> fonts(cps.size(), -1);
  for (size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == kLineFeed) continue;
    fonts[i] = ChooseFont(family, cps, i, i > 0 ? fonts[i - 1] : -1);
  }
  return fonts;
}

void ShapeRun(const Font& font, float scale, std::u32string_view cps, int begin, int end, hb_buffer_t* buffer,
              std::vector<ShapedGlyph>& out) {
  hb_buffer_clear_contents(buffer);
  // The whole text goes in with only [begin, end) marked for shaping, so HarfBuzz sees the
  // neighbouring characters and reports clusters as indices into the full text, not the run.
  hb_buffer_add_codepoints(buffer, reinterpret_cast<const uint32_t*>(cps.data()), static_cast<int>(cps.size()),
                           static_cast<unsigned>(begin), end - begin);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_guess_segment_properties(buffer);
  // This must follow the guess, which would choose right-to-left for scripts such as Hebrew; the
  // cluster loop below relies on clusters that never decrease.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_shape(font.Face().hb, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float perUnit = scale / static_cast<float>(hb_face_get_upem(hb_font_get_face(font.Face().hb)));
  const size_t first = out.size();
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph glyph;
    glyph.font = &font;
    glyph.scale = scale;
    glyph.glyph = infos[i].codepoint;
    glyph.cluster = static_cast<int>(infos[i].cluster);
    glyph.advance = static_cast<float>(positions[i].x_advance) * perUnit;
    glyph.offset = {static_cast<float>(positions[i].x_offset) * perUnit,
                    static_cast<float>(positions[i].y_offset) * perUnit};
    out.push_back(glyph);
  }
  // A cluster ends where the next one starts; the run's last one at the run's end.
  int clusterEnd = end;
  // Walking backwards lets glyphs of one cluster share its end: clusters 0, 0, 2 in a run ending
  // at 4 get the ends 2, 2, 4.
  for (size_t i = out.size(); i-- > first;) {
    if (i + 1 < out.size() && out[i + 1].cluster != out[i].cluster) clusterEnd = out[i + 1].cluster;
    out[i].clusterEnd = clusterEnd;
  }
}

// Fonts have no glyphs for control characters: a tab shapes as a space, the rest (a carriage return of a
// Windows line end, say) as nothing. Indices stay as they were.
std::u32string WithoutControls(std::u32string_view text) {
  std::u32string result(text);
  for (char32_t& cp : result) {
    if (cp == '\t') cp = ' ';
    if ((cp < 0x20 && cp != kLineFeed) || cp == 0x7F) cp = kZeroWidthSpace;
  }
  return result;
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(const FontFamily& family, std::u32string_view text) {
  std::vector<ShapedGlyph> glyphs;
  if (family.Empty()) return glyphs;
  const std::u32string cps = WithoutControls(text);
  const std::vector<int> fonts = ChooseFonts(family, cps);
  hb_buffer_t* buffer = hb_buffer_create();
  const int count = static_cast<int>(cps.size());
  for (int begin = 0; begin < count;) {
    int end = begin + 1;
    while (end < count && fonts[end] == fonts[begin]) ++end;
    // Line feeds carry -1, so a stretch of them is passed over without glyphs.
    if (fonts[begin] >= 0)
      ShapeRun(*family.Fonts()[fonts[begin]], family.Scale(fonts[begin]), cps, begin, end, buffer, glyphs);
    begin = end;
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

}  // namespace engine

/*
 * Draws the image of one glyph from its key. Fill, outline and shadow layers go through the font's
 * vector outline to a coverage map, which a shadow then blurs, and end as white pixels with
 * coverage in alpha. Colour emoji are loaded as pictures and resampled to size. Both paths set the
 * size on the FreeType face that the Font shares, so every call sets it again and one font must
 * not be drawn from two threads at once. An empty bitmap means that nothing is drawn.
 */
#include "engine/text/glyph_rasterizer.h"

#include <ft2build.h>
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace engine {
namespace {

// Rounds halves away from zero, saturating.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); }

// Coverage of a glyph, one byte a pixel.
struct Coverage {
  int width = 0;
  int height = 0;
  // Whole pixels from the pen origin to the left column and, in top, up to the top row.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> alpha;
};

GlyphBitmap FromCoverage(const Coverage& coverage) {
  GlyphBitmap bitmap{
      coverage.width, coverage.height, {static_cast<float>(coverage.left), static_cast<float>(coverage.top)}, {}};
  bitmap.rgba.resize(coverage.alpha.size() * 4);
  for (size_t i = 0; i < coverage.alpha.size(); ++i) {
    bitmap.rgba[i * 4 + 0] = 255;
    bitmap.rgba[i * 4 + 1] = 255;
    bitmap.rgba[i * 4 + 2] = 255;
    bitmap.rgba[i * 4 + 3] = coverage.alpha[i];
  }
  return bitmap;
}

Coverage ReadBitmapGlyph(FT_Glyph glyph) {
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  Coverage coverage{
      static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmapGlyph->left, bitmapGlyph->top, {}};
  coverage.alpha.resize(static_cast<size_t>(coverage.width) * static_cast<size_t>(coverage.height));
  for (int row = 0; row < coverage.height; ++row) {
    // A row in memory may be longer than the image is wide, so rows are stepped by pitch and
    // packed tightly in the copy. This expects one byte a pixel, as the normal render mode gives.
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    std::copy_n(source, coverage.width, coverage.alpha.begin() + static_cast<ptrdiff_t>(row) * coverage.width);
  }
  return coverage;
}

// The glyph's outline filled, or, with an outline width, its shape grown by that width all round.
std::optional<Coverage> RasterizeOutline(const Font& font, uint32_t glyphIndex, int32_t pixelSize, int32_t outline) {
  FT_Face face = font.Face().ft;
  // At 72 dpi a point is a pixel, so a pixelSize of 1280, in 1/64 steps, is an em of 20 pixels.
  if (FT_Set_Char_Size(face, 0, pixelSize, 72, 72) != 0) return std::nullopt;
  // Embedded bitmaps are refused because the stroker needs a vector outline.
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return std::nullopt;
  FT_Glyph glyph = nullptr;
  // Takes a copy that is separate from the face's slot; from here on it must be released with
  // FT_Done_Glyph.
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return std::nullopt;
  if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(face->glyph->library, &stroker) == 0) {
      // The radius is in 1/64 pixels like the outline itself, so 128 grows the shape by 2 pixels
      // on each side.
      FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Takes the outside border (false) and replaces the old glyph (true). The result is a solid
      // silhouette, not a ring, and the fill is drawn over it.
      FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
      FT_Stroker_Done(stroker);
    }
  }
  std::optional<Coverage> coverage;
  // On success the bitmap replaces the outline, which is freed; on failure the outline stays.
  // Either way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) coverage = ReadBitmapGlyph(glyph);
  FT_Done_Glyph(glyph);
  return coverage;
}

std::vector<float> GaussianKernel(int radius) {
  // The kernel reaches two sigmas: radius 4 gives sigma 2 and 9 weights. The lower bound keeps the
  // division below away from zero.
  const float sigma = std::max(static_cast<float>(radius) / 2.f, 0.5f);
  std::vector<float> kernel(static_cast<size_t>(radius) * 2 + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i) {
    const float weight = std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma));
    kernel[i + radius] = weight;
    sum += weight;
  }
  // Makes the weights add up to 1, so that a solid area keeps its full coverage although the tails
  // are cut off.
  for (float& weight : kernel) weight /= sum;
  return kernel;
}

// Pads the coverage by the radius and blurs it, one axis at a time.
Coverage Blur(const Coverage& source, int radius) {
  if (radius <= 0) return source;
  // Moving left and top out by the radius keeps the shape in place: 10x12 at radius 3 becomes
  // 16x18, starting 3 pixels further left and higher.
  Coverage result{source.width + radius * 2, source.height + radius * 2, source.left - radius, source.top + radius, {}};
  const int width = result.width;
  const int height = result.height;
  std::vector<float> padded(static_cast<size_t>(width) * height, 0.f);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      padded[static_cast<size_t>(y + radius) * width + x + radius] =
          source.alpha[static_cast<size_t>(y) * source.width + x];
    }
  }
  const std::vector<float> kernel = GaussianKernel(radius);
  // Two passes equal one square blur at less cost: at radius 4 a pixel reads 18 values instead of
  // 81. Floats between them leave the rounding to the end.
  std::vector<float> across(padded.size(), 0.f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int sx = x + k;
        // Pixels beyond the edge count as transparent.
        if (sx >= 0 && sx < width) sum += padded[static_cast<size_t>(y) * width + sx] * kernel[k + radius];
      }
      across[static_cast<size_t>(y) * width + x] = sum;
    }
  }
  result.alpha.resize(padded.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int sy = y + k;
        if (sy >= 0 && sy < height) sum += across[static_cast<size_t>(sy) * width + x] * kernel[k + radius];
      }
      result.alpha[static_cast<size_t>(y) * width + x] = ToByte(sum);
    }
  }
  return result;
}

// The span of source pixels under destination pixel d of a scale-to-size resample, with each one's weight.
struct Footprint {
  int first = 0;
  std::vector<float> weights;
};

// From 5 pixels to 2 the step is 2.5: the first target covers pixels 0, 1 and half of 2, with
// weights 0.4, 0.4 and 0.2, and the second starts at the other half of 2. Both sizes must be above
// zero.
std::vector<Footprint> Footprints(int sourceSize, int targetSize) {
  std::vector<Footprint> result(targetSize);
  const float step = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
  for (int d = 0; d < targetSize; ++d) {
    const float begin = static_cast<float>(d) * step;
    const float end = begin + step;
    Footprint& footprint = result[d];
    footprint.first = static_cast<int>(begin);
    float total = 0;
    for (int s = footprint.first; s < sourceSize && static_cast<float>(s) < end; ++s) {
      const float weight = std::min(end, static_cast<float>(s + 1)) - std::max(begin, static_cast<float>(s));
      footprint.weights.push_back(weight);
      total += weight;
    }
    // Dividing by the total makes an average, also where the last span is cut off at the edge of
    // the source.
    for (float& weight : footprint.weights) weight /= total;
  }
  return result;
}

// Scales premultiplied BGRA by area averaging and returns straight-alpha RGBA.
std::vector<uint8_t> ResampleColor(const FT_Bitmap& source, int width, int height) {
  // Column and row weights don't depend on each other, so they are worked out once and multiplied
  // for each pixel.
  const std::vector<Footprint> columns = Footprints(static_cast<int>(source.width), width);
  const std::vector<Footprint> rows = Footprints(static_cast<int>(source.rows), height);
  std::vector<uint8_t> result(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (size_t j = 0; j < rows[y].weights.size(); ++j) {
        const unsigned char* line = source.buffer + static_cast<ptrdiff_t>(rows[y].first + j) * source.pitch;
        for (size_t i = 0; i < columns[x].weights.size(); ++i) {
          const float weight = rows[y].weights[j] * columns[x].weights[i];
          const unsigned char* pixel = line + (columns[x].first + i) * 4;
          // Averaging premultiplied values keeps transparent pixels from tinting the edges.
          for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * weight;
        }
      }
      uint8_t* out = result.data() + (static_cast<size_t>(y) * width + x) * 4;
      const float alpha = sum[3];
      // Divides the averaged alpha back out: red 64 at alpha 128 gives 127.5, stored as 128. Fully
      // transparent pixels become 0.
      const float unpremultiply = alpha > 0 ? 255.f / alpha : 0.f;
      // The source has blue first, so channels 0 and 2 change places.
      out[0] = ToByte(sum[2] * unpremultiply);
      out[1] = ToByte(sum[1] * unpremultiply);
      out[2] = ToByte(sum[0] * unpremultiply);
      out[3] = ToByte(alpha);
    }
  }
  return result;
}

// With strikes of 20, 40 and 80, a wish for 30 picks 40 and a wish for 100 picks 80, in whatever
// order they are listed. The face must have at least one strike.
int ChooseStrike(FT_Face face, float pixels) {
  int best = 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const float size = static_cast<float>(face->available_sizes[i].y_ppem) / 64.f;
    const float bestSize = static_cast<float>(face->available_sizes[best].y_ppem) / 64.f;
    // The smallest strike at least as large as wanted, else the largest.
    if ((size >= pixels && (bestSize < pixels || size < bestSize)) || (bestSize < pixels && size > bestSize)) best = i;
  }
  return best;
}

// A colour bitmap glyph scaled from the nearest strike to the wanted em size.
GlyphBitmap RasterizeColor(const Font& font, uint32_t glyphIndex, int32_t pixelSize) {
  FT_Face face = font.Face().ft;
  const float pixels = static_cast<float>(pixelSize) / 64.f;
  // A font with fixed strikes can't be set to a free size, so one is selected and its picture
  // scaled; other colour fonts are sized directly.
  if (face->num_fixed_sizes > 0) {
    const int strike = ChooseStrike(face, pixels);
    if (FT_Select_Size(face, strike) != 0) return {};
  } else if (FT_Set_Char_Size(face, 0, pixelSize, 72, 72) != 0) {
    return {};
  }
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_COLOR) != 0) return {};
  // Leaves a glyph that is already a bitmap as it is.
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& source = slot->bitmap;
  // A glyph that didn't come out in colour is left empty, since the resampling reads four bytes a
  // pixel.
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};
  const float strikePixels = static_cast<float>(face->size->metrics.y_ppem);
  // From a strike of 100 to an em of 25 the scale is 0.25, so a picture of 120x110 becomes 30x28.
  const float scale = strikePixels > 0 ? pixels / strikePixels : 1.f;
  GlyphBitmap bitmap;
  bitmap.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * scale)));
  bitmap.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.rows) * scale)));
  // Whole-pixel bearings keep the quad on the pixel grid.
  bitmap.bearing = {std::round(static_cast<float>(slot->bitmap_left) * scale),
                    std::round(static_cast<float>(slot->bitmap_top) * scale)};
  bitmap.rgba = ResampleColor(source, bitmap.width, bitmap.height);
  return bitmap;
}

}  // namespace

GlyphBitmap RasterizeGlyph(const GlyphKey& key) {
  if (key.font == nullptr || key.pixelSize <= 0) return {};
  if (key.layer == GlyphLayer::ColorEmoji) return RasterizeColor(*key.font, key.glyph, key.pixelSize);
  // A fill ignores any outline width in its key.
  const int32_t outline = key.layer == GlyphLayer::Fill ? 0 : key.outline;
  std::optional<Coverage> coverage = RasterizeOutline(*key.font, key.glyph, key.pixelSize, outline);
  if (!coverage) {
    LogWarning("Glyph {} of {} could not be rasterised", key.glyph, key.font->Path());
    return {};
  }
  // A space has no area, which is not a failure and gets no warning.
  if (coverage->width == 0 || coverage->height == 0) return {};
  // The radius is rounded up to whole pixels: 64 gives 1, 65 gives 2, and 0 leaves the shape
  // sharp.
  if (key.layer == GlyphLayer::Shadow) coverage = Blur(*coverage, (key.blur + 63) / 64);
  return FromCoverage(*coverage);
}

}  // namespace engine

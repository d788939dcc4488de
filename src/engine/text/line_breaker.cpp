/*
 * Splits shaped glyphs into lines by grouping them into clusters, the smallest units a line may
 * end between, and filling each line greedily word by word. BreakLines cuts the text at line feeds
 * and hands the paragraphs in order to one breaker, which appends to a shared list of lines. At
 * least one line comes out, even for empty text, and a trailing line feed yields an empty last
 * line.
 */
#include "engine/text/line_breaker.h"

namespace engine {
namespace {

// Room for rounding, so a text laid out in the width it measured does not wrap.
constexpr float kWidthTolerance = 1e-4f;

struct Cluster {
  int glyphBegin;
  int glyphEnd;
  int begin;
  int end;
  float width;
  bool space;
};

class ParagraphBreaker {
 public:
  ParagraphBreaker(float maxWidth, std::vector<BrokenLine>& lines) : maxWidth_(maxWidth), lines_(lines) {}

  void Break(std::span<const Cluster> clusters, int paragraphBegin, int paragraphEnd) {
    Reset(paragraphBegin, 0);
    for (size_t at = 0; at < clusters.size();) {
      size_t bodyEnd = at;
      while (bodyEnd < clusters.size() && !clusters[bodyEnd].space) ++bodyEnd;
      size_t wordEnd = bodyEnd;
      while (wordEnd < clusters.size() && clusters[wordEnd].space) ++wordEnd;
      PlaceWord(clusters.subspan(at, bodyEnd - at), clusters.subspan(bodyEnd, wordEnd - bodyEnd));
      at = wordEnd;
    }
    line_.end = paragraphEnd;
    line_.endsParagraph = true;
    lines_.push_back(line_);
  }

 private:
  // The word starts a new line when its body does not fit; its spaces are added untested, so they
  // may hang past the edge. With a width of 5 and advances of 1, "aa bb cc" gives a first line
  // over code points [0, 6) of width 5, and "cc" starts the next.
  void PlaceWord(std::span<const Cluster> body, std::span<const Cluster> spaces) {
    float bodyWidth = 0;
    for (const Cluster& cluster : body) bodyWidth += cluster.width;
    if (!body.empty() && !Empty() && !Fits(position_ + bodyWidth)) Emit(body.front());
    if (Empty() && !Fits(bodyWidth)) {
      for (const Cluster& cluster : body) {
        // The empty test puts at least one cluster on each line, so a cluster wider than the limit
        // is still placed.
        if (!Empty() && !Fits(position_ + cluster.width)) Emit(cluster);
        Add(cluster);
      }
    } else {
      for (const Cluster& cluster : body) Add(cluster);
    }
    for (const Cluster& cluster : spaces) Add(cluster);
  }

  bool Fits(float width) const { return maxWidth_ <= 0 || width <= maxWidth_ + kWidthTolerance; }
  bool Empty() const { return line_.begin == line_.end; }

  void Add(const Cluster& cluster) {
    if (Empty()) line_.glyphBegin = cluster.glyphBegin;
    line_.glyphEnd = cluster.glyphEnd;
    line_.end = cluster.end;
    position_ += cluster.width;
    // Spaces move the pen but enter the width only once a non-space follows them.
    if (!cluster.space) line_.width = position_;
  }

  void Emit(const Cluster& next) {
    lines_.push_back(line_);
    Reset(next.begin, next.glyphBegin);
  }

  void Reset(int begin, int glyph) {
    line_ = BrokenLine{glyph, glyph, begin, begin, 0, false};
    position_ = 0;
  }

  float maxWidth_;
  std::vector<BrokenLine>& lines_;
  BrokenLine line_;
  float position_ = 0;
};

// The clusters of the glyphs from glyph onward whose code points lie before paragraphEnd.
std::vector<Cluster> CollectClusters(std::span<const ShapedGlyph> glyphs, std::u32string_view cps, size_t& glyph,
                                     int paragraphEnd) {
  std::vector<Cluster> clusters;
  while (glyph < glyphs.size() && glyphs[glyph].cluster < paragraphEnd) {
    const ShapedGlyph& first = glyphs[glyph];
    Cluster cluster{static_cast<int>(glyph), 0, first.cluster, first.clusterEnd, 0, false};
    while (glyph < glyphs.size() && glyphs[glyph].cluster == first.cluster) cluster.width += glyphs[glyph++].advance;
    cluster.glyphEnd = static_cast<int>(glyph);
    cluster.space = IsBreakingSpace(cps[cluster.end - 1]);
    clusters.push_back(cluster);
  }
  return clusters;
}

}  // namespace

bool IsBreakingSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0x200B; }

std::vector<BrokenLine> BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view cps, float maxWidth) {
  std::vector<BrokenLine> lines;
  ParagraphBreaker breaker(maxWidth, lines);
  size_t glyph = 0;
  const int count = static_cast<int>(cps.size());
  for (int begin = 0;;) {
    int end = begin;
    while (end < count && cps[end] != '\n') ++end;
    const size_t firstGlyph = glyph;
    const std::vector<Cluster> clusters = CollectClusters(glyphs, cps, glyph, end);
    breaker.Break(clusters, begin, end);
    // No cluster has set the glyph range here, so it would stay at the 0 that Break resets it to.
    if (clusters.empty()) lines.back().glyphBegin = lines.back().glyphEnd = static_cast<int>(firstGlyph);
    if (end >= count) break;
    // Skipping the line feed leaves a gap of one index between the lines, by which TextLayout
    // tells a hard break from a soft one.
    begin = end + 1;
  }
  return lines;
}

}  // namespace engine

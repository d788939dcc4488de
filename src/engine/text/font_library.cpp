/*
 * Opens font files from memory and hands out pointers that stay valid as long as the library
 * lives. Load reads the bytes, opens them with FreeType, builds a HarfBuzz font over the same
 * bytes and stores the finished Font under its path. A failure is not stored, so a later call for
 * that path tries again.
 */
#include "engine/text/font_library.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/text/font_face.h"

namespace engine {
namespace {

std::optional<std::vector<unsigned char>> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Shaping works in font units, whatever size the text is drawn at, so one shaping serves every size.
hb_font_t* MakeShapingFont(const std::vector<unsigned char>& data, int faceIndex) {
  // The blob points at the caller's bytes without copying them, so they must outlive the font.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  // Drops only this function's reference; the face keeps the blob alive, as the font later keeps
  // the face.
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(face);
  const int unitsPerEm = static_cast<int>(hb_face_get_upem(face));
  hb_font_set_scale(font, unitsPerEm, unitsPerEm);
  hb_face_destroy(face);
  return font;
}

}  // namespace

struct FontLibrary::State {
  // Fonts are declared after the library handle so they are closed before it.
  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<Font>> fonts;

  ~State() {
    // Each face must be closed while FreeType still runs, and the map itself would be destroyed
    // only after this body.
    fonts.clear();
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

FontLibrary::FontLibrary() : state_(std::make_unique<State>()) {
  if (FT_Init_FreeType(&state_->library) != 0) {
    state_->library = nullptr;
    LogError("Font library could not start FreeType");
  }
}

FontLibrary::~FontLibrary() = default;

const Font* FontLibrary::Load(const std::string& path) {
  if (auto found = state_->fonts.find(path); found != state_->fonts.end()) return found->second.get();
  if (state_->library == nullptr) return nullptr;
  auto face = std::make_unique<FontFace>();
  auto data = ReadFile(path);
  if (!data || data->empty()) {
    LogError("Font file {} cannot be read", path);
    return nullptr;
  }
  // The bytes move to their final home before either library takes a pointer to them.
  face->data = std::move(*data);
  if (FT_New_Memory_Face(state_->library, face->data.data(), static_cast<FT_Long>(face->data.size()), 0, &face->ft) !=
      0) {
    // A null handle makes the FontFace destructor skip it.
    face->ft = nullptr;
    LogError("Font file {} is not a font", path);
    return nullptr;
  }
  face->hb = MakeShapingFont(face->data, 0);
  auto font = std::make_unique<Font>(path, std::move(face));
  const Font* result = font.get();
  state_->fonts.emplace(path, std::move(font));
  return result;
}

}  // namespace engine

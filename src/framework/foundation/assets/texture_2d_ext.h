#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/core/task.h"
#include "framework/foundation/assets/texture_sprite.h"

namespace engine {
class Renderer;
}

namespace orvix::Texture2DExt {

// Textures are the engine's pictures in memory (RGBA8). Opaque drops what the render target held in alpha.
enum class TextureFormat { Rgba32, Rgb24 };

// The picture at a web address, downloaded through the engine's HTTP client. None when the download fails (no
// answer, or an error status); a body that is not a PNG or JPG ends the task with the decoder's error.
engine::Task<std::shared_ptr<engine::Bitmap>> CreateFromURL(std::string url);

// A copy of what the render target drew last. Textures here are plain pixel arrays, so a format is all there is
// to choose: no creation flags (mipmaps, linear colour) apply.
engine::Bitmap ToTexture(const engine::Renderer& rt);
engine::Bitmap ToTexture(const engine::Renderer& rt, TextureFormat format);

// Writes the texture as PNG to `filename` inside the persistent data folder (or inside the engine's data folder,
// the program's own), making the folders `filename` names. Throws std::system_error or std::runtime_error.
void WriteToFile(const engine::Bitmap& texture, std::string_view filename);
void SaveToAsset(const engine::Bitmap& texture, std::string_view filename);

// A PNG or JPG from inside the persistent data folder. A missing file throws std::filesystem::filesystem_error.
engine::Bitmap CreateFromFile(std::string_view filename);

// A sprite over the whole texture, pivot at the centre.
TextureSprite CreateSprite(std::shared_ptr<const engine::Bitmap> texture);

// Where `filename` lies below `base`: joined with exactly one separator, whatever `filename` starts with.
std::filesystem::path PathInside(const std::filesystem::path& base, std::string_view filename);

}  // namespace orvix::Texture2DExt

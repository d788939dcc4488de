/*
 * Builds the whole file in memory, a 44-byte header and then the samples, writes it beside the
 * target under a .partial name and renames that over the target.
 */
#include "wav_writer.h"

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

namespace {

void Put(std::vector<char>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Least significant byte first, as RIFF wants: 44100 is 0xAC44 and goes out as 44 AC 00 00.
void Put(std::vector<char>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const PcmSound& sound) {
  auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  auto blockAlign = static_cast<std::uint32_t>(sound.channels * 2);
  std::vector<char> bytes;
  Put(bytes, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
  Put(bytes, 36 + dataBytes, 4);
  Put(bytes, "WAVE");
  Put(bytes, "fmt ");
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // PCM
  Put(bytes, static_cast<std::uint32_t>(sound.channels), 2);
  Put(bytes, static_cast<std::uint32_t>(sound.sampleRate), 4);
  Put(bytes, static_cast<std::uint32_t>(sound.sampleRate) * blockAlign, 4);
  Put(bytes, blockAlign, 2);
  Put(bytes, 16, 2);
  Put(bytes, "data");
  Put(bytes, dataBytes, 4);
  for (std::int16_t sample : sound.samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);

  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw SynthError(fmt::format("Cannot write {}", partial.string()));
  }
  // The block above has closed the stream, so its buffer is flushed before the rename.
  std::filesystem::rename(partial, file);
}

}  // namespace synth

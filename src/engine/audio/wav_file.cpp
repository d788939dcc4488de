/*
 * Turns the bytes of a wave file into an AudioClip. LoadWavClip reads a whole file into memory and
 * hands it to ParseWav, which walks the chunks with a ByteReader until it has both the format and
 * the sample bytes. Only then is the format checked and the data decoded, so the two chunks may
 * come in either order. Every problem found here is thrown as an AudioError.
 */
#include "engine/audio/wav_file.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/audio_error.h"

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
// An extensible format chunk carries this tag and names the real encoding in a sub-format field
// further on.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct WaveFormat {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint16_t subFormat = 0;
};

// Reads little-endian fields from a byte range, failing with the clip's name when the range runs out.
class ByteReader {
 public:
  // Both the bytes and the name are borrowed, so they must outlive the reader.
  ByteReader(std::span<const std::byte> bytes, const std::string& name) : bytes_(bytes), name_(name) {}

  bool AtEnd() const { return offset_ >= bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::uint32_t ReadU32() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }
  std::uint16_t ReadU16() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }

  std::string ReadTag() {
    std::span<const std::byte> tag = Take(4);
    return std::string(reinterpret_cast<const char*>(tag.data()), tag.size());
  }

  std::span<const std::byte> Take(std::size_t count) {
    // Comparing with what remains, instead of adding count to the offset, cannot overflow however
    // large a size the file claims.
    if (count > Remaining()) throw AudioError(fmt::format("Clip {}: the wave file is cut short", name_));
    std::span<const std::byte> part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
  }

  // Unlike Take, this stops at the end without throwing, so a missing pad byte or a cut-off
  // unknown chunk is tolerated.
  void Skip(std::size_t count) { offset_ += std::min(count, Remaining()); }

 private:
  std::uint64_t ReadUnsigned(int size) {
    std::span<const std::byte> part = Take(static_cast<std::size_t>(size));
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the result doesn't depend on the machine's byte
    // order: 0x34 0x12 gives 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | std::to_integer<std::uint64_t>(part[i]);
    return value;
  }

  std::span<const std::byte> bytes_;
  const std::string& name_;
  std::size_t offset_ = 0;
};

WaveFormat ReadFormat(std::span<const std::byte> chunk, const std::string& name) {
  // A reader over the chunk alone keeps a short format chunk from borrowing fields out of the next
  // one.
  ByteReader reader(chunk, name);
  WaveFormat format;
  format.tag = reader.ReadU16();
  format.channels = reader.ReadU16();
  format.sampleRate = static_cast<int>(reader.ReadU32());
  reader.Skip(6);  // byte rate and block alignment follow from the rest
  format.bitsPerSample = reader.ReadU16();
  if (format.tag == kFormatExtensible) {
    reader.Skip(8);  // extension size, valid bits, channel mask
    // The sub-format is a 16-byte GUID whose first two bytes hold the format code; the rest is not
    // read.
    format.subFormat = reader.ReadU16();
  }
  return format;
}

void CheckFormat(const WaveFormat& format, const std::string& name) {
  bool pcm = format.tag == kFormatPcm || (format.tag == kFormatExtensible && format.subFormat == kFormatPcm);
  if (!pcm) throw AudioError(fmt::format("Clip {}: only PCM wave files play (format {})", name, format.tag));
  if (format.bitsPerSample != 16) {
    throw AudioError(fmt::format("Clip {}: {}-bit samples; only 16-bit play", name, format.bitsPerSample));
  }
}

std::vector<std::int16_t> DecodeSamples(std::span<const std::byte> data) {
  // Halving rounds down, so an odd last byte is dropped.
  std::vector<std::int16_t> samples(data.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    auto low = std::to_integer<std::uint16_t>(data[2 * i]);
    auto high = std::to_integer<std::uint16_t>(data[2 * i + 1]);
    // Going through the unsigned type keeps the bit pattern: bytes 0x00 0x80 form 0x8000, which
    // becomes -32768.
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }
  return samples;
}

}  // namespace

AudioClip ParseWav(std::span<const std::byte> bytes, std::string name) {
  ByteReader reader(bytes, name);
  // The RIFF header takes 12 bytes; testing first gives a short file this message and not the one
  // about being cut short.
  if (bytes.size() < 12) throw AudioError(fmt::format("Clip {}: not a RIFF wave file", name));
  std::string riff = reader.ReadTag();
  reader.ReadU32();  // the file size, which the chunks tell again
  std::string wave = reader.ReadTag();
  if (riff != "RIFF" || wave != "WAVE") throw AudioError(fmt::format("Clip {}: not a RIFF wave file", name));
  std::optional<WaveFormat> format;
  std::optional<std::span<const std::byte>> data;
  // A chunk header takes 8 bytes, so a shorter tail is ignored. Chunks after the second of the two
  // needed are never looked at.
  while (reader.Remaining() >= 8 && !(format && data)) {
    std::string tag = reader.ReadTag();
    std::uint32_t size = reader.ReadU32();
    if (tag == "fmt ") {
      // A format chunk claiming more bytes than are left throws in Take, whereas a data chunk is
      // trimmed to fit.
      format = ReadFormat(reader.Take(size), name);
    } else if (tag == "data") {
      // Writers that stream sometimes leave the size open; the data then runs to the end of the file.
      data = reader.Take(std::min<std::size_t>(size, reader.Remaining()));
    } else {
      reader.Skip(size);
    }
    reader.Skip(size % 2);  // chunks are padded to an even length
  }
  if (!format) throw AudioError(fmt::format("Clip {}: the wave file has no format chunk", name));
  if (!data) throw AudioError(fmt::format("Clip {}: the wave file has no data chunk", name));
  CheckFormat(*format, name);
  std::vector<std::int16_t> samples = DecodeSamples(*data);
  // Drops an incomplete last frame: 7 stereo samples become 6. The floor of 1 avoids a remainder
  // by zero when the file states no channels.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(std::max(format->channels, 1)));
  return AudioClip(std::move(name), format->sampleRate, format->channels, std::move(samples));
}

std::shared_ptr<const AudioClip> LoadWavClip(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw AudioError(fmt::format("Cannot open the clip {}", path.string()));
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The samples were copied out while decoding, so the clip does not depend on the local byte
  // buffer.
  return std::make_shared<const AudioClip>(ParseWav(std::as_bytes(std::span(bytes)), path.stem().string()));
}

}  // namespace engine

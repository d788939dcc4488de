/*
 * Gives the engine's reflection the text names of the audio types: the source kinds as an enum,
 * then SoundData, which both players hold as a field, and the two player components themselves.
 */
#include "framework/foundation/audio/register_audio_types.h"

#include "engine/core/reflection.h"
#include "framework/foundation/audio/music_player.h"
#include "framework/foundation/audio/sound_data.h"
#include "framework/foundation/audio/sound_player.h"

namespace orvix {

void RegisterFoundationAudioTypes() {
  engine::RegisterEnum<SoundSourceType>({{"Database", SoundSourceType::Database},
                                         {"Clip", SoundSourceType::Clip},
                                         {"OutsidePackage", SoundSourceType::OutsidePackage}});
  engine::types::Register<SoundData>("SoundData");
  engine::types::Register<MusicPlayer>("MusicPlayer");
  engine::types::Register<SoundPlayer>("SoundPlayer");
}

}  // namespace orvix

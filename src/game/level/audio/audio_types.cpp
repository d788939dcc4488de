/*
 * Binds the audio group's enum and its four components to the text names by which reflection finds
 * them.
 */
#include "game/level/audio/audio_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "game/level/audio/check_application.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/audio/vibrate_handler.h"
#include "game/level/audio/vibrate_key.h"

namespace game {

void RegisterAudioTypes() {
  // VibrateHandler reflects its listenKey field with this type, so both values need a text form.
  engine::RegisterEnum<VibrateKey>({{"UIVibrate", VibrateKey::UIVibrate}, {"DoVibrate", VibrateKey::DoVibrate}});
  engine::types::Register<SoundManager>("SoundManager");
  engine::types::Register<MixerController>("MixerController");
  engine::types::Register<CheckApplication>("CheckApplication");
  engine::types::Register<VibrateHandler>("VibrateHandler");
}

}  // namespace game

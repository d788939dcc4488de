#pragma once

namespace engine {

class AudioSystem;
class HttpClient;
enum class AudioOutput;

// The process-wide engine services that have no better owner.
HttpClient& Http();

// Sound plays through the device when asked and one opens, silently otherwise; its content comes from
// sounds/library in the content folders and the synthesised clips beside it.
void StartAudio(AudioOutput output);
AudioSystem& Audio();

}  // namespace engine

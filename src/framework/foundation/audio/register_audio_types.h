#pragma once

namespace orvix {

void RegisterFoundationAudioTypes();

}  // namespace orvix

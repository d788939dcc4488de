#pragma once

namespace orvix {

// Quest rows, quest group panels and their points track.
void RegisterQuestPanelsTypes();

}  // namespace orvix

#pragma once

#include <cstdint>

namespace orvix {

// How a named popup reaches the screen.
enum class PopupShowMethod : std::int32_t {
  QUEUE = 0,        // joins the popup queue and shows once those queued before it have gone
  NO_QUEUE = 1,     // shows at once, over everything, without joining the queue
  QUEUE_EMPTY = 2,  // waits until the queue has no entries, then joins it (and so shows at once)
};

}  // namespace orvix

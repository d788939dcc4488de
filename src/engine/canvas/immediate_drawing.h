#pragma once

#include <string>

#include "engine/canvas/canvas_draw_list.h"

namespace engine {

// Boxes and labels asked for during one frame, drawn over every canvas after that frame and forgotten when the
// next frame starts: for readouts such as a frame-rate display. Rectangles are in screen points of the 750 x 1334
// reference, from the bottom left.
namespace immediate {

void Box(CanvasRect rect, Color color);
void Label(CanvasRect rect, std::string text, float fontSize = 28, Color color = {1, 1, 1, 1},
           Alignment alignment = Alignment::MiddleLeft);

// The frame's boxes and labels as a top layer of the list; the canvas system adds them to every list it builds.
void AppendTo(CanvasDrawList& list, glm::vec2 screenPixels);
// The frame loop forgets them as each frame starts.
void Clear();

}  // namespace immediate
}  // namespace engine

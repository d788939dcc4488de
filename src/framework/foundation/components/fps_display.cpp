/*
 * Keeps a running average of frame time and draws it each update as two lines of text at the top
 * right, over a half-transparent box. Update refreshes the average before drawing, so the text
 * includes the current frame. Layout is worked out in screen pixels and converted to points only
 * when handed to the drawing calls.
 */
#include "framework/foundation/components/fps_display.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/core/time.h"
#include "framework/foundation/platform/app_display.h"
#include "framework/foundation/values/range.h"

namespace orvix {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kBoxWidth = 350;
constexpr float kReferenceWidth = 750;
constexpr engine::Color kBoxColor{0, 0, 0, 0.5f};
constexpr engine::Color kTextColor{1, 1, 0, 1};

// A rectangle of screen pixels from the top left, as the immediate boxes and labels take it: reference points
// from the bottom left.
engine::CanvasRect ToPoints(glm::vec2 screen, float x, float y, float width, float height) {
  // One factor serves both axes, so proportions hold: on a 1500x3000 screen it is 0.5, and a
  // 42-pixel row starting 42 pixels down gets y = (3000 - 42 - 42) * 0.5 = 1458.
  const float scale = kReferenceWidth / screen.x;
  return {{x * scale, (screen.y - y - height) * scale}, {width * scale, height * scale}};
}

}  // namespace

void FPSDisplay::Reflect(engine::TypeInfo<FPSDisplay>& type) {
  type.Field("deltaTime", &FPSDisplay::deltaTime).Field("line", &FPSDisplay::line);
}

void FPSDisplay::Update() {
  // Closes a tenth of the gap per call: an average of 20 ms meeting a 30 ms frame becomes 21 ms.
  deltaTime += (engine::time::RealDelta() - deltaTime) * kSmoothing;
  Draw();
}

std::string FPSDisplay::FrameLine() const {
  return fmt::format("{:.1f} ms {:.0f}/{} fps", deltaTime * 1000.f, 1.f / deltaTime, app_display::TargetFrameRate());
}

std::string FPSDisplay::ScreenLine() const {
  const glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  return fmt::format("({},{})|{} DPI", static_cast<int>(screen.x), static_cast<int>(screen.y),
                     FloatText(app_display::ScreenDpi()));
}

void FPSDisplay::Draw() const {
  const glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  // The width is a divisor below and in ToPoints, so an empty screen must stop here.
  if (screen.x <= 0 || screen.y <= 0) return;
  // Integer division gives whole pixels: height 1334 gives 2668 / 140 = 19.
  const float size = static_cast<float>(static_cast<int>(2 * screen.y) / 140);
  const float scale = kReferenceWidth / screen.x;
  engine::immediate::Box(ToPoints(screen, screen.x - kBoxWidth, 0, kBoxWidth, static_cast<float>(line) * size),
                         kBoxColor);
  engine::immediate::Label(ToPoints(screen, 0, 0, screen.x, size), FrameLine(), size * scale, kTextColor,
                           engine::Alignment::UpperRight);
  engine::immediate::Label(ToPoints(screen, 0, size, screen.x, size), ScreenLine(), size * scale, kTextColor,
                           engine::Alignment::UpperRight);
}

}  // namespace orvix

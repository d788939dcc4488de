#pragma once

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <memory>

#include "engine/device/window.h"
#include "engine/render/renderer.h"

namespace engine::testing_render {

// A renderer on an offscreen window, with a camera looking straight down at the floor (screen up is +z).
class OffscreenRendererTest : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kSize{200, 200};

  void SetUp() override {
    window_ = Window::Open({.size = kSize, .offscreen = true, .vsync = false});
    renderer_ = std::make_unique<Renderer>();
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  static Camera TopDownCamera() {
    Camera camera;
    camera.projection = Projection::Orthographic;
    camera.orthographicSize = 3;
    camera.rotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
    camera.position = {0, 10, 0};
    camera.nearPlane = 0.5f;
    camera.farPlane = 30;
    return camera;
  }

  Frame EmptyFrame() const {
    Frame frame;
    frame.viewportSize = kSize;
    frame.canvas.Reset(kSize);
    return frame;
  }

  Bitmap Draw(const Frame& frame) {
    renderer_->Render(frame);
    return renderer_->ReadPixels();
  }

  // The pixel where a world point shows, with the frame's camera.
  static glm::u8vec4 WorldPixel(const Bitmap& image, const Frame& frame, glm::vec3 world) {
    const glm::vec3 screen = WorldToScreenPoint(*frame.camera, glm::vec2(kSize), world);
    return ScreenPixel(image, screen);
  }

  // Screen points count from the bottom left; picture rows from the top.
  static glm::u8vec4 ScreenPixel(const Bitmap& image, glm::vec2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
    return image.Pixel(x, y);
  }

  static int Brightness(glm::u8vec4 pixel) { return pixel.r + pixel.g + pixel.b; }

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::testing_render

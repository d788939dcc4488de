#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A depth texture the light draws into, read back with filtered comparisons.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes the map at least current and binds it for drawing.
  void Bind(int size);
  GLuint Texture() const { return texture_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

// Where the world is drawn when it is drawn smaller than the window.
class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  void Bind(glm::ivec2 size);
  // Stretches what was drawn over an area (x, y, width, height) of the window's framebuffer.
  void BlitTo(GLuint framebuffer, glm::ivec4 area) const;

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depthStencil_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace engine

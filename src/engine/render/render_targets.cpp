/*
 * Builds the offscreen framebuffers that the world can be drawn through: a depth texture for the
 * light, and a colour and depth-stencil pair for a world smaller than the window. Storage is made
 * on demand: Bind compares the wanted size with the stored one, rebuilds when they differ, and
 * leaves the framebuffer and a matching viewport set for the caller's clears and draws. Releasing
 * calls GL as well, so the context must outlive both objects.
 */
#include "engine/render/render_targets.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

// Tests whatever is bound to GL_FRAMEBUFFER, so each Bind calls it while its new framebuffer is
// still bound.
void CheckComplete(const char* name) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error(fmt::format("{} is incomplete: {:#x}", name, status));
}

}  // namespace

ShadowMap::~ShadowMap() { Release(); }

// GL ignores the name 0 when deleting, so this also works on a map that was never bound.
void ShadowMap::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

void ShadowMap::Bind(int size) {
  if (size != size_) {
    Release();
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns 1 where the reference depth is at most the
    // stored one, and linear filtering blends those results instead of the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    CheckComplete("shadow map");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size, size);
}

ScaledTarget::~ScaledTarget() { Release(); }

void ScaledTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depthStencil_);
  framebuffer_ = color_ = depthStencil_ = 0;
  size_ = glm::ivec2(0);
}

void ScaledTarget::Bind(glm::ivec2 size) {
  if (size != size_) {
    Release();
    size_ = size;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    CheckComplete("scaled world target");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
}

// Only colour is copied, which is what allows linear filtering: depth and stencil blits accept
// only GL_NEAREST. The scissor test clips blits too, so it must not cut into the area.
void ScaledTarget::BlitTo(GLuint framebuffer, glm::ivec4 area) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, area.x, area.y, area.x + area.z, area.y + area.w, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  // The read and draw bindings were split above; this joins them on the destination again for
  // later draws.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine

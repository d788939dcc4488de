#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace engine {

// A linked shader program; throws std::runtime_error with the compiler's log when a stage fails.
class GlProgram {
 public:
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine

/*
 * Compiles a vertex and a fragment shader, links them into a program and owns its id until
 * destruction. A failed step throws with the driver's log, after deleting what was created so far.
 * A GL context must be current throughout.
 */
#include "engine/render/gl_program.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL's length counts the closing zero and may be 0 when there is no log; one zeroed char at
  // least makes that an empty string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log.data();
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source, std::string_view defines) {
  // The version line must come first, so sources and defines must not carry their own.
  const std::string text = fmt::format("#version 300 es\n{}\n{}", defines, source);
  const char* data = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &data, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // The log has to be read before the shader is deleted.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(
        fmt::format("{} {} shader: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
  GLuint fragment = 0;
  // The destructor does not run when a constructor throws, so the finished vertex shader must be
  // deleted by hand.
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(id_, true);
    glDeleteProgram(id_);
    throw std::runtime_error(fmt::format("{} program: {}", name, log));
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine

#pragma once

#include <GL/glew.h>
#include <GL/wglew.h>

namespace vrl {

/// Whether OpenGL 3 can be called on this thread. Without it, GLEW's entry points are NULL.
inline bool HasOpenGL3() { return wglGetCurrentContext() && GLEW_VERSION_3_0; }

/// Clears what earlier calls left, so that glGetError speaks of the next ones.
inline void DiscardGLErrors() {
  // There is one flag for each kind of error, and a lost context reports its own for ever.
  constexpr int kErrorKinds = 8;
  for (int kind = 0; kind < kErrorKinds && glGetError() != GL_NO_ERROR; ++kind) {
  }
}

/// Gives the bound texture linear filtering and this wrap mode.
inline void SetSampling(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace vrl

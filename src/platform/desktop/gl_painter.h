#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QRegion>
#include <span>
#include <unordered_map>

#include "platform/desktop/patches.h"

namespace platform::desktop {

// Paints quads with OpenGL 2. Its context must be current whenever it is made, used or dropped.
class GlPainter : private QOpenGLFunctions {
 public:
  GlPainter();
  ~GlPainter();

  // Paints a frame, over black, on a surface of `size` pixels: only the part `within`, and leaves the rest as it is.
  void Paint(std::span<const Patch> patches, QSize size, const QRegion& within);

 private:
  struct Texture {
    GLuint name = 0;
    int lastFrame = 0;
  };

  void PaintPart(std::span<const Patch> patches, QSize size, QRect part);
  void Upload(std::span<const Patch* const> patches, QSize size);
  void Bind(const QImage& pixels);
  void KeepTextures(std::span<const Patch> patches);
  void DropIdleTextures();

  QOpenGLShaderProgram program_;
  QOpenGLBuffer vertices_;
  QImage white_;                                  // What a plain fill tints.
  std::unordered_map<qint64, Texture> textures_;  // By the pixels' cache key.
  int frame_ = 0;
};

}  // namespace platform::desktop

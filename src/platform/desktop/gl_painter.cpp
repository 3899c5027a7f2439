/*
 * Draws a frame's patches with OpenGL as textured, tinted triangles, one pass for each rectangle
 * of the damage. Paint sets up the blending, scissor test and program that PaintPart relies on;
 * PaintPart clears its rectangle, uploads the vertices of the patches that reach into it and draws
 * them in runs. Bind looks up the texture of a run by the image's cache key, or makes it. Textures
 * last across frames and carry the number of the frame that last showed them, so these stamps must
 * be renewed before idle textures are dropped.
 */
#include "platform/desktop/gl_painter.h"

#include <QPolygonF>

#include "platform/desktop/damage.h"

namespace platform::desktop {
namespace {

constexpr int kTextureKeptForFrames = 150;
constexpr int kMostParts = 4;
// A patch's corners run bottom left, bottom right, top right, top left; the two triangles share
// the diagonal from the first to the third.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};
constexpr int kVerticesPerPatch = kTriangleCorners.size();

constexpr const char* kVertexShader = R"(
  attribute highp vec4 position;
  attribute highp vec2 texel;
  attribute lowp vec4 tint;
  varying highp vec2 atTexel;
  varying lowp vec4 atTint;
  void main() {
    gl_Position = position;
    atTexel = texel;
    atTint = tint;
  })";

// The sampler is never set and so reads texture unit 0, which must be the active unit when Bind
// binds a texture.
constexpr const char* kFragmentShader = R"(
  uniform sampler2D pixels;
  varying highp vec2 atTexel;
  varying lowp vec4 atTint;
  void main() { gl_FragColor = texture2D(pixels, atTexel) * atTint; })";

struct Vertex {
  glm::vec4 position;
  glm::vec2 texel;
  glm::vec4 tint;
};

// With premultiplied colours, light that covers nothing is added: both blends are one GL state.
glm::vec4 PremultipliedTint(const Patch& patch) {
  const glm::vec4 tint = glm::clamp(glm::vec4(patch.tint.r, patch.tint.g, patch.tint.b, patch.tint.a), 0.f, 1.f);
  // A tint of (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5). An additive one ends with
  // alpha 0, so the blend function keeps all of what lies below and adds the light to it.
  return {glm::vec3(tint) * tint.a, patch.blend == Blend::Additive ? 0 : tint.a};
}

void AppendVertices(std::vector<Vertex>& vertices, const Patch& patch, QSize size) {
  // In the same order as the patch's corners, since one index picks from both. Images are uploaded
  // top row first, so the top of the part has the smaller y.
  const std::array texels{patch.part.bottomLeft(), patch.part.bottomRight(), patch.part.topRight(),
                          patch.part.topLeft()};
  const glm::vec4 tint = PremultipliedTint(patch);
  for (const int corner : kTriangleCorners) {
    const QPointF at = patch.corners[corner];
    // Surface pixels become OpenGL's range of -1 to 1 with y turned up: on a surface 200 wide, x =
    // 50 gives -0.5, and y = 0 gives 1.
    const glm::vec4 flat(2 * at.x() / size.width() - 1, 1 - 2 * at.y() / size.height(), 0, 1);
    // The GPU divides by w again, so the corner stays where it is, but the texels between corners
    // are then interpolated in perspective. At depth 2, an x of -0.5 is sent as -1 with w = 2.
    vertices.push_back({flat * patch.depths[corner], {texels[corner].x(), texels[corner].y()}, tint});
  }
}

// A plain opaque fill over the whole surface, such as a camera's background, costs nothing as the clear colour: on a
// software renderer, which is bound by the pixels it fills, that is a whole screen less to blend in every frame.
bool FillsSurface(const Patch& patch, QSize size) {
  const QRect surface(QPoint(0, 0), size);
  const QRectF extent = QPolygonF(QList<QPointF>(patch.corners.begin(), patch.corners.end())).boundingRect();
  return patch.pixels.isNull() && patch.isUpright && patch.blend == Blend::Normal && patch.tint.a >= 1 &&
         extent.contains(QRectF(surface)) && patch.clip.contains(surface);
}

}  // namespace

GlPainter::GlPainter() : white_(1, 1, QImage::Format_ARGB32_Premultiplied) {
  initializeOpenGLFunctions();
  white_.fill(Qt::white);
  program_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
  program_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
  // A location takes effect only when it is bound before linking. Some desktop drivers draw
  // nothing unless attribute 0 is an enabled array.
  program_.bindAttributeLocation("position", 0);
  program_.link();
  vertices_.setUsagePattern(QOpenGLBuffer::StreamDraw);
  vertices_.create();
}

GlPainter::~GlPainter() {
  for (const auto& [key, texture] : textures_) glDeleteTextures(1, &texture.name);
}

void GlPainter::Paint(std::span<const Patch> patches, QSize size, const QRegion& damage) {
  // Counted up first, so that Bind and KeepTextures stamp textures with this frame's number.
  ++frame_;
  // Each part costs a pass over the frame, so parts that are many are painted as one.
  const QRegion within = damage.rectCount() > kMostParts ? QRegion(damage.boundingRect()) : damage;
  glEnable(GL_BLEND);
  // Expects premultiplied colours, which both the textures and the tints are.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  program_.bind();
  // Damage may reach beyond the surface; a part that lies wholly outside becomes empty and is
  // skipped.
  for (const QRect& part : within) PaintPart(patches, size, part & QRect(QPoint(0, 0), size));
  // Left on, the test would confine later drawing and clearing in this context to the last
  // rectangle.
  glDisable(GL_SCISSOR_TEST);
  KeepTextures(patches);
  DropIdleTextures();
}

// Each draw shows a run of patches that share their pixels and clip; only those that reach into the part are drawn.
void GlPainter::PaintPart(std::span<const Patch> patches, QSize size, QRect part) {
  if (part.isEmpty()) return;
  const auto scissor = [&](const QRect& area) {
    // OpenGL counts y from the bottom: on a surface 100 high, an area at y = 10 that is 20 high
    // starts at 70.
    glScissor(area.x(), size.height() - area.y() - area.height(), area.width(), area.height());
  };
  Color clear{0, 0, 0, 1};
  if (!patches.empty() && FillsSurface(patches.front(), size)) {
    // Its alpha is at least 1, so the colour needs no premultiplying. The patch is then taken off
    // the list, as the clear already paints it.
    clear = patches.front().tint;
    patches = patches.subspan(1);
  }
  scissor(part);
  glClearColor(clear.r, clear.g, clear.b, 1);
  // Clearing obeys the scissor, so pixels outside the part stay as they are.
  glClear(GL_COLOR_BUFFER_BIT);

  std::vector<const Patch*> drawn;
  for (const Patch& patch : patches) {
    if (Bounds(patch).intersects(part)) drawn.push_back(&patch);
  }
  Upload(drawn, size);
  for (auto first = drawn.begin(); first != drawn.end();) {
    // Only neighbours are joined, since patches must be painted from back to front. Plain fills
    // all have null pixels and thus equal keys, so they join too.
    const auto last = std::find_if(first, drawn.end(), [&](const Patch* patch) {
      return patch->pixels.cacheKey() != (*first)->pixels.cacheKey() || patch->clip != (*first)->clip;
    });
    Bind((*first)->pixels.isNull() ? white_ : (*first)->pixels);
    scissor((*first)->clip & part);
    // The vertices lie in the order of `drawn`, six to a patch: a run of the patches at 2, 3 and 4
    // starts at vertex 12 and has 18.
    glDrawArrays(GL_TRIANGLES, static_cast<int>(first - drawn.begin()) * kVerticesPerPatch,
                 static_cast<int>(last - first) * kVerticesPerPatch);
    first = last;
  }
}

void GlPainter::Upload(std::span<const Patch* const> patches, QSize size) {
  std::vector<Vertex> vertices;
  vertices.reserve(patches.size() * kVerticesPerPatch);
  for (const Patch* patch : patches) AppendVertices(vertices, *patch, size);
  // The buffer must stay bound while the attributes are described, since each takes its data from
  // the buffer bound at that time.
  vertices_.bind();
  vertices_.allocate(vertices.data(), static_cast<int>(std::span(vertices).size_bytes()));

  const auto describe = [this](const char* name, int offset, int floats) {
    program_.enableAttributeArray(name);
    program_.setAttributeBuffer(name, GL_FLOAT, offset, floats, sizeof(Vertex));
  };
  describe("position", offsetof(Vertex, position), 4);
  describe("texel", offsetof(Vertex, texel), 2);
  describe("tint", offsetof(Vertex, tint), 4);
}

void GlPainter::Bind(const QImage& pixels) {
  const auto [entry, isNew] = textures_.try_emplace(pixels.cacheKey());
  Texture& texture = entry->second;
  texture.lastFrame = frame_;
  if (isNew) glGenTextures(1, &texture.name);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  if (!isNew) return;

  // This format stores the bytes as red, green, blue, alpha on any machine, just as the upload
  // reads them. With four bytes to a pixel, the rows have no padding to account for.
  const QImage rgba = pixels.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.constBits());
  // The default filter expects mipmaps; without them the texture would be incomplete and sample as
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Keeps the linear filter from mixing in the opposite edge at the picture's border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// What the frame shows stays uploaded, though only a part of it was painted again.
void GlPainter::KeepTextures(std::span<const Patch> patches) {
  for (const Patch& patch : patches) {
    if (const auto found = textures_.find(patch.pixels.cacheKey()); found != textures_.end()) {
      found->second.lastFrame = frame_;
    }
  }
}

void GlPainter::DropIdleTextures() {
  std::erase_if(textures_, [this](const auto& entry) {
    // A texture last shown in frame 10 survives frame 160 and goes in frame 161. Should its
    // picture return, Bind uploads it again.
    const bool isIdle = frame_ - entry.second.lastFrame > kTextureKeptForFrames;
    // The name must be deleted before the entry goes, as nothing else holds it.
    if (isIdle) glDeleteTextures(1, &entry.second.name);
    return isIdle;
  });
}

}  // namespace platform::desktop

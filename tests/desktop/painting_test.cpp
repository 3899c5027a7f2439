#include <gmock/gmock.h>

#include <QPainter>
#include <QSvgRenderer>
#include <chrono>
#include <numbers>
#include <thread>

#include "platform/desktop/damage.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/kept_frame.h"
#include "platform/desktop/qt_conversions.h"
#include "platform/desktop/qt_images.h"
#include "platform/desktop/qt_picture.h"
#include "platform/desktop/raster_painter.h"
#include "platform/fonts.h"
#include "support/folders.h"

namespace platform {
namespace {

using Pixel = glm::ivec3;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Quad Cover(Rect area, std::shared_ptr<const Picture> picture, Color tint = {}) {
  const Vec2 min = area.Min(), max = area.Max();
  return {.corners = {{{min}, {{max.x, min.y}}, {max}, {{min.x, max.y}}}}, .picture = std::move(picture), .tint = tint};
}

std::vector<desktop::Patch> Prepared(const std::vector<Quad>& quads) {
  return desktop::PreparePatches(quads, desktop::Viewport(QSizeF(kDesignSize.x, kDesignSize.y)));
}

Pixel At(const Bitmap& screen, int x, int y) {
  const int first = ((screen.height - 1 - y) * screen.width + x) * 4;
  return {screen.rgba.at(first), screen.rgba.at(first + 1), screen.rgba.at(first + 2)};
}

MATCHER_P3(IsNear, red, green, blue, "") {
  *result_listener << arg.r << " " << arg.g << " " << arg.b;
  return glm::all(glm::lessThanEqual(glm::abs(arg - Pixel(red, green, blue)), Pixel(3)));
}

class Painting : public testing::Test {
 protected:
  Bitmap Paint(std::vector<Quad> quads) { return services.window.Paint({std::move(quads)}); }

  // White above, blue below.
  std::shared_ptr<const Picture> Flag() {
    return services.images.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="2" fill="#fff"/><rect y="2" width="4" height="2" fill="#00f"/></svg>)");
  }

  Vec2 Measure(std::string text, float wrapWidth = 0) {
    return services.fonts.Set({.runs = {{std::move(text), 20}}, .wrapWidth = wrapWidth, .lineHeight = 1.5f}).size;
  }

  support::TemporaryFolder folder;
  Desktop desktop{Desktop::Display::Offscreen};
  DesktopPlatform devices{desktop, {.dataFolder = folder.Path(), .warn = [](const std::string&) {}}};
  Services services = devices.Services();
};

TEST_F(Painting, TintsBlendsAndClipsWithYUp) {
  Quad light = Cover({0, 0, 100, 400}, nullptr, kGreen.WithAlpha(0.5f));
  light.blend = Blend::Additive;
  light.clip = Rect{0, 300, 50, 100};
  const Bitmap screen = Paint({Cover({0, 0, 400, 400}, Flag(), {1, 0, 0.5f}), light});

  EXPECT_THAT(At(screen, 25, 350), IsNear(255, 128, 128));
  EXPECT_THAT(At(screen, 75, 350), IsNear(255, 0, 128));
  // The drawing is a hundred times its size, and its edge still sharp.
  EXPECT_THAT(At(screen, 25, 202), IsNear(255, 0, 128));
  EXPECT_THAT(At(screen, 25, 197), IsNear(0, 0, 128));
  EXPECT_THAT(At(screen, 25, 401), IsNear(0, 0, 0));
}

// In a window twice as wide as the screen, the bars show only what is allowed to reach beyond the screen.
TEST_F(Painting, AQuadShowsInAWideWindowsBarsOnlyWhenItsClipReachesThere) {
  QImage surface(QSize(1500, 1334), QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::black);
  Quad surround = Cover({-375, 0, 1500, 1334}, nullptr, kRed);
  surround.clip = Rect{-375, 0, 1500, 1334};
  const Quad game = Cover({-375, 0, 1500, 667}, nullptr, kGreen);
  desktop::PaintRaster(surface, std::vector{surround, game}, desktop::Viewport(surface.size()));

  const auto at = [&](int x, int y) { return QColor(surface.pixel(x, y)); };
  EXPECT_EQ(at(100, 1000), QColor(Qt::red)) << "a bar, where only the surround may go";
  EXPECT_EQ(at(1400, 300), QColor(Qt::red));
  EXPECT_EQ(at(700, 1000), QColor(Qt::green)) << "the screen";
  EXPECT_EQ(at(700, 300), QColor(Qt::red));
}

TEST_F(Painting, TheFarHalfOfAQuadInPerspectiveIsShorter) {
  Quad ground = Cover({}, Flag());
  ground.corners = {{{{0, 0}, 1}, {{400, 0}, 1}, {{300, 300}, 2}, {{100, 300}, 2}}};
  const Bitmap screen = Paint({ground});

  EXPECT_THAT(At(screen, 200, 195), IsNear(0, 0, 255));
  EXPECT_THAT(At(screen, 200, 205), IsNear(255, 255, 255));
}

TEST_F(Painting, ATurnedQuadKeepsItsPictureTheRightWayRound) {
  // Turned a sixth of a turn to the left about (200, 200): its top, white, now lies up and to the left.
  const float turn = std::numbers::pi_v<float> / 6;
  const Vec2 centre{200, 200}, right{std::cos(turn), std::sin(turn)}, up{-std::sin(turn), std::cos(turn)};
  Quad turned = Cover({}, Flag());
  turned.corners = {{{centre - 100.f * right - 100.f * up},
                     {centre + 100.f * right - 100.f * up},
                     {centre + 100.f * right + 100.f * up},
                     {centre - 100.f * right + 100.f * up}}};
  const Bitmap screen = Paint({turned});

  const auto at = [&](Vec2 point) { return At(screen, static_cast<int>(point.x), static_cast<int>(point.y)); };
  EXPECT_THAT(at(centre + 50.f * up), IsNear(255, 255, 255));
  EXPECT_THAT(at(centre - 50.f * up), IsNear(0, 0, 255));
  EXPECT_THAT(at(centre + 50.f * up + 80.f * right), IsNear(255, 255, 255));
  EXPECT_THAT(at(centre + 130.f * right), IsNear(0, 0, 0));
}

TEST_F(Painting, SlicesBetweenPixelsLeaveNoSeam) {
  const auto flag = Flag();
  const std::array edges{10.3f, 20.5f, 77.7f, 90.2f};
  std::vector<Quad> slices;
  for (int i = 0; i < 3; ++i) {
    slices.push_back(Cover(Rect::Between({edges[i], 10}, {edges[i + 1], 30}), flag, kRed.WithAlpha(0.5f)));
    slices.back().part = {i / 3.f, 0.5f, 1 / 3.f, 0.5f};
  }
  const Bitmap screen = Paint(slices);

  for (int x = 10; x < 90; ++x) EXPECT_THAT(At(screen, x, 25), IsNear(128, 0, 0)) << x;
}

TEST_F(Painting, FineDetailShrinksToItsAverage) {
  Bitmap stripes{256, 256};
  for (int i = 0; i < 256 * 256; ++i) {
    const std::uint8_t level = i % 4 == 0 ? 255 : 0;
    stripes.rgba.insert(stripes.rgba.end(), {level, level, level, 255});
  }
  EXPECT_THAT(At(Paint({Cover({0, 0, 16, 16}, services.images.FromBitmap(stripes))}), 8, 8), IsNear(64, 64, 64));
}

// A drawing that counts how often it is rasterised.
class CountedPicture final : public desktop::QtPicture {
 public:
  mutable int rasterised = 0;
  mutable QSize lastSize;

 private:
  QSizeF NaturalSize() const override { return {40, 40}; }
  QImage Rasterise(QSize size) const override {
    ++rasterised;
    lastSize = size;
    return Blank(size);
  }
};

TEST_F(Painting, AFrameThatShowsTheSameAgainRasterisesNothingAgain) {
  const auto picture = std::make_shared<CountedPicture>();
  for (int frame = 0; frame < 3; ++frame) Paint({Cover({10, 10, 40, 40}, picture)});
  Paint({Cover({200, 300, 40, 40}, picture)});
  EXPECT_EQ(picture->rasterised, 1);

  Paint({Cover({10, 10, 160, 160}, picture)});
  EXPECT_EQ(picture->rasterised, 2);
}

// Pictures are moved onto whole pixels: one that reaches less than half a pixel into the window then shows nothing, and
// is not rasterised; one that reaches more shows a row.
TEST_F(Painting, APictureThatSnapsOutsideTheWindowIsNotRasterised) {
  for (const auto& [reach, rasterised] : {std::pair(0.4f, 0), std::pair(0.6f, 1)}) {
    const auto picture = std::make_shared<CountedPicture>();
    Paint({Cover({100, reach - 200, 200, 200}, picture), Cover({100, kDesignSize.y - reach, 200, 200}, picture)});
    EXPECT_EQ(picture->rasterised, rasterised) << reach;
  }
}

// It is then copied pixel for pixel, which is sharper and quicker than resampling it in every frame.
TEST_F(Painting, APictureThatKeepsItsSizeIsRasterisedForIt) {
  const auto picture = std::make_shared<CountedPicture>();
  for (int frame = 0; frame < 30; ++frame) Paint({Cover({10, 10, 37, 37}, picture)});
  EXPECT_EQ(picture->rasterised, 2);
  EXPECT_EQ(picture->lastSize, QSize(37, 37));

  // One that grows in every frame is not rasterised again for each size.
  for (int frame = 0; frame < 10; ++frame) Paint({Cover({10, 10, 50.f + frame, 50.f + frame}, picture)});
  EXPECT_LE(picture->rasterised, 4);
}

// Not a picture of pixels whose pixels of that size would hold more than the surface, as a small glow stretched far
// beyond it: it is resampled from its own. Nor one of one colour, as a dim stretched over the screen, whose own pixels
// are spread as they are.
TEST_F(Painting, APictureOfPixelsIsRasterisedForItsSizeOnlyWhereThatIsWorthIt) {
  const auto png = [&](int side, bool isPlain) {
    Bitmap pixels{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
      const auto level = static_cast<std::uint8_t>(isPlain ? 90 : i * 7);
      pixels.rgba.insert(pixels.rgba.end(), {level, 40, level, 255});
    }
    return services.images.FromFile(services.images.EncodePng(pixels));
  };
  const auto settled = [](const std::shared_ptr<const Picture>& picture, Rect area) {
    QSize size;
    for (int frame = 0; frame < 30; ++frame) size = Prepared({Cover(area, picture)}).front().pixels.size();
    return size;
  };
  EXPECT_EQ(settled(png(64, false), {10, 10, 300, 300}), QSize(300, 300));
  EXPECT_EQ(settled(png(64, false), {-400, -100, 1500, 1500}), QSize(64, 64));
  EXPECT_EQ(settled(png(8, true), {0, 0, 750, 1334}), QSize(8, 8));
  EXPECT_EQ(settled(png(8, true), {13, 20, 437, 611}), QSize(8, 8));
}

// A window shows a picture at a new size from the pixels that it has, while those of that size are made aside.
TEST_F(Painting, APictureShownAtANewSizeIsRasterisedForItOnAnotherThread) {
  const auto rasterFor = [&](const std::shared_ptr<const Picture>& picture, float side) {
    const std::vector quads{Cover({0, 0, side, side}, picture)};
    const desktop::Viewport viewport(QSizeF(kDesignSize.x, kDesignSize.y));
    return desktop::PreparePatches(quads, viewport, desktop::Rasterising::Soon).front().pixels.size();
  };
  const auto waitForPixelsMadeAside = [](int madeBefore) {
    for (int wait = 0; wait < 500 && desktop::QtPicture::MadeAside() == madeBefore; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  const auto flag = Flag();
  const QSize first = rasterFor(flag, 100);  // A drawing's first pixels are made at once.
  EXPECT_FALSE(first.isEmpty());
  int madeAside = desktop::QtPicture::MadeAside();
  EXPECT_EQ(rasterFor(flag, 100), first);
  EXPECT_EQ(rasterFor(flag, 400), first);
  waitForPixelsMadeAside(madeAside);
  EXPECT_GT(rasterFor(flag, 400).width(), first.width() * 3);
  EXPECT_EQ(rasterFor(flag, 100), first);

  // A picture of pixels stands in with them, scaled, even the first time it is shown.
  const auto photo = services.images.FromBitmap({64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)});
  madeAside = desktop::QtPicture::MadeAside();
  EXPECT_EQ(rasterFor(photo, 16), QSize(64, 64));
  waitForPixelsMadeAside(madeAside);
  EXPECT_LT(rasterFor(photo, 16).width(), 32);

  // An outlined text likewise, its new pixels those that it would have made at once.
  const Paragraph name{.runs = {{"真田の若武者", 24}}, .outlineWidth = 2, .outlineColor = kBlue};
  const auto text = services.fonts.Set(name).picture;
  const QSize small = rasterFor(text, 100);
  madeAside = desktop::QtPicture::MadeAside();
  EXPECT_EQ(rasterFor(text, 300), small);
  waitForPixelsMadeAside(madeAside);
  const auto large = [&](const std::shared_ptr<const Picture>& picture) {
    const std::vector quads{Cover({0, 0, 300, 300}, picture)};
    const desktop::Viewport viewport(QSizeF(kDesignSize.x, kDesignSize.y));
    return desktop::PreparePatches(quads, viewport, desktop::Rasterising::Soon).front().pixels;
  };
  EXPECT_EQ(large(text), large(services.fonts.Set(name).picture));
}

// A window's pictures that the game says it is about to show are made ready on other threads, so that the frame that
// first shows one makes no pixels of it: a drawing is rasterised to stand in for its first size.
TEST_F(Painting, APreparedDrawingMakesNoPixelsInTheFrameThatFirstShowsIt) {
  desktop::QtImages windows;
  const auto firstFrame = [](const std::shared_ptr<const Picture>& picture) {
    const std::vector quads{Cover({0, 0, 300, 300}, picture)};
    const auto patches = desktop::PreparePatches(quads, desktop::Viewport(QSizeF(kDesignSize.x, kDesignSize.y)),
                                                 desktop::Rasterising::Soon);
    return patches.empty() ? QSize() : patches.front().pixels.size();
  };
  const auto prepared = windows.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="50">
      <circle cx="20" cy="25" r="17" fill="none" stroke="#f80" stroke-width="3"/></svg>)");
  const auto damaged = windows.FromFile("<svg");
  const int madeAside = desktop::QtPicture::MadeAside();
  windows.Prepare(*prepared);
  windows.Prepare(*prepared);
  windows.Prepare(*damaged);
  for (int wait = 0; wait < 500 && desktop::QtPicture::MadeAside() < madeAside + 2; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  int onTheSpot = desktop::QtPicture::MadeOnTheSpot();
  EXPECT_EQ(firstFrame(prepared), QSize(80, 100));  // Twice its size, standing in.
  EXPECT_TRUE(firstFrame(damaged).isEmpty());
  EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), onTheSpot);

  // One shown before its stand-in is made, as one prepared too late, is rasterised in the frame, as are one that
  // nobody prepared and one that an offscreen game's images were asked to prepare.
  std::string rings = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="50">)";
  for (int ring = 0; ring < 3000; ++ring) rings += R"(<circle cx="20" cy="25" r="17" fill="none" stroke="#f80"/>)";
  const auto late = windows.FromFile(rings + "</svg>");
  windows.Prepare(*late);
  const QSize lateSize = firstFrame(late);  // The stand-in only if it was made while the drawing was parsed here.
  EXPECT_THAT(lateSize, testing::AnyOf(QSize(320, 400), QSize(80, 100)));
  if (lateSize == QSize(320, 400)) ++onTheSpot;
  EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), onTheSpot);
  const auto unprepared = windows.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  const auto offscreen = Flag();
  services.images.Prepare(*offscreen);
  for (const auto& picture : {unprepared, offscreen}) {
    EXPECT_FALSE(firstFrame(picture).isEmpty());
    EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), ++onTheSpot);
  }
}

// A window's pictures give back pixels that nothing has shown for a while, and a picture of a file shows the same
// pixels once it is read again.
TEST_F(Painting, APictureNotShownForAWhileGivesBackItsPixelsAndShowsTheSameAgain) {
  using Clock = desktop::QtPicture::Clock;
  desktop::QtImages windows;
  // Large enough to be worth reading again.
  Bitmap pattern{640, 480, {}};
  for (int i = 0; i < pattern.width * pattern.height; ++i) {
    pattern.rgba.insert(pattern.rgba.end(), {std::uint8_t(i * 7), std::uint8_t(i / 5), std::uint8_t(i % 64 * 4), 255});
  }
  const std::string png = windows.EncodePng(pattern);
  const auto shown = [](const std::shared_ptr<const Picture>& picture, float width) {
    const std::vector quads{Cover({0, 0, width, width * 3 / 4}, picture)};
    return desktop::PreparePatches(quads, desktop::Viewport(QSizeF(kDesignSize.x, kDesignSize.y)),
                                   desktop::Rasterising::Soon)
        .front()
        .pixels;
  };
  // Its own size, once made aside: a picture of pixels first stands in with what it was read as.
  const auto settled = [&](const std::shared_ptr<const Picture>& picture, float width) {
    const int madeAside = desktop::QtPicture::MadeAside();
    QImage pixels = shown(picture, width);
    for (int wait = 0; wait < 500 && desktop::QtPicture::MadeAside() == madeAside; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return shown(picture, width);
  };
  const auto file = windows.FromFile(png);
  const QImage small = settled(file, 320);
  ASSERT_LT(small.width(), 640);

  // A few seconds on, it keeps the size that it shows, but not what it was read as: a new size is read again aside.
  desktop::QtPicture::GiveBackUnused(Clock::now() + std::chrono::seconds(3));
  int onTheSpot = desktop::QtPicture::MadeOnTheSpot();
  EXPECT_EQ(shown(file, 320), small);
  EXPECT_EQ(settled(file, 160), settled(windows.FromFile(png), 160));
  EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), onTheSpot);

  // Long unshown, it gives back all; shown again, it is read again, in that frame unless prepared, as a new one is.
  const auto given = services.images.FromBitmap(pattern);
  const QImage givenSmall = settled(given, 320);
  const auto icon = windows.FromFile(windows.EncodePng({32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 90)}));
  const QImage iconPixels = settled(icon, 16);
  desktop::QtPicture::GiveBackUnused(Clock::now() + std::chrono::minutes(2));
  EXPECT_EQ(shown(file, 320).size(), QSize(640, 480));
  EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), ++onTheSpot);
  EXPECT_EQ(settled(file, 320), small);
  // Pixels given as such have nothing to be read again from, and a small picture holds too little to be worth it:
  // they keep the size that they show.
  EXPECT_EQ(shown(given, 320), givenSmall);
  EXPECT_EQ(shown(icon, 16), iconPixels);
  EXPECT_EQ(desktop::QtPicture::MadeOnTheSpot(), onTheSpot);
}

// A large drawing is rendered in strips of rows at once.
TEST_F(Painting, ALargeDrawingIsRenderedWhole) {
  const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
      <circle cx="20" cy="20" r="17" fill="none" stroke="#f80" stroke-width="3"/>
      <path d="M2 38L38 2" stroke="#08f" stroke-width="2"/></svg>)";
  const QSize size(300, 400);
  QImage expected(size, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  QPainter painter(&expected);
  QSvgRenderer(QByteArray::fromStdString(drawing)).render(&painter, expected.rect());
  painter.end();

  const auto picture = services.images.FromFile(drawing);
  const QImage rendered = dynamic_cast<const desktop::QtPicture&>(*picture).Pixels(size);
  int differing = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const QColor a = rendered.pixelColor(x, y), b = expected.pixelColor(x, y);
      const int most = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                 std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
      differing += most > 8;
    }
  }
  EXPECT_LE(differing, 10);  // Smoothing may differ a little where strips meet.
}

TEST_F(Painting, WhatAnOpaqueUprightPictureHidesIsLeftOut) {
  const auto opaque = Flag();
  const auto holed = services.images.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="2" fill="#fff"/></svg>)");
  const Quad below = Cover({100, 100, 200, 200}, opaque, kRed);
  Quad tilted = Cover({0, 0, 750, 1334}, opaque);
  tilted.corners[2].position.x -= 40;
  const struct {
    Quad over;
    std::size_t patches;
  } cases[] = {
      {Cover({0, 0, 750, 1334}, opaque), 1},
      {Cover({50, 50, 300, 300}, nullptr, kBlue), 1},
      {Cover({150, 150, 300, 300}, opaque), 2},  // covers a part only
      {Cover({0, 0, 750, 1334}, opaque, kBlue.WithAlpha(0.9f)), 2},
      {Cover({0, 0, 750, 1334}, holed), 2},
      {tilted, 2},
  };
  for (const auto& [over, patches] : cases) EXPECT_EQ(Prepared({below, over}).size(), patches) << patches;
}

// A picture of one colour is painted as a fill, which is what resampling it gives, to the last bit.
// A patch's pixels, each colour channel multiplied by its tint's, rounded down.
QImage TintedAsShown(const desktop::Patch& patch) {
  const QColor tint = desktop::ToQt(patch.tint);
  QImage tinted = patch.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < tinted.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(tinted.scanLine(y)), tinted.width())) {
      pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                    qBlue(pixel) * tint.blue() / 255, qAlpha(pixel));
    }
  }
  return tinted;
}

// Premultiplied pixels drawn over black.
QImage OverBlack(QImage pixels) {
  for (int y = 0; y < pixels.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(pixels.scanLine(y)), pixels.width())) {
      pixel = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
  }
  return pixels;
}

TEST_F(Painting, APictureOfOneColourIsPaintedAsResamplingItWould) {
  const auto plain = services.images.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
      <rect width="8" height="8" fill="#c04020"/></svg>)");
  const auto veil = services.images.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
      <rect width="8" height="8" fill="#2040c0" fill-opacity="0.45"/></svg>)");
  const auto pixels = services.images.FromBitmap({8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 170)});
  Quad light = Cover({40, 700, 500, 333}, plain, Color{1, 1, 1}.WithAlpha(0.6f));
  light.blend = Blend::Additive;
  const Quad cases[] = {
      Cover({0, 0, 750, 1334}, plain),
      Cover({13, 20, 437, 611}, plain, Color{1, 1, 1}.WithAlpha(0.7f)),
      Cover({-30, 100, 800, 900}, veil),
      light,
      Cover({5, 40, 700, 1200}, veil, Color{0.3f, 0.8f, 0.55f}.WithAlpha(0.8f)),  // tinted as it is spread
      Cover({-20, 30, 790, 1300}, pixels, Color{0.9f, 0.4f, 1}.WithAlpha(0.5f)),
  };
  QImage under(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < under.height(); ++y) {
    for (int x = 0; x < under.width(); ++x) under.setPixel(x, y, qRgb(x % 256, y % 256, (x * 3 + y) % 256));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<desktop::Patch> patches = Prepared({cases[i]});
    ASSERT_EQ(patches.size(), 1u);
    const desktop::Patch& patch = patches.front();
    EXPECT_TRUE(patch.isOneColour) << "case " << i;
    QImage filled(under.size(), under.format());
    desktop::PaintRaster(filled, patches, filled.rect(), &under);

    QImage resampled = under.copy();
    QPainter painter(&resampled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(patch.clip);
    painter.setOpacity(patch.tint.a);
    if (patch.blend == Blend::Additive) painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(QRectF(patch.corners[3], patch.corners[1]), TintedAsShown(patch));
    painter.end();
    EXPECT_TRUE(filled == resampled) << "case " << i;
  }
  EXPECT_FALSE(Prepared({Cover({0, 0, 750, 1334}, Flag())}).front().isOneColour);
}

TEST_F(Painting, PngKeepsEveryValueAndDamagedFilesPaintNothing) {
  const Bitmap original{2, 1, {200, 100, 50, 3, 1, 2, 3, 255}};
  const std::string png = services.images.EncodePng(original);
  EXPECT_EQ(services.images.Decode(png).value().rgba, original.rgba);

  for (const std::string& damaged : {png.substr(0, 40), std::string("<svg"), std::string("text"), std::string()}) {
    EXPECT_FALSE(services.images.Decode(damaged));
    const Rect area{0, 0, 10, 10};
    const Bitmap screen = Paint({Cover(area, nullptr, kBlue), Cover(area, services.images.FromFile(damaged))});
    EXPECT_THAT(At(screen, 5, 5), IsNear(0, 0, 255));
  }
}

// A frame that shows several pictures not yet read reads them side by side, and shows each once it is read.
TEST_F(Painting, NewPicturesOfOneFrameAllShow) {
  const Pixel colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
  std::vector<Quad> quads;
  for (const Pixel& colour : colours) {
    const Bitmap pixel{1, 1, {std::uint8_t(colour.r), std::uint8_t(colour.g), std::uint8_t(colour.b), 255}};
    quads.push_back(
        Cover({20.f * quads.size(), 0, 10, 10}, services.images.FromFile(services.images.EncodePng(pixel))));
  }
  const Bitmap screen = Paint(quads);
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    EXPECT_THAT(At(screen, 20 * static_cast<int>(i) + 5, 5), IsNear(colours[i].r, colours[i].g, colours[i].b)) << i;
  }
}

// The read-outs of one blow on several participants are outlined once.
TEST_F(Painting, LabelsThatReadTheSameShareOnePicture) {
  const Paragraph damage{.runs = {{"280", 30, kRed}}, .outlineWidth = 2};
  Paragraph plain = damage;
  plain.outlineWidth = 0;
  const auto first = services.fonts.Set(damage);
  EXPECT_EQ(services.fonts.Set(damage).picture, first.picture);
  EXPECT_NE(services.fonts.Set(plain).picture, first.picture);
  EXPECT_EQ(services.fonts.Set(plain).size, first.size);
}

TEST_F(Painting, TextWrapsByTheJapaneseRules) {
  const struct {
    std::string text;
    float wrapWidth;
    Vec2 size;
  } cases[] = {
      {"天下統一", 0, {80, 30}},      {"天下\n統一\n", 0, {40, 90}}, {"", 0, {0, 30}},
      {"天下統一也", 85, {80, 60}},   {"天下統一。", 85, {60, 60}},  // A full stop does not begin a line,
      {"天下人「信長", 85, {60, 60}},                                // nor does a bracket that opens end one.
  };
  for (const auto& [text, wrapWidth, size] : cases) {
    EXPECT_LT(glm::distance(Measure(text, wrapWidth), size), 0.5f) << text;
  }
  EXPECT_GT(Measure("a ").x, Measure("a").x);
}

TEST_F(Painting, TheBrushFaceLeavesNoLetterBlank) {
  for (const char* letter : {"戦", "0", "%", "×", "①", "★", "髙", "é", "𠮷"}) {
    const TextBlock block = services.fonts.Set({.runs = {{letter, 60, kGreen}}, .face = FontFace::Brush});
    const Bitmap screen = Paint({Cover({0, 0, 100, 100}, block.picture)});
    EXPECT_NE(screen.rgba, Paint({}).rgba) << letter;
  }
}

QImage PaintedWhole(std::span<const desktop::Patch> patches,
                    desktop::Perspective perspective = desktop::Perspective::Exact) {
  QImage surface(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
  desktop::PaintRaster(surface, patches, surface.rect(), nullptr, perspective);
  return surface;
}

int MostChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

// A window samples pictures in perspective seen by a level camera in fixed point: within a level or two of each channel
// of the raster engine's own sampling, but for a few pixels whose centres lie on an edge.
TEST_F(Painting, APictureInPerspectiveIsSampledQuicklyAsTheRasterEngineSamplesIt) {
  const auto detailed = services.images.FromFile(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
      <defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/>
      </linearGradient></defs><rect width="64" height="64" fill="url(#g)"/>
      <circle cx="32" cy="32" r="20" fill="#0f0" fill-opacity="0.5"/><rect x="4" y="4" width="3" height="56"/></svg>)svg");
  const auto inPerspective = [&](std::array<Vec2, 4> corners, std::array<float, 4> depths, Color tint = {}) {
    Quad quad = Cover({}, detailed, tint);
    for (std::size_t i = 0; i < corners.size(); ++i) quad.corners[i] = {corners[i], depths[i]};
    return quad;
  };
  Quad light =
      inPerspective({{{-80, 300}, {830, 300}, {600, 1100}, {150, 1100}}}, {1, 1, 2.5f, 2.5f}, kGreen.WithAlpha(0.6f));
  light.blend = Blend::Additive;
  const struct {
    Quad quad;
    int mostOffEdge;
  } cases[] = {
      {inPerspective({{{-100, 0}, {850, 0}, {500, 1000}, {250, 1000}}}, {1, 1, 3, 3}), 4},          // a level camera
      {inPerspective({{{-120, 40}, {820, -30}, {530, 990}, {230, 1020}}}, {1, 1.1f, 3, 2.8f}), 0},  // a turned one
      {inPerspective({{{300, 100}, {304, 100}, {420, 1200}, {419, 1200}}}, {1, 1, 2, 2}, kRed.WithAlpha(0.4f)), 0},
      {light, 4},
  };
  const Quad backdrop = Cover({0, 0, 750, 1334}, nullptr, {0.2f, 0.1f, 0.1f});
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<desktop::Patch> patches = Prepared({backdrop, cases[i].quad});
    const QImage exact = PaintedWhole(patches), quick = PaintedWhole(patches, desktop::Perspective::Quick);
    int off = 0;
    for (int y = 0; y < exact.height(); ++y) {
      for (int x = 0; x < exact.width(); ++x) {
        const int difference = MostChannelDifference(exact.pixel(x, y), quick.pixel(x, y));
        off += difference > 2;
      }
    }
    EXPECT_LE(off, cases[i].mostOffEdge) << "case " << i;
  }
}

// Each channel of a tinted picture's pixels is multiplied by the tint's, rounded down, whether the frame is painted on
// one thread or tinted and painted on several.
TEST_F(Painting, ATintedPictureShowsItsPixelsTimesTheTint) {
  const auto levels = [&](int width, int height) {
    Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int alpha = y % 5 == 0 ? (x * 7 + y) % 256 : 255;
        bitmap.rgba.insert(bitmap.rgba.end(),
                           {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
                            static_cast<std::uint8_t>((x + y) % 256), static_cast<std::uint8_t>(alpha)});
      }
    }
    return services.images.FromFile(services.images.EncodePng(bitmap));
  };
  const auto screen = levels(750, 1334), part = levels(256, 300);
  const struct {
    Quad quad;
    QRect shown;
  } cases[] = {
      // Large enough to be tinted on several threads.
      {Cover({0, 0, 750, 1334}, screen, {0.6f, 0.3f, 0.9f}), {0, 0, 750, 1334}},
      {Cover({0, 0, 750, 1334}, screen, {1, 0.5f, 0}), {0, 0, 750, 1334}},
      {Cover({100, 200, 256, 300}, part, {0.2f, 1, 0.7f}), {100, 834, 256, 300}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<desktop::Patch> patches = Prepared({cases[i].quad});
    ASSERT_EQ(patches.size(), 1u);
    const desktop::Patch& patch = patches.front();
    ASSERT_EQ(QRect(patch.corners[3].toPoint(), patch.pixels.size()), cases[i].shown) << "case " << i;
    QImage surface(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
    desktop::PaintRaster(surface, patches, surface.rect());

    EXPECT_TRUE(surface.copy(cases[i].shown) == OverBlack(TintedAsShown(patch))) << "case " << i;
  }

  // A tinted picture painted in parts, as when the damage of a frame crosses only part of it, and then where more of it
  // shows, shows all of its tint there.
  {
    const std::vector<desktop::Patch> patches = Prepared({Cover({-120, 300, 750, 1334}, screen, {0.4f, 0.9f, 0.3f})});
    ASSERT_EQ(patches.size(), 1u);
    const desktop::Patch& patch = patches.front();
    QImage surface(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
    for (const QRect within : {QRect(200, 400, 100, 45), QRect(0, 0, 750, 500), surface.rect()}) {
      desktop::PaintRaster(surface, patches, within);
    }
    const QPoint topLeft = patch.corners[3].toPoint();
    const QRect shown = QRect(topLeft, patch.pixels.size()) & surface.rect();
    EXPECT_TRUE(surface.copy(shown) == OverBlack(TintedAsShown(patch)).copy(shown.translated(-topLeft)));
  }

  // Tints that change from frame to frame, as a cut-in's or a spark's, each show in their frame, whichever copies of
  // the picture in earlier tints were made.
  const auto spark = levels(96, 200);
  const auto tinted = [&](std::initializer_list<Color> tints) {
    std::vector<Quad> quads;
    for (const Color& tint : tints) quads.push_back(Cover({100.f * quads.size(), 100, 96, 200}, spark, tint));
    return quads;
  };
  const Color a{0.9f, 0.2f, 0.4f}, b{0.1f, 0.7f, 1}, c{0.5f, 0.5f, 0.2f}, d{1, 0.9f, 0.6f}, e{0.3f, 0.3f, 0.9f};
  for (const auto& frame : {tinted({a, b, c, d}), tinted({a, b, c, e}), tinted({e, d, a, b}), tinted({c, a, e, b})}) {
    const std::vector<desktop::Patch> patches = Prepared(frame);
    ASSERT_EQ(patches.size(), frame.size());
    QImage surface(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
    desktop::PaintRaster(surface, patches, surface.rect());
    for (const desktop::Patch& patch : patches) {
      const QImage shown = surface.copy(QRect(patch.corners[3].toPoint(), patch.pixels.size()));
      EXPECT_TRUE(shown == OverBlack(TintedAsShown(patch))) << desktop::ToQt(patch.tint).name().toStdString();
    }
  }
}

// The window keeps the last frame's pixels and paints the next one again only where they differ.
TEST_F(Painting, PaintingAFrameOnlyWhereItDiffersGivesTheWholeFrame) {
  const auto flag = Flag();
  Quad ground = Cover({}, flag);
  ground.corners = {{{{100, 100}, 1}, {{600, 100}, 1}, {{450, 500}, 2}, {{250, 500}, 2}}};
  const Quad backdrop = Cover({0, 0, 750, 1334}, nullptr, {0.2f, 0.1f, 0.1f});
  const Quad banner = Cover({50, 900, 300, 80}, flag, kRed);
  Quad light = Cover({200, 850, 200, 200}, nullptr, kGreen.WithAlpha(0.5f));
  light.blend = Blend::Additive;

  auto moved = banner;
  for (auto& corner : moved.corners) corner.position += Vec2(13.4f, -7.7f);
  auto dimmed = light;
  dimmed.tint.a = 0.25f;
  auto clipped = banner;
  clipped.clip = Rect{60, 920, 100, 30};
  auto nearer = ground;
  for (auto& corner : nearer.corners) corner.position.y += 40;
  // Small and apart, as fighters below a cut-in: their damage has many parts, a few to a strip of rows.
  std::vector<Quad> sparks{backdrop, nearer}, movedSparks{backdrop, nearer};
  for (int i = 0; i < 16; ++i) {
    sparks.push_back(Cover({20.f + 45 * i, 300.f + 23 * i, 12, 12}, flag, kGreen));
    movedSparks.push_back(Cover({23.f + 45 * i, 297.f + 23 * i, 12, 12}, flag, kGreen));
  }

  const std::vector<std::vector<Quad>> frames = {
      {backdrop, ground, banner, light},
      {backdrop, ground, moved, light},           // one moves
      {backdrop, ground, moved, dimmed},          // one fades
      {backdrop, ground, moved, banner, dimmed},  // one comes in between
      {backdrop, moved, banner, dimmed},          // one goes
      {backdrop, nearer, clipped, dimmed},        // one in perspective moves, one is cut
      {backdrop, nearer, clipped, dimmed},        // nothing changes
      sparks,
      movedSparks,  // many small ones move
      {},           // all go
  };
  for (const auto perspective : {desktop::Perspective::Exact, desktop::Perspective::Quick}) {
    std::vector<desktop::Patch> shown = Prepared(frames.front());
    QImage kept = PaintedWhole(shown, perspective);
    for (std::size_t i = 1; i < frames.size(); ++i) {
      std::vector<desktop::Patch> next = Prepared(frames[i]);
      desktop::PaintRaster(kept, next, desktop::Damage(shown, next), nullptr, perspective);
      EXPECT_TRUE(kept == PaintedWhole(next, perspective)) << "frame " << i;
      shown = std::move(next);
    }
  }

  // Damage in two parts near each other is painted as one band, with what lies between them.
  const std::vector<desktop::Patch> between = Prepared({backdrop, Cover({220, 400, 20, 10}, flag, kBlue)});
  QImage kept = PaintedWhole(between);
  desktop::PaintRaster(kept, between, QRegion(200, 920, 15, 15) + QRegion(245, 920, 15, 15));
  EXPECT_TRUE(kept == PaintedWhole(between));
}

// What lies below a large patch that changes, as the field under a cut-in, is kept in a layer of its own.
TEST_F(Painting, AFrameWhoseLowerPatchesAreKeptApartIsTheWholeFrame) {
  const auto flag = Flag();
  Quad ground = Cover({}, flag);
  ground.corners = {{{{-100, 0}, 1}, {{850, 0}, 1}, {{500, 1000}, 3}, {{250, 1000}, 3}}};
  auto nearer = ground;
  for (auto& corner : nearer.corners) corner.position.y -= 30;
  const std::vector<Quad> field{Cover({0, 0, 750, 1334}, nullptr, {0.2f, 0.1f, 0.1f}),
                                Cover({0, 0, 750, 1334}, flag, kRed.WithAlpha(0.8f)), ground,
                                Cover({300, 600, 80, 80}, flag, kRed)};
  auto changedField = field;
  changedField.back() = Cover({310, 600, 80, 80}, flag, kGreen);
  auto movedField = field;  // All of it, as when the camera moves.
  movedField[1] = Cover({-10, -10, 770, 1354}, flag, kRed.WithAlpha(0.8f));
  movedField[2] = nearer;
  const Quad cover = Cover({0, 0, 750, 1334}, nullptr, kBlue.WithAlpha(0.5f));
  auto fading = cover;
  fading.tint.a = 0.3f;
  Quad light = Cover({-50, 200, 850, 900}, flag, kGreen.WithAlpha(0.4f));
  light.blend = Blend::Additive;
  const auto with = [](std::vector<Quad> quads, std::initializer_list<Quad> more) {
    quads.insert(quads.end(), more);
    return quads;
  };
  const struct {
    std::vector<Quad> frame;
    bool isLayered;
  } frames[] = {
      {field, false},
      {with(field, {cover}), true},                 // a cut-in begins
      {with(changedField, {fading}), true},         // below it, a little changes
      {with(changedField, {fading, light}), true},  // one more comes over it
      {with(movedField, {cover, light}), false},    // what lies below moves
      {with(movedField, {fading, light}), true},
      {movedField, true},  // the cut-in ends
      {{}, false},
  };
  desktop::KeptRaster kept;
  kept.Resize(QSize(kDesignSize.x, kDesignSize.y));
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    kept.Take(Prepared(frames[i].frame));
    kept.Paint();
    EXPECT_TRUE(kept.Pixels() == PaintedWhole(Prepared(frames[i].frame), desktop::Perspective::Quick)) << "frame " << i;
    EXPECT_EQ(kept.Layered() > 0, frames[i].isLayered) << "frame " << i;
  }
}

// A frame that covers the screen many times over is painted in bands of rows at once.
TEST_F(Painting, AHeavyFramePaintedInBandsIsTheFramePaintedAtOnce) {
  Quad ground = Cover({}, Flag());
  ground.corners = {{{{-200, 0}, 1}, {{950, 0}, 1}, {{500, 900}, 3}, {{250, 900}, 3}}};
  std::vector<Quad> frame{Cover({0, 0, 750, 1334}, nullptr, {0.2f, 0.1f, 0.1f}), ground};
  for (int layer = 0; layer < 8; ++layer) {
    frame.push_back(Cover({-10.f * layer, 5.f * layer, 760, 1320}, Flag(), kRed.WithAlpha(0.3f)));
  }
  for (int settling = 0; settling < 30; ++settling) Prepared(frame);

  QImage atOnce(kDesignSize.x, kDesignSize.y, QImage::Format_ARGB32_Premultiplied);
  atOnce.fill(Qt::black);
  desktop::PaintRaster(atOnce, frame, desktop::Viewport(atOnce.size()));
  EXPECT_TRUE(PaintedWhole(Prepared(frame)) == atOnce);
}

TEST_F(Painting, OnlyWhatChangedIsDamaged) {
  const auto flag = Flag();
  const std::vector<Quad> still = {Cover({0, 0, 750, 1334}, flag), Cover({600, 1200, 100, 100}, flag)};
  for (int frame = 0; frame < 30; ++frame) Prepared(still);  // Its pictures settle at their sizes.
  EXPECT_TRUE(desktop::Damage(Prepared(still), Prepared(still)).isEmpty());

  auto moving = still;
  moving.push_back(Cover({100, 100, 40, 40}, flag));
  auto moved = moving;
  moved.back() = Cover({300, 100, 40, 40}, flag);
  const QRegion damage = desktop::Damage(Prepared(moving), Prepared(moved));
  // Rows count from the top on the surface.
  EXPECT_TRUE(damage.contains(QPoint(120, 1334 - 120)));
  EXPECT_TRUE(damage.contains(QPoint(320, 1334 - 120)));
  EXPECT_FALSE(damage.contains(QPoint(220, 1334 - 120)));
  EXPECT_FALSE(damage.contains(QPoint(650, 1334 - 1250)));
  EXPECT_LT(damage.boundingRect().height(), 50);
}

}  // namespace
}  // namespace platform

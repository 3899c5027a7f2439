#pragma once

#include <set>
#include <utility>

#include "platform/fonts.h"
#include "platform/window.h"

namespace support {

// The pictures of the fakes, which a test can look into.
struct FilePicture final : platform::Picture {
  std::string bytes;
};
struct BitmapPicture final : platform::Picture {
  platform::Bitmap bitmap;
};
struct TextPicture final : platform::Picture {
  platform::Paragraph paragraph;
};

// A window that takes its input from the test and keeps what it is shown.
class FakeWindow final : public platform::Window {
 public:
  platform::Vec2 ScreenSize() const override { return platform::kDesignSize; }
  std::vector<platform::InputEvent> TakeInput() override { return std::exchange(input, {}); }
  void Present(const platform::DrawList& frame) override { shown = frame; }
  // Roughly: each quad that is not wholly transparent fills its bounding box with its tint.
  platform::Bitmap Paint(const platform::DrawList& frame) override;
  void SetTextEntry(std::optional<platform::Rect> caret) override { textEntry = caret; }

  std::vector<platform::InputEvent> input;
  platform::DrawList shown;
  std::optional<platform::Rect> textEntry;
};

// Fonts of simple metrics: an ASCII character is half an em wide, any other a whole one, and lines break anywhere.
class FakeFonts final : public platform::Fonts {
 public:
  platform::TextBlock Set(const platform::Paragraph& paragraph) override;

  int paragraphsSet = 0;
};

// Reads and writes real PNG. It draws no SVG, and so decodes none. It keeps which pictures it was asked to prepare.
class FakeImages final : public platform::Images {
 public:
  std::shared_ptr<const platform::Picture> FromFile(std::string bytes) override;
  std::shared_ptr<const platform::Picture> FromBitmap(platform::Bitmap bitmap) override;
  void Prepare(const platform::Picture& picture) override { prepared.insert(&picture); }
  std::optional<platform::Bitmap> Decode(std::string_view bytes) override;
  std::string EncodePng(const platform::Bitmap& bitmap) override;

  std::set<const platform::Picture*> prepared;
};

// A PNG file of one colour, for a fake server to answer with.
std::string SolidPng(int width, int height, platform::Color color = {});

}  // namespace support

#include "foundation/assets/image_cache.h"

#include <array>
#include <cstdint>

#include "engine/sequence/fetch.h"
#include "engine/text/utf16.h"
#include "foundation/assets/cache_folder.h"
#include "foundation/core/game_utility.h"
#include "platform/device.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

struct Kind {
  std::string_view name;
  int width = 0;
  int height = 0;
};

// In the order of ImageType.
constexpr std::array<Kind, 11> kKinds{{
    {"avatar", 422, 350},
    {"profile", 150, 150},
    {"card", 160, 200},
    {"displayCard", 640, 800},
    {"button", 200, 200},
    {"background", 640, 530},
    {"avatarBig", 640, 530},
    {"generalProfile", 240, 240},
    {"titleButton", 476, 136},
    {"titleSpecialButton", 476, 156},
    {"protectionIcon", 44, 44},
}};

constexpr std::chrono::days kKeptFor{14};
constexpr std::uint32_t kHashSeed = 5381;
constexpr std::uint32_t kHashStep = 33;
constexpr std::uint32_t kHashMix = 1566083941;
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

Kind KindOf(ImageCache::ImageType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kKinds.size() ? kKinds[index] : Kind{};
}

fs::path FolderOf(const Kind& kind) { return Platform().device.DataFolder() / fmt::format("{}Cache", kind.name); }

Vec2 SizeOf(const platform::Bitmap& bitmap) { return {bitmap.width, bitmap.height}; }

// A file that does not decode is deleted, so that the download replaces it. The texture is filled with the file
// rather than with the pixels that it was decoded to, which are checked and let go: a window then reads them again
// when it shows them, and gives them back while it does not.
bool FillFromFile(Texture& texture, const fs::path& file) {
  auto bytes = platform::ReadFile(file);
  if (!bytes) return false;
  const auto bitmap = Platform().images.Decode(*bytes);
  if (!bitmap) {
    std::error_code ignored;
    fs::remove(file, ignored);
    return false;
  }
  texture.Fill(std::move(*bytes), SizeOf(*bitmap));
  platform::MarkUsed(file, Platform().device.Now());
  return true;
}

bool IsPng(std::string_view bytes) { return bytes.starts_with(kPngSignature); }

// A downloaded PNG is kept as it came, since it holds exactly the pixels that it was decoded to: encoding them again
// cost more than the download and the decoding together. Pictures of any other format are encoded.
void Store(const fs::path& file, std::string_view downloaded, const platform::Bitmap& bitmap) {
  try {
    if (IsPng(downloaded)) {
      platform::WriteFileAtomically(file, downloaded);
    } else {
      platform::WriteFileAtomically(file, Platform().images.EncodePng(bitmap));
    }
    platform::MarkUsed(file, Platform().device.Now());
  } catch (const std::exception& error) {
    Log::Info("ImageCache problem writing file: {}", error.what());
  }
}

bool FillFromDownload(Texture& texture, const fs::path& file, std::string_view url, std::string_view bytes) {
  const auto bitmap = Platform().images.Decode(bytes).value_or(platform::Bitmap{});
  const Vec2 size = texture.Size();
  if (bitmap.rgba.empty() || SizeOf(bitmap) != size) {
    Log::Info("Texture downloaded was not same size {} {}/{} != {}/{}", url, bitmap.width, bitmap.height, size.x,
              size.y);
    Log::Error("Could not download image from web.");
    return false;
  }
  Store(file, bytes, bitmap);
  texture.Fill(std::string(bytes), size);
  return true;
}

}  // namespace

Sprite ImageCache::FetchAvatarImage(ImageType type, std::string url, Action onLoaded, Action onFailed) {
  const int id = getHash(url);
  const Sprite sprite{.texture = std::make_shared<Texture>(SizeOf(type)),
                      .name = fmt::format("CachedImage {} {}", KindOf(type).name, id)};
  Run(IEDownload({std::move(url), makePath(id, type), sprite.texture, std::move(onLoaded), std::move(onFailed)}));
  return sprite;
}

Sequence ImageCache::IEDownload(Order order) {
  bool isLoaded = FillFromFile(*order.texture, order.file);
  if (!isLoaded) {
    co_await Until([] { return !GameUtility::CPUBUSY(); });
    const auto reply = co_await Fetch({.url = order.url});
    isLoaded = reply.error.empty() && FillFromDownload(*order.texture, order.file, order.url, reply.body);
  }
  if (const Action& action = isLoaded ? order.onLoaded : order.onFailed) action();
}

int ImageCache::DeleteImageCache() {
  int deleted = 0;
  for (const Kind& kind : kKinds) deleted += DeleteFilesIn(FolderOf(kind));
  Log::Info("[ImageCache] Deleted {} files", deleted);
  return deleted;
}

void ImageCache::CheckExpire() {
  const auto oldest = Platform().device.Now() - kKeptFor;
  for (const Kind& kind : kKinds) {
    DeleteFilesIn(FolderOf(kind), [oldest](const fs::path& file) { return platform::LastUsed(file) < oldest; });
  }
}

Vec2 ImageCache::SizeOf(ImageType type) { return {KindOf(type).width, KindOf(type).height}; }

int ImageCache::getHash(std::string_view url) {
  std::array sums{kHashSeed, kHashSeed};
  std::size_t turn = 0;
  for (const char16_t unit : ToUtf16(url)) {
    if (unit == 0) break;
    auto& sum = sums[turn++ % sums.size()];
    sum = (sum * kHashStep) ^ unit;
  }
  const std::uint32_t hash = sums[0] + sums[1] * kHashMix;
  // Negated without a sign, so that the lowest number stays as it is.
  return static_cast<int>(static_cast<int>(hash) < 0 ? -hash : hash);
}

fs::path ImageCache::storageDir(ImageType type) { return FolderOf(KindOf(type)); }

fs::path ImageCache::makePath(int id, ImageType type) {
  return storageDir(type) / fmt::format("{}{}.png", KindOf(type).name, id);
}

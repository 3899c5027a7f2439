#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/theme/theme.h"

#include "platform/desktop/damage.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/gl_painter.h"
#include "platform/desktop/qt_conversions.h"
#include "platform/desktop/qt_images.h"
#include "platform/desktop/raster_painter.h"
#include "platform/files.h"
#include "platform/web_view.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/journey/journey.h"
#include "support/virtual_display.h"

namespace {

// Lower and wider than the game, which is therefore scaled and has bars at its sides.
constexpr app::WindowSize kWindow{800, 1000};
constexpr int kBarHeight = 200;

// A page between two bars. A message from the page opens a pop-up over it.
class Camp : public Component {
 public:
  std::string address;
  Ref<Text> status;
  Ref<InputField> name;
  Ref<SceneObject> popUp;
  int messages = 0;
  int backs = 0;

 private:
  void OnStart() override {
    view_ = Platform().webViews.Create();
    view_->SetMargins({.top = kBarHeight, .bottom = kBarHeight});
    view_->SetVisible(true);
    view_->Load(address);
  }

  void OnUpdate() override {
    backs += Input::KeyPressed(Key::Back);
    for (const platform::PageMessage& message : view_->TakeMessages()) {
      ++messages;
      status->SetText(message.text);
      popUp->SetActive(true);
    }
  }

  std::unique_ptr<platform::WebView> view_;
};

Ref<Camp> BuildCamp(Ui scene) {
  auto screen = scene.Canvas("Camp");
  auto camp = screen.Add<Camp>();
  screen.Image("Background", "Title/Background");
  theme::TitlePlate(screen, "本陣").plate.Top(24);
  camp->status = screen.Text("Status", theme::kNumber, "伝令を待っています").Top(130).Size(700, 50);
  camp->name = screen.InputField("Name", theme::kField, "武将の名").Bottom(66).Left(40);
  screen.Button("Greet", "名乗る", theme::kPrimary).Bottom(58).Right(40).OnClick(camp, [camp] {
    camp->status->SetText("我こそは" + camp->name->GetText());
  });

  auto modal = theme::Modal(screen, "News", {620, 420}, "伝令");
  modal.panel.Text("Message", theme::kBody, "頁から知らせが届きました。").Top(90).Size(540, 160);
  modal.panel.Button("Close", "承知", theme::kPrimary).Bottom(40).OnClick(camp, [camp] {
    camp->popUp->SetActive(false);
  });
  camp->popUp = modal.root.Hidden();
  return camp;
}

const support::VirtualDisplay& TheDisplay() {
  static const support::VirtualDisplay display(kWindow.width, kWindow.height);
  return display;
}

// `density` pixels of the display to each unit of the window.
platform::Desktop::Display OnTheDisplay(int density) {
  setenv("QT_SCALE_FACTOR", std::to_string(density).c_str(), 1);
  TheDisplay();
  return platform::Desktop::Display::Real;
}

// The share of pixels in which the display, from the column `left` on, clearly differs from the picture.
double Difference(const platform::Bitmap& display, const platform::Bitmap& picture, int left = 0) {
  constexpr int kClearly = 24;
  int different = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto* seen = &display.rgba.at((y * display.width + left + x) * 4);
      const auto* meant = &picture.rgba.at((y * picture.width + x) * 4);
      different += !std::equal(seen, seen + 3, meant, [](int a, int b) { return std::abs(a - b) < kClearly; });
    }
  }
  return static_cast<double>(different) / (picture.width * picture.height);
}

// The share of pixels that are not nearly black.
double LitShare(const platform::Bitmap& picture) {
  constexpr int kDark = 40;
  int lit = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    lit += std::max({picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]}) > kDark;
  }
  return static_cast<double>(lit) / (picture.width * picture.height);
}

// A real window, with the X server's own pointer and keyboard.
class PlatformJourney : public journey::Journey {
 protected:
  explicit PlatformJourney(int density = 1) : Journey(OnTheDisplay(density)) {
    options.window = app::WindowSize{kWindow.width / density, kWindow.height / density};
  }

  void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    support::ChildProcess(arguments).ReadLine();  // It says nothing, so this waits for its end.
    Frames(3);
  }

  void Click(Vec2 point) {
    const glm::ivec2 pixel = Remote().OnDesktop(point);
    Xdotool({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1"});
  }

  void LaunchCamp();
  void NameAndSendWord();

  // The window system must show what the raster painter makes of the same frame.
  platform::Bitmap Photograph(const std::string& name) {
    platform::Bitmap photo;
    const auto matches = [&] {
      const platform::Bitmap meant = Screenshot();
      photo = TheDisplay().Photograph();
      platform::WriteFileAtomically(ShotFile(name), Platform().images.EncodePng(photo));
      return Difference(photo, meant, Remote().OnDesktop({0, 0}).x) < 0.02;
    };
    WaitUntil(matches, "the display to show the frame");
    return photo;
  }
};

TEST_F(PlatformJourney, WidgetsAndAPageShareARealWindow) {
  Ref<Camp> camp;
  Launch([&] {
    Scenes().Register("Camp", [&](SceneObject& scene) {
      camp = BuildCamp(scene);
      camp->address = Server().Url("/control/sample-page");
    });
    Scenes().Load("Camp");
  });
  const Vec2 send = Locate("伝令を送る");
  const platform::Bitmap page = Photograph("platform-page");

  Click(Locate("Camp/Name"));
  Xdotool({"type", "Odaa"});
  Xdotool({"key", "BackSpace"});
  Type("信長");
  Click(Locate("名乗る"));
  WaitFor("我こそはOda信長");

  Click(send);
  WaitFor("console:log=%E5%87%BA%E9%99%A3");
  const Vec2 close = Locate("承知");
  EXPECT_GT(Difference(Photograph("platform-pop-up"), page), 0.15);

  // The page takes no input under the pop-up, and takes it again afterwards.
  Click(send - Vec2(330, 0));
  Click(close);
  WaitForGone("頁から知らせが届きました。");
  EXPECT_EQ(camp->messages, 1);
  Click(send);
  WaitUntil([&] { return camp->messages == 2; }, "a second message");

  // The back key is the game's even while a page has the keyboard.
  Click(Locate("承知"));
  Click(Locate("兵糧"));
  Xdotool({"key", "Escape"});
  WaitUntil([&] { return camp->backs == 1; }, "the back key");
}

void PlatformJourney::LaunchCamp() {
  Launch([&] {
    Scenes().Register("Camp",
                      [&](SceneObject& scene) { BuildCamp(scene)->address = Server().Url("/control/sample-page"); });
    Scenes().Load("Camp");
  });
  Locate("伝令を送る");
}

// Names the general through the input method and sends word from the page, all by real clicks.
void PlatformJourney::NameAndSendWord() {
  Click(Locate("Camp/Name"));
  Type("光秀");
  Click(Locate("名乗る"));
  WaitFor("我こそは光秀");
  Click(Locate("伝令を送る"));
  WaitFor("頁から知らせが届きました。");
}

TEST_F(PlatformJourney, AResizedWindowStillPlacesThePageAndTakesClicksWhereTheyLand) {
  LaunchCamp();
  const glm::ivec2 before = Remote().OnDesktop({0, 0});

  // Narrower and shorter than before, so that the game is drawn smaller and nearer the left edge.
  // The program's hidden leader window bears its name too, in small letters.
  Xdotool({"search", "--sync", "--onlyvisible", "--name", "^VEXA$", "windowsize", "--sync", "500", "800"});
  WaitUntil([&] { return Remote().OnDesktop({0, 0}) != before; }, "the window to take its new size");
  EXPECT_LT(Remote().OnDesktop({750, 0}).x - Remote().OnDesktop({0, 0}).x, 500);
  NameAndSendWord();
}

// The whole display in a window of half its units.
class DenseDisplayJourney : public PlatformJourney {
 protected:
  DenseDisplayJourney() : PlatformJourney(2) {}
};

// The raster painter draws a screenshot in window units, so here the display is only compared with itself.
TEST_F(DenseDisplayJourney, TheGameAndThePageFillTheWindowAtTwiceTheDensityAndTakeClicks) {
  LaunchCamp();
  EXPECT_NEAR(Remote().OnDesktop({750, 0}).y - Remote().OnDesktop({0, 1334}).y, kWindow.height, 2);
  const platform::Bitmap page = TheDisplay().Photograph();
  NameAndSendWord();
  WaitUntil([&] { return Difference(TheDisplay().Photograph(), page) > 0.15; }, "the pop-up on the display");
  platform::WriteFileAtomically(ShotFile("dense-display-pop-up"),
                                Platform().images.EncodePng(TheDisplay().Photograph()));
}

// The game itself, as a player starts it on the display: its own process, its own window and a fresh data folder.
class RealGame {
 public:
  RealGame(const support::DevServer& server, app::WindowSize size, std::chrono::seconds patience)
      : server_(server),
        patience_(patience),
        game_({"/bin/sh", "-c", kLoggedToFile, "sh", (folder_.Path() / "log").string(),
               (support::BuildFolder() / "vexa").string(), "--server", server.Host(), "--game-port",
               std::to_string(server.GamePort()), "--chat-port", std::to_string(server.ChatPort()), "--data-dir",
               (folder_.Path() / "data").string(), "--window", fmt::format("{}x{}", size.width, size.height)}) {}

  // A click of the display's own pointer on a point of the game's screen, which fills the window's middle.
  void Click(Vec2 point) const {
    const glm::ivec2 pixel = OnDisplay(point);
    // As long as a finger's press, so that the game's frames see it down before they see it up.
    Ask({"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "mousedown", "1", "sleep", "0.15", "mouseup",
         "1"});
  }

  // Until the game has asked for a path that begins so.
  void WaitForRequest(std::string_view path) const {
    AwaitAfter([&] { return HasAsked(path); }, [] {}, kEachTry / 4,
               [&] { return fmt::format("no request for {}", path); });
  }

  // Clicks until the server hears of it, as a player clicks again on what seems not to answer.
  void ClickUntilAsked(Vec2 point, std::string_view path) const {
    AwaitAfter([&] { return HasAsked(path); }, [&] { Click(point); }, kEachTry,
               [&] {
                 return fmt::format("no request for {} after clicks at {} {}: {}", path, point.x, point.y,
                                    Where(point));
               });
  }

  // Clicks one point and then the other until the server hears of it, as a player reads on and answers.
  void ClickUntilAsked(Vec2 first, Vec2 second, std::string_view path) const {
    AwaitAfter([&] { return HasAsked(path); },
               [&] {
                 Click(first);
                 Click(second);
               },
               kEachTry / 4, [&] { return fmt::format("no request for {} after clicks on the chapter", path); });
  }

  // Tries until it is done, and else ends the test with the display's picture and the program's log.
  void AwaitAfter(const std::function<bool()>& isDone, const std::function<void()>& eachTry,
                  std::chrono::milliseconds pause, const std::function<std::string()>& what) const {
    for (const auto due = std::chrono::steady_clock::now() + patience_; !isDone();) {
      if (std::chrono::steady_clock::now() > due) {
        PhotographTheDisplay("failed-window-program");
        throw std::runtime_error(fmt::format("{}\nThe program's log ends:\n{}", what(), LogEnd()));
      }
      eachTry();
      std::this_thread::sleep_for(pause);
    }
  }

  static void PhotographTheDisplay(const char* name) {
    platform::WriteFileAtomically(journey::Driver::ShotFile(name),
                                  platform::desktop::QtImages().EncodePng(TheDisplay().Photograph()));
  }

  static constexpr auto kEachTry = std::chrono::seconds(1);

  // Where the point is on the display, and the window, for a failure's message.
  std::string Where(Vec2 point) const {
    const glm::ivec2 pixel = OnDisplay(point);
    const auto geometry = WindowGeometry();
    return fmt::format("pixel {} {} of a window {}x{} at {} {}", pixel.x, pixel.y, geometry.at("WIDTH"),
                       geometry.at("HEIGHT"), geometry.at("X"), geometry.at("Y"));
  }

  // The end of what it has logged, for a failure's message.
  std::string LogEnd() const {
    constexpr std::size_t kShown = 3000;
    const std::string log = platform::ReadFile(folder_.Path() / "log").value_or("");
    return log.substr(log.size() - std::min(log.size(), kShown));
  }

 private:
  bool HasAsked(std::string_view path) const {
    const auto requests = server_.Get("requests");
    return std::ranges::any_of(requests, [&](const auto& request) {
      return request.at("path").template get<std::string>().starts_with(path);
    });
  }

  glm::ivec2 OnDisplay(Vec2 point) const {
    const auto geometry = WindowGeometry();
    const Vec2 window(geometry.at("WIDTH"), geometry.at("HEIGHT"));
    const float scale = std::min(window.x / platform::kDesignSize.x, window.y / platform::kDesignSize.y);
    const Vec2 margin = (window - platform::kDesignSize * scale) / 2.0f;
    const Vec2 pixel(margin.x + point.x * scale, margin.y + (platform::kDesignSize.y - point.y) * scale);
    return {geometry.at("X") + static_cast<int>(pixel.x), geometry.at("Y") + static_cast<int>(pixel.y)};
  }

  // Of the largest of its windows, as it is now: a window may be shown before it has its size.
  std::map<std::string, int> WindowGeometry() const {
    std::map<std::string, int> largest;
    for (const std::string& window : Ask({"search", "--sync", "--onlyvisible", "--pid", std::to_string(game_.Id())})) {
      std::map<std::string, int> geometry;
      for (const std::string& line : Ask({"getwindowgeometry", "--shell", window})) {
        const auto equals = line.find('=');
        geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
      }
      if (largest.empty() || geometry.at("WIDTH") * geometry.at("HEIGHT") > largest.at("WIDTH") * largest.at("HEIGHT"))
        largest = geometry;
    }
    return largest;
  }

  static std::vector<std::string> Ask(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    support::ChildProcess tool(arguments);
    std::vector<std::string> lines;
    while (auto line = tool.ReadLine()) lines.push_back(std::move(*line));
    return lines;
  }

  // Its log goes to a file, which nothing has to read to keep it going.
  static constexpr auto kLoggedToFile = R"(log=$1; shift; exec "$@" > "$log" 2>&1)";

  const support::DevServer& server_;
  std::chrono::seconds patience_;
  support::TemporaryFolder folder_;
  support::ChildProcess game_;
};

// A new player's first start, in the shipped program: the title, the first chapter, the download, and a page.
TEST_F(PlatformJourney, TheProgramStartsReadsDownloadsAndTakesAClickOnItsPage) {
  // Where the controls stand on the game's screen.
  constexpr Vec2 kStart{375, 308};
  constexpr Vec2 kStory{375, 420};
  constexpr Vec2 kSecondAnswer{375, 1022};
  constexpr Vec2 kYes{521, 557};
  constexpr Vec2 kSortie{375, 634};
  // Of the whole display, of which the window takes under half.
  constexpr double kTitleLit = 0.2;
  constexpr auto kEachTry = RealGame::kEachTry;
  // For each step of the shipped program, built with the sanitizers on a busy machine; together well within the
  // test's time limit, so that a step that never comes is told with the program's log.
  patience = std::chrono::seconds(60);
  const RealGame game(Server(), {450, 800}, patience);

  game.WaitForRequest("/api/start/");
  game.AwaitAfter([] { return LitShare(TheDisplay().Photograph()) >= kTitleLit; }, [] {}, kEachTry / 4,
                  [] { return std::string("the title stays dark"); });
  RealGame::PhotographTheDisplay("window-title");
  game.ClickUntilAsked(kStart, "/api/scenario");
  std::this_thread::sleep_for(2 * kEachTry);
  RealGame::PhotographTheDisplay("window-scenario");
  // The chapter is read on with clicks on its text, and its question answered where the second answer stands.
  game.ClickUntilAsked(kStory, kSecondAnswer, "/api/scenario/end");
  game.WaitForRequest("/api/start/get-asset-file-info");
  std::this_thread::sleep_for(kEachTry);
  RealGame::PhotographTheDisplay("window-download-question");
  game.ClickUntilAsked(kYes, "/bundles/");
  game.WaitForRequest("/nologin/login/auth/");
  game.WaitForRequest("/my/my");
  std::this_thread::sleep_for(2 * kEachTry);
  RealGame::PhotographTheDisplay("window-my-page");
  game.ClickUntilAsked(kSortie, "/group-battle");
  std::this_thread::sleep_for(2 * kEachTry);
  RealGame::PhotographTheDisplay("window-battle-page");
}

}  // namespace

// With a graphics card the window keeps its GL pixels and paints a frame again only where it differs from the last.
// GL is drawn in software here, but the painter is the same.
TEST(GlPainting, PaintingAFrameOnlyWhereItDiffersGivesTheWholeFrame) {
  // Without a graphics device the program leaves GL out unless told to load it.
  qputenv("QT_XCB_GL_INTEGRATION", "xcb_glx");
  platform::Desktop desktop(OnTheDisplay(1));
  const support::TemporaryFolder folder;
  platform::DesktopPlatform devices(desktop, {.dataFolder = folder.Path(), .warn = [](const std::string&) {}});
  QOpenGLContext context;
  QOffscreenSurface surface;
  surface.create();
  ASSERT_TRUE(context.create() && context.makeCurrent(&surface));
  const QSize size(platform::kDesignSize.x, platform::kDesignSize.y);
  QOpenGLFramebufferObject kept(size), whole(size);
  std::optional<platform::desktop::GlPainter> painter(std::in_place);

  const auto flag = devices.Services().images.FromFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="2" fill="#fff"/><rect y="2" width="4" height="2" fill="#00f"/></svg>)");
  const auto frame = [&](int step) {
    const auto cover = [&](Rect area, Color tint) {
      const Vec2 min = area.Min(), max = area.Max();
      return platform::Quad{
          .corners = {{{min}, {{max.x, min.y}}, {max}, {{min.x, max.y}}}}, .picture = flag, .tint = tint};
    };
    std::vector<platform::Quad> quads{cover({0, 0, 750, 1334}, {0.3f, 0.2f, 0.2f})};
    platform::Quad ground = cover({}, {});
    ground.corners = {{{{100, 100}, 1}, {{600, 100}, 1}, {{450.f + step, 500}, 2}, {{250, 500}, 2}}};
    quads.push_back(ground);
    // Banners move, fade, come and go.
    for (int i = 0; i < 3 + step % 3; ++i) {
      quads.push_back(cover({40.f * i + 7.3f * step, 150.f * i, 200, 90}, {1, 0.5f, 0.5f, 1 - 0.1f * i}));
    }
    return platform::desktop::PreparePatches(quads, platform::desktop::Viewport(QSizeF(size)));
  };

  std::vector<platform::desktop::Patch> shown;
  for (int step = 0; step < 6; ++step) {
    std::vector<platform::desktop::Patch> next = frame(step);
    context.functions()->glViewport(0, 0, size.width(), size.height());
    kept.bind();
    painter->Paint(next, size, step == 0 ? QRegion(QRect({}, size)) : platform::desktop::Damage(shown, next));
    whole.bind();
    painter->Paint(next, size, QRect({}, size));
    const QImage painted = whole.toImage();
    EXPECT_TRUE(kept.toImage() == painted) << "frame " << step;
    // And it is the frame: the raster painter's picture of it, up to smoothing.
    QImage raster(size, QImage::Format_ARGB32_Premultiplied);
    platform::desktop::PaintRaster(raster, next, QRect({}, size));
    const auto bitmap = [](const QImage& image) {
      return platform::desktop::ToBitmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    };
    EXPECT_LT(Difference(bitmap(painted), bitmap(raster)), 0.01) << "frame " << step;
    shown = std::move(next);
  }
  painter.reset();
  context.doneCurrent();
}

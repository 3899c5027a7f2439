/*
 * Builds the sample screen: a small field of three warriors under a steered camera, and over it a
 * framed panel of tabs holding the test sections. Each section function receives the list of its
 * tab, adds a panel through Section, puts a test component on the panel's body and connects
 * buttons or read-outs to it. BuildTabs turns the table of pages into buttons and scroll views for
 * the tab controller. The tests themselves live in their components; here they are only given
 * their references.
 */
#include "debug/samples/layout/sample_screen.h"

#include "battle/presentation/vexa_main_cam.h"
#include "debug/menu/debug_canvas.h"
#include "debug/overlays/sample_debug_info.h"
#include "debug/samples/test_atach.h"
#include "debug/samples/test_components.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/stream/stream.h"
#include "foundation/config/settings.h"
#include "foundation/core/widgets/input_widgets.h"
#include "foundation/theme/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "realtime/link/socket_component.h"

namespace {

constexpr float kWidth = 660;
constexpr ButtonStyle kAction{theme::kSecondary.sprite, theme::kButtonLabel.Sized(21), {200, 64}};
constexpr ButtonStyle kStoreAction{
    theme::kSecondary.sprite, theme::kButtonLabel.Sized(theme::kSmallestText), {300, 60}};
constexpr TextStyle kReadOut = theme::kInkLabel.Sized(21).Aligned(Align::Left);
constexpr Vec2 kAvatarSize{422, 350};
// From a spot to its figure: 1.5 up and 4.5 farther along z. The camera is given the spots, so
// this offset sets how far the figures stand from what it frames.
constexpr Vec3 kFigureFromSpot{0, 1.5f, 4.5f};
constexpr float kIconDistance = 9;
constexpr float kIconScale = 0.028f;
constexpr float kTabsTop = 26;
constexpr ButtonStyle kTab{theme::kTab.sprite, theme::kTab.label, {200, 64}};

// A tab of the test panel: its caption and what it lists.
struct TestTab {
  std::string name;
  std::string caption;
  // Called in this order, each adding its panel below the one before.
  std::vector<void (*)(Ui)> sections;
};

// A washi panel with a heading, as tall as `height`; fill the returned column.
Ui Section(Ui list, std::string name, std::string heading, float height) {
  const auto panel = list.Image(std::move(name), "Theme/PanelWashi").Size(kWidth, height);
  panel.Text("Heading", theme::kInkLabel.Bold().Colored(theme::kVermilionDeep).Aligned(Align::Left), std::move(heading))
      .Height(36)
      .StretchX(24, 24)
      .Top(14);
  // The body loses 56 at the top for the heading and 16 at the bottom, 72 in all. A section of 150
  // therefore has 78 for its content, enough for a row of buttons 64 high.
  return panel.Group("Body").StretchX(24, 24).StretchY(56, 16);
}

void BuildDebugInfoSample(Ui list) {
  const auto body = Section(list, "DebugInfo", "デバッグ情報", 150);
  const auto sample = body.Add<sampleDebugInfo>();
  const auto row = body.Group("Buttons").Row(12);
  row.Button("Message", "メッセージ", kAction).OnClick(sample, &sampleDebugInfo::SetMessage);
  row.Button("Allocate", "メモリ確保", kAction).OnClick(sample, &sampleDebugInfo::Allocate);
  row.Button("Free", "メモリ解放", kAction).OnClick(sample, &sampleDebugInfo::Free);
}

void BuildStoreTest(Ui list) {
  const auto body = Section(list, "Store", "課金テスト", 290);
  const auto test = body.Add<TestButton>();
  // Two columns of 300 and a gap of 12 make 612, just the body's width of 660 - 2 * 24. Six
  // buttons fill three rows: 3 * 60 + 2 * 10 = 200 of the 218 in height. TestButton adds the
  // buttons when it starts.
  test->column = body.Group("Buttons").Grid(2, kStoreAction.size, {12, 10});
  test->style = kStoreAction;
}

void BuildIdentityTest(Ui list) {
  const auto body = Section(list, "KeyChain", "端末ID", 110);
  const auto keyChain = body.Add<KeyChain>();
  keyChain->tex = body.Text("Id", kReadOut.Plain());
}

void BuildWebTests(Ui list) {
  const auto body = Section(list, "Web", "通信テスト", 150);
  const auto web = body.Add<WebConnection>();
  const auto row = body.Group("Buttons").Row(12);
  row.Button("Posting", "POST送信", kAction).OnClick(web, &WebConnection::Posting);
  row.Button("FetchJson", "JSON取得", kAction).OnClick(web, &WebConnection::FetchJson);
  // This test sits on the button itself, because it looks for a Button on its own object when it
  // wakes.
  row.Button("Analytics", "分析イベント", kAction).Add<AnalyticsClickTest>();
}

// Dials the chat socket when its section is first shown. Dialled beneath a hidden tab, it would not be read until the
// tab was opened, and the screen would seem to wait on the server all that time.
class DialWhenShown : public Component {
 public:
  Ref<SocketComponent> socket;

 protected:
  void OnStart() override { socket->client.Connect(Settings::Instance()->GetChatSocketAddress()); }
};

void BuildSocketTest(Ui list) {
  const auto body = Section(list, "Socket", "ソケット受信量", 110);
  // The socket goes on before the counter, which takes the SocketComponent from its own object
  // when it wakes and gives up if there is none.
  const auto socket = body.Add<SocketComponent>();
  body.Add<DialWhenShown>()->socket = socket;
  const auto counter = body.Add<SocketIODebugger>();
  const Ref<Text> readOut = body.Text("Bytes", kReadOut);
  Watch(
      counter, [counter] { return counter->dataSize; },
      [readOut](std::int64_t bytes) { readOut->SetText(fmt::format("受信 {} バイト", bytes)); });
}

void BuildDownloadTest(Ui list) {
  const auto body = Section(list, "Download", "アバター画像の取得", 300);
  // The test fills the texture that the image already has and does nothing without a sprite, so
  // the picture starts with a blank one of its own rather than a shared one.
  Sprite blank{.texture = std::make_shared<Texture>(kAvatarSize)};
  // At 0.65 the picture is about 274 by 227.5, which just fits the body's height of 300 - 72 =
  // 228.
  const auto picture = body.Image("Avatar", blank).Size(kAvatarSize * 0.65f);
  picture->keepAspect = true;
  picture.Add<ArmorDownloadTest>();
}

// The built-in pictures of the guide and the cards, as pixels, for the atlas test.
std::vector<platform::Bitmap> CardPixels() {
  std::vector<platform::Bitmap> pixels;
  const auto folder = Platform().device.BuiltinFolder() / "images" / "Figures";
  for (const char* name : {"GuideFace", "GuideCard", "DefaultCard", "NoCard"}) {
    const auto bytes = platform::ReadFile(folder / (std::string(name) + ".png"));
    if (auto bitmap = bytes ? Platform().images.Decode(*bytes) : std::nullopt) pixels.push_back(std::move(*bitmap));
  }
  return pixels;
}

void BuildAtlasTest(Ui list) {
  const auto body = Section(list, "Atlas", "アトラス", 372);
  // The body is 372 - 72 = 300 high: pictures from 0 to 140, buttons from 150 to 214, and the
  // lines of times in the last 82, from 218 down.
  const auto test = body.Add<TestAtach>();
  test->texs = CardPixels();
  const auto pictures = body.Group("Pictures").Height(140).Top(0).Row(14);
  for (const char* name : {"GuideFace", "GuideCard", "DefaultCard", "NoCard"}) {
    const auto picture = pictures.Image(name, "Figures/" + std::string(name)).Size(112, 140);
    picture->keepAspect = true;
    test->img.push_back(picture);
  }
  const auto row = body.Group("Buttons").Height(64).Top(150).Row(12);
  row.Button("Packing", "パッキング", kAction).OnClick(test, &TestAtach::Packing);
  row.Button("ChangeAtach", "アトラスで表示", kAction).OnClick(test, &TestAtach::ChangeAtach);
  // A run's lines: the blank one it starts with, one for its atlas and one for the whole.
  test->timeText = body.Text("Times", kReadOut.Sized(theme::kSmallestText).Plain()).Height(82).Bottom(0);
}

// A camera on the guide, hidden, whose picture becomes a small icon behind her.
void BuildIconTest(SceneObject& scene, const SceneObject& guide) {
  const Quat facing = Euler({VexaMainCam::kPitch, 0, 0});
  SceneObject& eye = scene.AddChild("IconCamera");
  // Stepping back from the guide along the camera's own view direction puts her in the middle of
  // its picture, whatever the pitch.
  eye.SetLocalPosition(guide.Position() - facing * Vec3(0, 0, kIconDistance));
  eye.SetLocalRotation(facing);
  const auto camera = eye.Add<Camera>();
  camera->fieldOfView = 30;
  camera->background = theme::kWashiDeep;
  camera->sortOrder = -200;
  // The camera stays off until TestCharacterIcon switches it on for a single picture.
  eye.SetActive(false);

  SceneObject& icon = scene.AddChild("CharacterIcon");
  icon.SetLocalPosition(guide.Position() + Vec3(0, 0.2f, 2.9f));
  // Tilted like the main camera, so that the flat icon faces it squarely.
  icon.SetLocalRotation(facing);
  icon.SetLocalScale(Vec3(kIconScale));
  const auto test = icon.Add<TestCharacterIcon>();
  test->cam = camera;
  test->spriteRenderer = icon.Add<SpriteRenderer>();
}

// Three warriors that the camera keeps framing. It frames the spots in front of them, so that they stand above the
// panel of tests.
void BuildField(SceneObject& scene) {
  SceneObject& eye = scene.AddChild("MainCamera");
  eye.tag = "MainCamera";
  const auto camera = eye.Add<Camera>();
  camera->fieldOfView = 45;
  camera->background = theme::kLacquer;
  const auto steering = eye.Add<VexaMainCam>();
  steering->TargetOffset = {0, 2.5f, -1.5f};
  steering->boundZoomScale = Vec2(2.68f);
  steering->zoomSpeed = 0.7f;
  steering->nowZoom = 12;
  // The starting place comes from the steering itself, asked for once its offset and zoom are set.
  eye.SetLocalPosition(steering->GetCameraPosition());
  eye.SetLocalRotation(Euler({VexaMainCam::kPitch, 0, 0}));

  const auto test = scene.AddChild("CameraTest").Add<CameraTest>();
  const char* figures[] = {"Figures/DefaultAvatar", "Figures/GuideAvatar", "Figures/DefaultAvatar"};
  for (int i = 0; i < 3; ++i) {
    SceneObject& spot = scene.AddChild(fmt::format("Warrior{}", i));
    // The spots lie at x = -3.2, 0 and 3.2. Only the middle one has an odd index, so it alone
    // moves to z = -2.5.
    spot.SetLocalPosition({static_cast<float>(i - 1) * 3.2f, 0, static_cast<float>(i % 2) * -2.5f});
    SceneObject& figure = spot.AddChild("Figure");
    figure.SetLocalPosition(kFigureFromSpot);
    figure.SetLocalRotation(Euler({VexaMainCam::kPitch, 0, 0}));
    // The first and third warriors share a picture; the third is mirrored.
    figure.Add<SpriteRenderer>(Resources::LoadSprite(figures[i]))->flipX = i == 2;
    // The group holds the spots, not the figures, as it is the spots that the camera frames.
    test->zoomGroup.emplace_back(spot);
  }
  // The middle warrior is the guide. The lookup is dereferenced at once, so the child's name must
  // stay the one given in the loop.
  BuildIconTest(scene, *test->zoomGroup[1]->FindChild("Figure"));
}

// The chosen tab gives way to a lit plate with its caption.
GUITabController::TabContentsPair BuildTab(Ui frame, Ui row, const TestTab& page, bool isFirst) {
  const auto slot = row.Group(page.name).Size(kTab.size);
  const Ref<Button> tab = slot.Button("Tab", page.caption, kTab);
  // Added after the button and stretched over the same slot, so the plate covers the tab while it
  // is shown.
  const auto chosen = slot.Image("Chosen", "Theme/TabOn").Stretch();
  chosen.Text("Caption", kTab.label, page.caption);
  const auto view = frame.ScrollView(page.name, ScrollView::Direction::Vertical, "Theme/ScrollThumb");
  // The list starts below the row of tabs: 26 + 64 + 8 = 98 from the frame's top.
  view.StretchX(28, 28).StretchY(kTabsTop + kTab.size.y + 8, 28);
  const Ui list = Ui(*view->content).Column(14, Align::Top, Insets::All(6));
  // Sections of every page are built now, hidden or not. Work that should wait for its tab needs a
  // component of its own, as the chat socket has.
  for (const auto section : page.sections) section(list);
  if (!isFirst) view.Hidden();
  // The button, the view that it opens and the objects that go with the chosen state, in the order
  // of the pair's fields.
  return {tab, view.Object(), {chosen.Object()}};
}

void BuildTabs(Ui frame, const std::vector<TestTab>& pages) {
  const auto tabs = frame.Add<GUITabController>();
  const auto row = frame.Group("Tabs").StretchX(40, 40).Height(kTab.size.y).Top(kTabsTop).Row(8, Align::Left);
  // The loop runs over references, so comparing addresses finds the first page; a copy in the loop
  // would never match and every view would start hidden.
  for (const auto& page : pages) tabs->tabContentsPairs.push_back(BuildTab(frame, row, page, &page == &pages.front()));
}

}  // namespace

void BuildSampleScreen(SceneObject& scene) {
  BuildField(scene);

  const auto canvas = Ui(scene).Canvas("DebugSample", theme::order::kScreen);
  theme::TitlePlate(canvas, "テスト部品", 380).plate.Top(40);
  canvas.Image("Seal", "Debug/Seal").Size(84, 84).Right(24).Top(28);

  const auto frame = canvas.Image("Tests", "Theme/PopUp").Size(710, 640).Bottom(120).Blocking();
  BuildTabs(frame, {{"Device", "端末", {BuildDebugInfoSample, BuildIdentityTest, BuildAtlasTest}},
                    {"Network", "通信", {BuildWebTests, BuildSocketTest, BuildDownloadTest}},
                    {"Store", "課金", {BuildStoreTest}}});

  const auto back = canvas.Button("Emergency", "メインへ", theme::kSecondary).Bottom(24).Add<EmergencyButton>();
  // The button and this component share one object, so the reference can be taken from there.
  back->button = back->Object().Get<Button>();
}

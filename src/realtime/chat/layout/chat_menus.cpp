/*
 * Builds the chat menus of the matching room and of the battle. Both share `BuildTabs`, which
 * makes the tabs, the panels and the mute button, and hands the menu the templates from which it
 * later makes its lines. The room adds a text field and page dots, while the battle puts the tabs
 * into a drawer that a toggle opens and that closes after each line said.
 */
#include "realtime/chat/layout/chat_menus.h"

#include "battle/layout/chat_bubble.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/input_text_sender.h"
#include "foundation/theme/theme.h"
#include "realtime/chat/page_number_view.h"
#include "realtime/chat/phrase_menu.h"

namespace {

constexpr float kTabHeight = 58;
constexpr float kTabWidth = 160;
constexpr float kInputHeight = 70;
constexpr float kDrawerHeight = 300;
// The stamps' index in `PhraseMenu::kTabNames`. It has to follow that order, or the wrong panel
// gets the stamp grid.
constexpr int kStampTab = 2;

// Says `onSaid` after each tap.
Template<ChatMessage> LineTemplate(bool isStamp, const std::function<void()>& onSaid) {
  // The flag and the callback are captured by value, since the menu makes its lines from this
  // after the building functions have returned.
  return [isStamp, onSaid](SceneObject& parent) {
    const auto button = Ui(parent).ImageButton(isStamp ? "Stamp" : "Phrase", isStamp ? "Theme/Cell" : "Chat/Slip");
    const auto chatButton = button.Add<ChatButton>();
    chatButton->button = button;
    chatButton->text = button.Text("Label", theme::kInkLabel.Sized(22).Bold().Plain()).StretchX(12, 12);
    chatButton->img = button.Image("Picture").Stretch(5).KeepAspect();
    chatButton->arrow = button.Image("Arrow", "Chat/Arrow").Right(-22).Hidden();
    // Over the lines that come after it.
    chatButton->arrow->Add<Canvas>(theme::order::kMenu + 1);
    // The menu gives its line to this component, whose `OnStart` passes it on to the `ChatButton`,
    // so the two must be linked here.
    button.Add<ChatMessage>()->chatButton = chatButton;
    if (onSaid) button.OnClick(chatButton, onSaid);
  };
}

void BuildMuteButton(Ui parent) {
  const auto button = parent.ImageButton("Mute", "Chat/Listening").Right(12).Top(-2);
  const auto mute = button.Add<ChatMuteController>();
  mute->muteButton = button;
  // The picture that the button was built with serves as the one for chat that is heard. It is
  // kept because `ChatMuteController` sets the sprite again on each frame.
  mute->activeImage = button->image->sprite;
  mute->muteImage = Resources::LoadSprite("Chat/Muted");
  button.OnClick(mute, &ChatMuteController::MuteChatAction);
}

Ui BuildPanel(Ui content, int tab) {
  const Ui panel = content.Group(fmt::format("Lines{}", tab)).Height(0).FitHeight();
  // Four stamps of 168 with gaps of 8 make 696, and three phrases of 230 with gaps of 5 make 700,
  // so both kinds of panel come out almost equally wide.
  return tab == kStampTab ? panel.Grid(4, {168, 102}, {8, 6}) : panel.Grid(3, {230, 52}, {5, 4});
}

// Tabs along the top of `area`, and their lines down to `bottomInset`.
void BuildTabs(Ui area, const Ref<PhraseMenu>& menu, float bottomInset, const std::function<void()>& onSaid = {}) {
  area.Image("Board", "Theme/PanelLacquer").StretchX(-4, -4).StretchY(kTabHeight - 4, -4).Blocking();
  const auto view = area.ScrollView("Lines", ScrollView::Direction::Vertical, "Theme/ScrollThumb");
  view.StretchX(12, 12).StretchY(kTabHeight + 12, bottomInset);
  const Ui content = Ui(*view->content).Column();
  // Each turn adds one tab and one panel, so that the same index finds both. `ShowTab` and
  // `SetChatMessage` rely on this.
  for (int tab = 0; tab < std::ssize(PhraseMenu::kTabNames); ++tab) {
    const auto button = area.Button(fmt::format("Tab{}", tab), PhraseMenu::kTabNames[tab], theme::kTab);
    // The tabs start at 10, 172, 334 and 496. The last ends at 656, which leaves the right corner
    // to the mute button.
    button.Size(kTabWidth, kTabHeight).Top().Left(10 + static_cast<float>(tab) * (kTabWidth + 2));
    menu->tabs.push_back(button.OnClick(menu, &PhraseMenu::TabButtonCallBack, tab));
    // All panels share this one scroll view, so a tap sets its position anew instead of keeping
    // the last tab's.
    button.OnClick(Ref<ScrollView>(view), &ScrollView::SetNormalizedPosition, Vec2(0, 1));
    menu->panelContents.push_back(BuildPanel(content, tab));
  }
  BuildMuteButton(area);

  menu->dailyButton = menu->tabs.front();
  menu->offButton = Resources::LoadSprite("Theme/TabOff");
  menu->onButton = Resources::LoadSprite("Theme/TabOn");
  menu->nodeBase = menu->privateNodeBase = LineTemplate(false, onSaid);
  menu->nodeBaseStamp = LineTemplate(true, onSaid);
  // This has to come last, since it copies the two sprites into the tabs and looks up a panel for
  // each of them.
  menu->ShowTab(0);
}

Ref<InputTextSender> BuildInput(Ui area) {
  const Ui row = area.Group("Input").StretchX(20, 20).Height(60).Bottom(14);
  const auto sender = row.Add<InputTextSender>();
  sender->field = row.InputField("Field", theme::kField, "味方へひとこと（30文字まで）").StretchX(0, 140).Height(58);
  sender->btn = row.Button("Send", "送信", theme::kSmallPrimary).Size(132, 62).Right();
  // Submitting from the keyboard clicks the button, so both ways of sending take the same path.
  sender->field->onSubmit.Add(sender->btn, &Button::Click);
  return sender;
}

void BuildPageDots(Ui area) {
  const auto pages = area.Group("PageDots").Height(12).Bottom(2).Row(8).Add<PageNumberView>();
  pages->selectedDot = Resources::LoadSprite("Chat/DotOn");
  pages->unselectedDot = Resources::LoadSprite("Chat/DotOff");
}

}  // namespace

MatchingChatParts BuildMatchingChatMenu(Ui canvas) {
  const Ui area = canvas.Group("MatchingChatMenu").Height(kMatchingChatHeight).Bottom();
  const auto menu = area.Add<MatchingChatMenuPresenter>();
  // The lines end 82 above the bottom. Below them the dots take 2 to 14, and the input row 14 to
  // 74.
  BuildTabs(area, menu, kInputHeight + 12);
  BuildPageDots(area);
  return {menu, BuildInput(area)};
}

Ref<ChatMenuPresenter> BuildBattleChatMenu(SceneObject& scene) {
  const Ui canvas = Ui(scene).Canvas("ChatMenu", battle_plan::screen_order::kChat).Hidden();
  // The menu sits on the canvas and not on the drawer, so closing the drawer does not switch off
  // the object that it runs on.
  const auto menu = canvas.Add<ChatMenuPresenter>();
  // The drawer starts at 74, clear of the toggle, whose top is at 66.
  const Ui area = canvas.Group("Drawer").Height(kDrawerHeight).Bottom(kInputHeight + 4).Hidden();
  const Ref<SceneObject> drawer = area;
  BuildTabs(area, menu, 10, [drawer] { drawer->SetActive(false); });

  const auto toggle = canvas.ImageButton("Toggle", theme::kGilded.sprite).Size(102, 62).Right(5).Bottom(4);
  toggle.Image("Icon", "Chat/Speak").Y(2);
  toggle.OnClick(menu, [drawer] { drawer->SetActive(!drawer->IsActiveSelf()); });
  return menu;
}

// Must run before the first `PageNumberView::MakeDots`, which finds its dot by the name registered
// here.
void RegisterChatTemplates() {
  Resources::RegisterTemplate(std::string(ChatText::kTemplate), BuildChatText);
  Resources::RegisterTemplate(std::string(PageNumberView::kDotTemplate),
                              [](SceneObject& parent) { Ui(parent).Image("ChatMenuDots", "Chat/DotOff"); });
}

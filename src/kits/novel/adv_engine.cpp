/*
 * Loads a chapter and plays it row by row. Boot has Load turn the text into commands and fetch
 * their pictures; StartGame then runs Play, which does one command at a time and waits for
 * `holdUp_`, the sequence that a page, question or pause leaves there. The UI answers through
 * flags that those sequences watch. Labels and `nextRow_` are indexes into `commands_`, so it must
 * keep one command for each row.
 */
#include "kits/novel/adv_engine.h"

#include "engine/text/utf16.h"
#include "kits/novel/sound_manager.h"

namespace Novik {
namespace {

constexpr float kLettersPerSecond = 40;
constexpr float kAutoSeconds = 1;
constexpr float kAutoSecondsPerLetter = 0.05f;
// A chapter that jumps in a circle must not freeze the game.
constexpr int kMostRowsAtOnce = 200;

}  // namespace

void AdvEngine::Boot(std::string address, std::string resourceFolder) {
  StopAllSequences();
  isBootPending_ = true;
  isEnded_ = false;
  Run(Load(std::move(address), std::move(resourceFolder)));
}

Sequence AdvEngine::Load(std::string address, std::string resourceFolder) {
  co_await files.LoadText(address);
  const std::optional<std::string>& text = files.Text();
  if (!text) {
    Log::Warning("The chapter cannot be loaded: {}", address);
    // The boot stays pending here, so whoever waits for its end goes on waiting until a later Boot
    // succeeds.
    onBootFailed.Invoke();
    co_return;
  }

  CommandParser parser;
  // The custom sets must be in place before the first Create, which asks them about each row.
  for (const auto& set : Object().GetAllInChildren<CustomCommandSet>()) set->OnBootInit(parser);
  chapter_ = Chapter::Parse(*text);
  commands_.clear();
  seenRows_.clear();
  std::set<std::string> pictures;
  for (const Row& row : chapter_.rows) pictures.insert(commands_.emplace_back(parser.Create(row))->Picture());
  co_await files.LoadPictures(resourceFolder, pictures);
  isBootPending_ = false;
}

void AdvEngine::StartGame(const std::string& label) {
  StopAllSequences();
  isEnded_ = isAsking_ = false;
  answers_.clear();
  trueParameters_.clear();
  nextRow_ = 0;
  if (!label.empty()) Jump(label);
  Run(Play());
}

Sequence AdvEngine::Play() {
  for (int played = 1; nextRow_ < commands_.size(); ++played) {
    // The index moves on before the command runs, so a Jump inside it has the last word.
    Contained([this] { commands_[nextRow_++]->DoCommand(*this); });
    co_await holdUp_;
    if (played % kMostRowsAtOnce == 0) co_await NextFrame();
  }
  shownPage_.reset();
  isEnded_ = true;
}

void AdvEngine::ShowPage(const std::string& speaker, const std::string& text) {
  backlog_.push_back(PageToRemember({speaker, text}));
  // `nextRow_` is already past the page: row 4 is remembered as 5, the same on each visit.
  const bool isNew = seenRows_.insert(nextRow_).second;
  holdUp_ = Run(Read(PageToShow({speaker, text}), isNew));
}

Sequence AdvEngine::Read(Page page, bool isNew) {
  // Reading the flag also clears it, so one Advance ends the typing and a second one turns the
  // page.
  const auto isHurried = [&] { return std::exchange(isAdvanced_, false) || IsSkipping(isNew); };
  const int length = Utf16Length(page.text);
  isAdvanced_ = false;
  isTyping_ = true;
  for (float typed = 0; typed < length && !isHurried(); typed += kLettersPerSecond * Time::Delta()) {
    shownPage_ = Page{page.speaker, CutUtf16(page.text, static_cast<int>(typed))};
    co_await NextFrame();
  }
  shownPage_ = page;
  isTyping_ = false;

  // A page of 60 letters waits 1 + 0.05 * 60 = 4 seconds.
  const float autoSeconds = kAutoSeconds + kAutoSecondsPerLetter * length;
  float waited = 0;
  do {
    co_await NextFrame();
    // Without auto paging the count stays at 0, and turning it on starts the full wait.
    waited = config.isAutoPage ? waited + Time::Delta() : 0;
  } while (!isHurried() && waited < autoSeconds);
  sound->EndVoice();
}

void AdvEngine::Ask() {
  if (!answers_.empty()) holdUp_ = Run(WaitForAnswer());
}

// A reader who skips everything gives no answer; the story takes the first way.
Sequence AdvEngine::WaitForAnswer() {
  isAsking_ = true;
  // Passing `true` treats the question as unread, so skipping only seen pages still stops here.
  co_await Until([this] { return !isAsking_ || IsSkipping(true); });
  if (isAsking_) Jump(answers_.front().label);
  isAsking_ = false;
  answers_.clear();
}

void AdvEngine::Choose(std::size_t index) {
  if (!isAsking_) return;
  // The reference holds through the jump, since WaitForAnswer clears the answers only after
  // `isAsking_` falls.
  const Answer& answer = answers_.at(index);
  trueParameters_.insert(answer.parameter);
  Jump(answer.label);
  isAsking_ = false;
}

void AdvEngine::Pause(float seconds) {
  shownPage_.reset();
  holdUp_ = Run(WaitOut(seconds));
}

Sequence AdvEngine::WaitOut(float seconds) {
  co_await Until([this, due = Time::Now() + seconds] { return config.isSkip || Time::HasReached(Time::Now(), due); });
}

void AdvEngine::Jump(const std::string& label) {
  const auto found = chapter_.labels.find(label);
  if (found == chapter_.labels.end()) {
    Log::Warning("The chapter has no label \"{}\"", label);
    return;
  }
  nextRow_ = found->second;
}

}  // namespace Novik

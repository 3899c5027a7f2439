#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kits/novel/commands.h"
#include "kits/novel/file_manager.h"

namespace Novik {

class SoundManager;
class Stage;

// How the reader wants to read.
struct Config {
  bool isSkip = false;
  bool isSkipUnread = false;  // Without it, skipping passes only the pages that have been seen.
  bool isAutoPage = false;
};

struct Page {
  std::string speaker;
  std::string text;
};

struct Answer {
  std::string text;
  std::string label;      // Where the chapter goes on.
  std::string parameter;  // Becomes true.
};

// Plays a chapter. It decides what is said and when; the stage, the sound manager and the UI manager show it.
class AdvEngine : public Component {
 public:
  Ref<Stage> stage;
  Ref<SoundManager> sound;
  FileManager files;
  Config config;
  std::string StartScenarioLabel = "Start";
  bool isGalleryMode = false;
  Event<> onBootFailed;

  // Loads the chapter at that address, and its pictures from that folder.
  void Boot(std::string address, std::string resourceFolder);
  // True from the beginning until a boot has succeeded.
  bool IsBootPending() const { return isBootPending_; }

  // An empty or unknown label is the chapter's top.
  void StartGame(const std::string& label);
  bool IsEndScenario() const { return isEnded_; }
  bool IsParameterTrue(const std::string& name) const { return trueParameters_.contains(name); }

  // --- For the UI

  // What is typed so far; absent while the message window should be away.
  const std::optional<Page>& ShownPage() const { return shownPage_; }
  bool IsWaitingForReader() const { return shownPage_ && !isTyping_ && !isAsking_; }
  bool IsAsking() const { return isAsking_; }
  const std::vector<Answer>& Answers() const { return answers_; }
  const std::vector<Page>& Backlog() const { return backlog_; }

  // Finishes the typing, or turns the page.
  void Advance() { isAdvanced_ = true; }
  void Choose(std::size_t index);

  // --- For commands

  void ShowPage(const std::string& speaker, const std::string& text);
  void OfferAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
  void Ask();
  void Pause(float seconds);
  // An unknown label is logged, and the chapter goes straight on.
  void Jump(const std::string& label);
  void JumpToEnd() { nextRow_ = commands_.size(); }

 protected:
  // Where a game puts its own words into a page before it is shown, and before it is remembered.
  virtual Page PageToShow(Page written) const { return written; }
  virtual Page PageToRemember(Page written) const { return written; }

 private:
  Sequence Load(std::string address, std::string resourceFolder);
  Sequence Play();
  Sequence Read(Page page, bool isNew);
  Sequence WaitForAnswer();
  Sequence WaitOut(float seconds);
  bool IsSkipping(bool isNew) const { return config.isSkip && (config.isSkipUnread || !isNew); }

  Chapter chapter_;
  std::vector<std::unique_ptr<AdvCommand>> commands_;
  std::size_t nextRow_ = 0;
  RunningSequence holdUp_;  // What the last command makes the chapter wait for.

  std::optional<Page> shownPage_;
  std::vector<Answer> answers_;
  std::vector<Page> backlog_;
  std::set<std::size_t> seenRows_;
  std::set<std::string> trueParameters_;

  bool isBootPending_ = true;
  bool isEnded_ = false;
  bool isTyping_ = false;
  bool isAsking_ = false;
  bool isAdvanced_ = false;
};

}  // namespace Novik

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

namespace Novik {

// A chapter's files. An address is a URL, or else a built-in path.
class FileManager {
 public:
  // Forgets the pictures of any other version.
  void LoadInitFileList(int version);

  // The chapter's text, which Text() then holds; it is empty when the file cannot be had.
  Sequence LoadText(std::string address);
  const std::optional<std::string>& Text() const { return text_; }
  // All at once. One that cannot be had is logged and stays absent.
  Sequence LoadPictures(std::string folder, std::set<std::string> names);

  Sprite Picture(const std::string& name) const;

 private:
  std::string Versioned(const std::string& url) const;

  int version_ = 0;
  std::optional<std::string> text_;
  std::map<std::string, Sprite> pictures_;
};

}  // namespace Novik

// Whatever a page sends splits into a name and arguments without loss, and what is logged of it holds no credential.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/net/url.h"
#include "shell/pages/page_address.h"
#include "shell/pages/page_command.h"

namespace {

void Require(bool isSo) {
  if (!isSo) std::abort();
}

// Every value that follows a credential's name in the masked text is the mask.
void RequireMasked(const std::string& masked) {
  for (const std::string_view label : {"device_id=", "version_code="}) {
    for (auto at = masked.find(label); at != std::string::npos; at = masked.find(label, at + 1)) {
      const auto value = masked.substr(at + label.size(), 3);
      Require(value.empty() || value == "***" ||
              std::string_view("&#;%").find(value.front()) != std::string_view::npos);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view message(data, size);
  const auto command = PageCommand::Parse(message);
  Require(command.has_value() == (message.find(':') != std::string_view::npos));
  if (!command) return 0;
  Require(command->name.find(':') == std::string::npos);
  Require(command->name + ":" + command->argumentText == message);

  const PageArguments arguments = command->Arguments();
  for (const auto& [key, value] : arguments) {
    Require(key.find_first_of(";=") == std::string::npos);
    Require(engine::UrlDecode(engine::PercentEncode(value)) == value);
  }
  Require(arguments.size() <= static_cast<std::size_t>(std::ranges::count(command->argumentText, ';')) + 1);

  RequireMasked(PageAddress::Masked(message));
  // A page's path never leads off the host.
  const std::string address = PageAddress::OnHost("game.test", command->argumentText);
  const auto url = engine::Url::Parse(address);
  Require(!url || url->host == "game.test");
  return 0;
}

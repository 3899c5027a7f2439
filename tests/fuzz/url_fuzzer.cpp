// Whatever a page sends decodes to valid text, and that survives encoding.
#include <cstdlib>

#include "engine/net/url.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view input(data, size);
  const std::string text = engine::UrlDecode(input);
  if (engine::UrlDecode(engine::PercentEncode(text)) != text) std::abort();
  const platform::Fields fields = engine::DecodeForm(input);
  if (engine::DecodeForm(engine::EncodeForm(fields)) != fields) std::abort();
  if (const auto url = engine::Url::Parse(input); url && url->host.empty()) std::abort();
  return 0;
}

/*
 * Polls the tapper's log on a timer and rewrites the whole text, with a placeholder when there are
 * no entries.
 */
#include "debug/tapper/tap_log_view.h"

#include "debug/tapper/debug_tapper.h"
#include "engine/stream/stream.h"
#include "engine/text/strings.h"
#include "engine/ui/text.h"

void TapLogView::OnStart() {
  Every(this, kInterval, [this] { Show(); });
}

void TapLogView::Show() {
  if (!tapper) return;
  const auto items = tapper->LogItems();
  std::vector<std::string> lines;
  // With 5 entries, stepping back 8 would pass the beginning, so all 5 are shown.
  const auto newest = items.size() > kLines ? items.end() - kLines : items.begin();
  for (auto item = newest; item != items.end(); ++item) lines.push_back(Replace(item->ToString(), "\t", "  "));
  text->SetText(lines.empty() ? "タップ記録なし" : Join(lines, "\n"));
}

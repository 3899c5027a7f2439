/*
 * Polls the store on every update for a purchase that awaits confirmation, shows or hides the
 * dialog to match, and passes the answer back.
 */
#include "shell/store/store_dialog.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/text.h"
#include "platform/store.h"
#include "shell/store/koban_packs.h"

namespace {

std::string ProductName(const std::string& productId) {
  if (std::ranges::count(kKobanPacks, productId) == 0) return productId;
  // Takes the count from the id itself: a listed "koban500" would give 500.
  return fmt::format("コバン {}枚", WithThousands(ParseInt(Replace(productId, "koban", ""))));
}

}  // namespace

void StoreDialog::Answer(bool buy) { Platform().store.Confirm(buy); }

void StoreDialog::OnUpdate() {
  const auto productId = Platform().store.PendingConfirmation();
  if (productId) product->SetText(ProductName(*productId));
  dialog->SetActive(productId.has_value());
}

void StoreDialog::OnDestroy() { Answer(false); }

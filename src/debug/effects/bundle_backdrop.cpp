/*
 * Asks the bundle pool for the backdrop every half second until it gets one, then keeps it.
 */
#include "debug/effects/bundle_backdrop.h"

#include "foundation/assets/asset_bundle_pool.h"

void BundleBackdrop::OnEnable() {
  if (!backdrop_) Run(PutUp());
}

Sequence BundleBackdrop::PutUp() {
  while (!(backdrop_ = AssetBundlePool::Instance()->Instantiate(bundleName, templateName, Object()))) {
    co_await Seconds(kRetrySeconds);
  }
}

/*
 * Logs the request's address and sends it without a gauge; the banner comes first because the
 * request is moved away on sending.
 */
#include "gear/shops/shop_request.h"

namespace gear {

void SendShopRequest(WebRequestFactory& road, WebRequestParameters request) {
  Log::Info("***********START SCENE*************");
  Log::Info("url: {}", request.url);
  Log::Info("***********************************");
  road.SetGaugeless();
  road.RequestByWebRequestParam(std::move(request));
}

}  // namespace gear

#pragma once

#include <string>

#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"

// How every shop talks to the server: the busy mark shows while a request is out, and each reply is read into its
// record before the screen sees it.
namespace gear {

// Logs the request's banner, shows the busy mark and sends it.
void SendShopRequest(WebRequestFactory& road, WebRequestParameters request);

// `apply` gets the reply as a `Reply`; the busy mark goes afterwards in every case. A reply that cannot be read is
// logged and changes nothing.
template <class Reply, class Owner, class Apply>
void OnShopReply(WebRequestParameters& request, const Ref<WebRequestFactory>& road, const Owner& owner, Apply apply) {
  request.wwwCallBack.Add(owner, [road, apply](const WebReply& reply) {
    if (const auto record = WebRequestFactory::TryParse<Reply>(reply)) apply(record);
    if (road && road->connMan) road->connMan->currentRequestExists = false;
  });
}

}  // namespace gear

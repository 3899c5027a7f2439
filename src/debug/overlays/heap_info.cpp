/*
 * Passes a request for a heap reading to the plug-in, and hands the answer that comes back as a
 * scene message to the callback.
 */
#include "debug/overlays/heap_info.h"

void HeapInfo::Init(std::function<void(const std::string&)> onReply) {
  callback = std::move(onReply);
  heap_ = std::make_unique<HeapPlugin>();
  // The plug-in looks its receiver up by this name at each reading, so the object must keep it.
  heap_->Init(Object().name);
}

void HeapInfo::GetHeap() const {
  if (heap_) heap_->GetHeap();
}

void HeapInfo::CallFromJS(const std::string& reply) const {
  if (callback) callback(reply);
}

void HeapInfo::OnMessage(std::string_view name, std::string_view argument) {
  if (name == "CallFromJS") CallFromJS(std::string(argument));
}

void HeapInfo::OnDestroy() {
  if (heap_) heap_->Destroy();
}

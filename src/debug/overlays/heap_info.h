#pragma once

#include <functional>
#include <memory>
#include <string>

#include "debug/overlays/heap_plugin.h"
#include "engine/prelude.h"

// The bridge to the heap plug-in: asks it for a reading and passes its answer on.
class HeapInfo : public Component {
 public:
  std::function<void(const std::string&)> callback;

  void Init(std::function<void(const std::string&)> onReply);
  void GetHeap() const;
  void CallFromJS(const std::string& reply) const;

 private:
  void OnMessage(std::string_view name, std::string_view argument) override;
  void OnDestroy() override;

  std::unique_ptr<HeapPlugin> heap_;
};

#pragma once

#include <string>

// The heap plug-in as the desktop has it: it measures the process's own heap and answers, like the phone's plug-in, by
// a message "CallFromJS" to the object that it was given, with "used,free" in megabytes.
class HeapPlugin {
 public:
  void Init(std::string receiverObject) { receiver_ = std::move(receiverObject); }
  void GetHeap() const;
  void Destroy() { receiver_.clear(); }

 private:
  std::string receiver_;
};

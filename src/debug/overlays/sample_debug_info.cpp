#include "debug/overlays/sample_debug_info.h"

#include "debug/overlays/debug_info_control.h"

using Norvet::DebugInfo::Control;

void sampleDebugInfo::OnStart() {
  Control::Create();
  debugInfo = Control::Instance();
}

void sampleDebugInfo::SetMessage() {
  debugInfo->SetMessage(fmt::format("テスト文字列_{}", messageCnt));
  ++messageCnt;
}

void sampleDebugInfo::Allocate() {
  SceneObject& block = Object().AddChild(fmt::format("Memory{}", mems.size()));
  block.Add<tmpMem>();
  mems.push_back(block);
}

// The blocks are freed with their objects at the frame's end; the next reading shows it.
void sampleDebugInfo::Free() { Run(FreeBlocks()); }

Sequence sampleDebugInfo::FreeBlocks() {
  for (const auto& block : mems) block->Destroy();
  mems.clear();
  co_await NextFrame();
}

#pragma once

#include <vector>

#include "platform/window.h"

// The steps of a frame. Each is defined beside what it drives, and only Runtime::Frame calls them.
namespace engine::frame {

void AdvanceClock(float realSeconds);
void ReadInput(std::vector<platform::InputEvent> events);
void DeliverInputToWidgets();
void StartComponents();
void UpdateComponents();
void ResumeSequences();
void RunStreams();
void AdvanceTweens();
void AnimateComponents();
void LateUpdateComponents();
void DestroyCondemned();
void LoadRequestedScene();
void DropEndedSequences();
void FreeDestroyed();
void LayOutCanvases();
void Draw(platform::DrawList& list);

}  // namespace engine::frame

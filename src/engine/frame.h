#pragma once

#include <vector>

#include "platform/window.h"

// The steps of a frame that are not the scene tree's. Each is defined beside what it drives, and only the Runtime calls
// them.
namespace engine::frame {

void AdvanceClock(float realSeconds);
void ReadInput(std::vector<platform::InputEvent> events);
void DeliverInputToWidgets();
void ResumeSequences();
void RunStreams();
void AdvanceTweens();
void DropEndedSequences();
void LayOutCanvases();
void Draw(platform::DrawList& list);

}  // namespace engine::frame

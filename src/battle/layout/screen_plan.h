#pragma once

// How the battle shares the screen and the world.
namespace battle_plan {

// Screen pixels. The field takes taps between the two.
inline constexpr float kHeaderHeight = 200;
inline constexpr float kStatusMenuHeight = 280;

// Cameras and canvases, back to front. The matching room, at theme::order::kMenu, lies over them all.
namespace screen_order {
inline constexpr int kField = -100;
inline constexpr int kFrontEffects = -90;
inline constexpr int kHud = 0;
inline constexpr int kChat = 100;
inline constexpr int kResultScenery = 140;
inline constexpr int kCutIns = 150;
}  // namespace screen_order

// What the main camera sees, back to front. Within one order the nearer covers the farther.
namespace world_order {
inline constexpr int kBackground = -100;  // Up to -51.
inline constexpr int kTerrain = -50;
inline constexpr int kGridlines = -40;
inline constexpr int kRanges = -30;
inline constexpr int kShadows = -20;  // And whatever else lies on the ground under a figure.
inline constexpr int kBehindFigures = -10;
inline constexpr int kStanding = 0;  // Figures, rocks and castles.
inline constexpr int kEffects = 10;
inline constexpr int kGauges = 20;
// The group's crystal lies between (22, in its template), and the crown mark over the names (27 and 28).
inline constexpr int kNames = 24;
// The user's own plate and name, over every other plate and name, so that close up the neighbours' do not bury them.
inline constexpr int kOwnPlate = 25;
inline constexpr int kOwnName = 26;
inline constexpr int kBubbles = 29;  // What a unit says is read whole, over the plates of the row behind.
inline constexpr int kReadOuts = 30;
}  // namespace world_order

// The layers of the two cameras that are stacked on the main one.
inline constexpr const char* kFrontEffectsLayer = "FrontEffects";
inline constexpr const char* kCutInLayer = "CutIns";

}  // namespace battle_plan

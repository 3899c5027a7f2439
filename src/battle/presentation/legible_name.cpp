#include "battle/presentation/legible_name.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/presentation/into_view.h"
#include "battle/presentation/plate_gives_way.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/text/utf16.h"
#include "engine/ui/text.h"

namespace {

constexpr int kLongestLine = 3;  // Characters over a cell.

// Smaller steps than this are not seen, and would only cost the text its layout again.
constexpr float kLeastStep = 0.01f;
constexpr int kSearchSteps = 10;
constexpr float kLeastCover = 6;  // Screen pixels each way of one name over another that hide its strokes.

struct Shown {
  Ref<LegibleName> name;
  Ref<PlateGivesWay> plate;
  bool isOwn;
  Rect letters;
  Vec2 foot;
  float growth;
  float spread = 0;  // Screen pixels along its line, away from its neighbours.
  float slide = 0;   // And in all, the screen's edges too.
};

// Its letters, grown about the middle of its bottom line, with half the gap about them.
Rect Grown(const Shown& shown, float growth) {
  const Vec2 least = shown.foot + (shown.letters.Min() - shown.foot) * growth - Vec2(LegibleNames::kGap / 2);
  const Vec2 most = shown.foot + (shown.letters.Max() - shown.foot) * growth + Vec2(LegibleNames::kGap / 2);
  return Rect::Between(least, most);
}

bool Meet(const Shown& a, float growthOfA, const Shown& b, float growthOfB) {
  return !Grown(a, growthOfA).Intersection(Grown(b, growthOfB)).IsEmpty();
}

// Takes back the same share of what each of two names would grow until they keep apart; nothing of two that meet at
// their own sizes already.
void KeepApart(Shown& a, Shown& b) {
  const auto at = [&](float share, float growth) { return 1 + (growth - 1) * share; };
  if (!Meet(a, a.growth, b, b.growth)) return;
  float apart = 0;
  float meet = 1;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (apart + meet) / 2;
    (Meet(a, at(middle, a.growth), b, at(middle, b.growth)) ? meet : apart) = middle;
  }
  a.growth = at(apart, a.growth);
  b.growth = at(apart, b.growth);
}

// Two names side by side that stand so near that they would be read as one move apart along their line, each by
// half of what they lack.
void Spread(Shown& a, Shown& b) {
  const Rect first = Grown(a, a.growth);
  const Rect second = Grown(b, b.growth);
  if (first.y >= second.Max().y || second.y >= first.Max().y) return;
  const bool isAFirst = first.Center().x <= second.Center().x;
  const float between = (isAFirst ? second.x - first.Max().x : first.x - second.Max().x) + LegibleNames::kGap;
  if (between >= LegibleNames::kLeastSpace) return;
  const float push = (LegibleNames::kLeastSpace - between) / 2;
  (isAFirst ? a : b).spread -= push;
  (isAFirst ? b : a).spread += push;
}

Rect Placed(const Shown& shown) {
  Rect letters = Grown(shown, shown.growth);
  letters.x += shown.slide;
  return letters;
}

// What `near` must move away from `far` so that the two, on one line, are read apart; 0 when they are already.
float Lacking(const Shown& near, const Shown& far) {
  const Rect a = Placed(near);
  const Rect b = Placed(far);
  if (a.y >= b.Max().y || b.y >= a.Max().y) return 0;
  const float between = (a.x <= b.x ? b.x - a.Max().x : a.x - b.Max().x) + LegibleNames::kGap;
  return std::max(LegibleNames::kLeastSpace - between, 0.0f);
}

// A name that a screen's edge has moved in over its neighbour takes the neighbour along, and that one the next.
void MakeRoomAtTheEdges(std::vector<Shown>& shown) {
  std::vector<Shown*> leftToRight;
  leftToRight.reserve(shown.size());
  for (Shown& each : shown) leftToRight.push_back(&each);
  std::ranges::sort(leftToRight, {}, [](const Shown* each) { return each->foot.x; });
  for (std::size_t moved = leftToRight.size(); moved-- > 0;) {
    if (leftToRight[moved]->slide >= 0) continue;
    for (std::size_t other = moved; other-- > 0;)
      leftToRight[other]->slide -= Lacking(*leftToRight[other], *leftToRight[moved]);
  }
  for (std::size_t moved = 0; moved < leftToRight.size(); ++moved) {
    if (leftToRight[moved]->slide <= 0) continue;
    for (std::size_t other = moved + 1; other < leftToRight.size(); ++other) {
      leftToRight[other]->slide += Lacking(*leftToRight[other], *leftToRight[moved]);
    }
  }
}

// Of two names that still cover each other where they are placed, the one further up the screen gives way to the other,
// which is drawn over it; the user's own name never does. Names that only touch are read well enough, and stay.
void GiveWayWhereNamesMeet(const std::vector<Shown>& shown) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      const Rect covered = Placed(a).Intersection(Placed(b));
      if (covered.width < kLeastCover || covered.height < kLeastCover) continue;
      const Shown& yielding = a.isOwn ? b : b.isOwn ? a : (a.foot.y > b.foot.y ? a : b);
      if (yielding.plate) yielding.plate->Cover();
    }
  }
}

}  // namespace

std::string NameOnLines(std::string_view name) {
  struct Break {
    std::size_t end, next;  // Where the first line ends and the second begins, in bytes.
  };
  std::vector<Break> breaks;
  int length = 0;
  for (std::size_t at = 0; at < name.size(); ++length) {
    const std::size_t start = at;
    const char32_t character = engine::ReadCharacter(name, at);
    if (start == 0 || at == name.size()) continue;
    if (character == U'の') breaks.push_back({at, at});
    if (character == U' ' || character == U'\u3000') breaks.push_back({start, at});
  }
  if (length <= kLongestLine || breaks.empty()) return std::string(name);
  const auto longerLine = [&](const Break& at) {
    return std::max(engine::Utf16Length(name.substr(0, at.end)), engine::Utf16Length(name.substr(at.next)));
  };
  const Break best = std::ranges::min(breaks, {}, longerLine);
  std::string lines(name.substr(0, best.end));
  lines += '\n';
  lines += name.substr(best.next);
  return lines;
}

void LegibleName::Grow(float growth) {
  // Back to its own size exactly, whatever the step.
  if (growth == growth_ || (std::abs(growth - growth_) < kLeastStep && growth != 1)) return;
  growth_ = growth;
  Object().SetLocalScale(Vec3(growth, growth, 1));
  if (above) above->SetLocalPosition({0, aboveHeight + nameHeight * (growth - 1), 0});
}

void LegibleName::Slide(float screenPixels) {
  const float pixelsPerUnit = glm::length(OnScreen({1, 0}) - Foot());
  if (pixelsPerUnit <= 0) return;
  const float slide = screenPixels / pixelsPerUnit;
  if (std::abs(slide - slide_) < kLeastStep && (slide == 0) == (slide_ == 0)) return;
  AnchoredRect place = Object().Anchoring();
  place.position.x += slide - slide_;
  Object().SetAnchoring(place);
  slide_ = slide;
}

// The name is scaled about its own origin, the middle of its bottom line, and slid along its line; a point of the name
// at its own size and at home lies where that point, slid back and shrunk by the growth, lies now.
Vec2 LegibleName::OnScreen(Vec2 localPoint) const {
  const Vec2 now = (localPoint - Vec2(slide_, 0)) / growth_;
  return Vec2(Camera::Main()->WorldToScreen(Object().ToWorld({now, 0})));
}

Rect LegibleName::Letters() const {
  const Rect area = Object().Get<Text>()->LetterArea();
  const Vec2 a = OnScreen(area.Min());
  const Vec2 b = OnScreen(area.Max());
  return Rect::Between(glm::min(a, b), glm::max(a, b));
}

Vec2 LegibleName::Foot() const { return OnScreen(Vec2(0)); }

float LegibleName::LetterHeight() const {
  return glm::length(OnScreen({0, Object().Get<Text>()->FittedSize()}) - Foot());
}

void LegibleNames::OnLateUpdate() {
  const auto player = Object().Get<Player>();
  if (!player || !Camera::Main()) return;
  std::vector<Shown> shown;
  for (const auto& [id, model] : player->Players) {
    if (!model || !model->nameLabel || !model->nameLabel->Object().IsActiveInScene()) continue;
    const auto name = model->nameLabel->Object().Get<LegibleName>();
    if (!name) continue;
    const float letter = name->LetterHeight();
    if (letter <= 0) continue;
    shown.push_back({name, model->billboardRoot ? model->billboardRoot->Get<PlateGivesWay>() : nullptr,
                     model->IsPlayer(), name->Letters(), name->Foot(),
                     std::clamp(kLeastLetterHeight / letter, 1.0f, kMostGrowth)});
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) KeepApart(shown[i], shown[j]);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) Spread(shown[i], shown[j]);
  }
  const float screenWidth = ScreenSize().x;
  for (Shown& each : shown) {
    each.name->Grow(each.growth);
    // A figure at the screen's edge keeps its name whole over it, also when only part of the name would be seen; one
    // out of sight leaves it where it is.
    const float spread = std::clamp(each.spread, -kMostSpread, kMostSpread);
    const Rect letters = Grown(each, each.growth);
    const bool isSeen = letters.Max().x + spread > 0 && letters.x + spread < screenWidth;
    const float inView =
        ShiftIntoSpan(letters.x + spread, letters.Max().x + spread, kEdgeMargin, screenWidth - kEdgeMargin);
    each.slide = isSeen ? spread + inView : 0;
  }
  MakeRoomAtTheEdges(shown);
  for (const Shown& each : shown) each.name->Slide(each.slide);
  GiveWayWhereNamesMeet(shown);
}

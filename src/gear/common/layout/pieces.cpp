/*
 * Draws the small pieces that the gear layouts share, and registers the template of job icons. The
 * template's builder walks JobsWithIcons and loads each icon through JobIcon. OutGameIconPool
 * looks it up under the same kPath, so until it is registered the pool comes back empty.
 */
#include "gear/common/layout/pieces.h"

#include "engine/assets/resources.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/sort_parameters.h"

namespace gear {

Ui StatWell(Ui parent, const StatLook& stat, Vec2 size, float lineHeight) {
  const Ui well = parent.Image(stat.key, "Theme/PanelInset").Size(size);
  const Ui line = well.Group("Heading").Height(lineHeight).Top();
  line.Image("Sign", fmt::format("Gear/{}", stat.key)).Size(34, 34).Left(9);
  line.Text("Name", theme::kCaption.Sized(21).Aligned(Align::Left), stat.name).Width(66).Left(48);
  return well;
}

Widget<Image> Tag(Ui parent, std::string name, std::string text, Color color, Vec2 size) {
  const auto tag = parent.Image(std::move(name), "Theme/Rounded").Size(size).Tinted(color);
  // A plate 50 high gets letters of 34, unless kSmallestText is larger.
  const float letters = std::max(size.y * 0.68f, theme::kSmallestText);
  tag.Text("Label", theme::kNumber.Sized(letters).Outlined(1, theme::kLacquerDeep), std::move(text)).StretchX(4, 4);
  return tag;
}

Ui RuledHeading(Ui parent, std::string text, float width) {
  constexpr float kTextWidth = 190;
  const Ui heading = parent.Group("Heading").Size(width, 40);
  // At a width of 600 each rule is (600 - 190) / 2 = 205 long, so the width has to exceed 190.
  const Vec2 rule{(width - kTextWidth) / 2, 16};
  heading.Image("Rule", "Theme/Divider").Size(rule).Left();
  heading.Image("Rule", "Theme/Divider").Size(rule).Right();
  heading.Text("Title", theme::kHeading.Sized(27), std::move(text)).Width(kTextWidth);
  return heading;
}

std::vector<int> JobsWithIcons() {
  std::vector<int> jobs;
  // The bound is inclusive: the slot AllJob is asked too, and its jobs come last.
  for (int slot = 0; slot <= static_cast<int>(JobFilter::AllJob); ++slot) {
    std::ranges::copy(JobsOfSlot(slot), std::back_inserter(jobs));
  }
  return jobs;
}

Sprite JobIcon(int jobId) { return Resources::LoadSprite(fmt::format("Icons/Job/{}", jobId)); }

void RegisterOutGameIconPool() {
  Resources::RegisterTemplate(std::string(OutGameIconPool::kPath), [](SceneObject& parent) {
    const auto pool = parent.AddChild("OutGameIconPool").Add<OutGameIconPool>();
    // Both sprites of an entry are the same picture, so the header and the gear screens show the
    // same icon.
    for (const int job : JobsWithIcons()) pool->jobIcons.push_back({job, JobIcon(job), JobIcon(job)});
  });
}

}  // namespace gear

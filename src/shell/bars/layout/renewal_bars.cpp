/*
 * Builds the renewal pair of bars: a header with crest, names, experience, purses and three point
 * gauges, and a footer with a row of tiles. The helpers create the widgets and store them in the
 * header's fields, so that the component can fill them later; no player data is set here. The
 * footer is driven by a table whose order also fixes the button indices that its badges are placed
 * by. Both roots are anchored to their share of the parent's height, while their contents are laid
 * out in design pixels.
 */
#include "engine/assets/resources.h"
#include "foundation/theme/theme.h"
#include "shell/bars/layout/anchoring.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/renewal_footer.h"
#include "shell/bars/renewal_header.h"

namespace {

// Needs one picture for each rank, "Bars/ClanRank1" to "Bars/ClanRank5".
constexpr int kClanRanks = 5;
constexpr Vec2 kTileSize{85, 114};
// My page's name is the longest: its tile is wider, so that the name keeps the smallest size.
constexpr float kWideTileWidth = 108;
// The tiles' total must fit the footer: 108 + 7 * 85 is 703, seven gaps add 28, and the side
// margins of 9 bring it to 749.
constexpr float kTileSpacing = 4;
constexpr float kBadgeSize = 34;

const TextStyle kName = theme::kHeading.Sized(28).Aligned(Align::Left).Outlined(2, theme::kLacquerDeep).Plain();
const TextStyle kClan = theme::kLabel.Sized(20).Colored(theme::kWashiDeep).Aligned(Align::Left).Plain();
const TextStyle kPoint = theme::kNumber.Sized(theme::kSmallestText);
const TextStyle kPointName =
    theme::kLabel.Sized(theme::kSmallestText).Colored(theme::kGoldLight).Bold().Outlined(2, theme::kLacquerDeep);
const TextStyle kAmount = theme::kNumber.Sized(22).Colored(theme::kGoldLight).Aligned(Align::Right);
const TextStyle kTileName =
    theme::kLabel.Sized(theme::kSmallestText).Colored(theme::kGoldLight).Bold().Outlined(2, theme::kLacquerDeep);

// A gauge with the point's name before it and its numbers over it.
Ui BuildPoint(Ui row, std::string name, std::string label, Color fill, Ref<Slider>& gauge, Ref<Text>& numbers) {
  const Ui point = row.Group(std::move(name)).Size(200, 28);
  point.Text("Name", kPointName, std::move(label)).Left(0).Size(46, 28);
  gauge = point.Slider("Gauge", theme::kGauge, fill).Left(48).Size(152, 24);
  // The same left and width as the gauge, so the numbers lie over it; 48 + 152 fills the group's
  // 200.
  numbers = point.Text("Numbers", kPoint).Left(48).Size(152, 28);
  return point;
}

// Returns the amount's text, the one part that changes, and not the plate.
Ref<Text> BuildPurse(Ui root, std::string name, std::string_view coin, float top) {
  const auto purse = root.Image(std::move(name), "Bars/Purse").Right(8).Top(top).Size(282, 34);
  // Larger than its plate of 34 and hanging 6 out at the left, the coin ends at 38; the amount's
  // space starts at 44, clear of it.
  purse.Image("Coin", coin).Left(-6).Size(44, 44);
  return purse.Text("Amount", kAmount).StretchX(44, 16);
}

void BuildCrest(RenewalHeader& header, Ui root) {
  const Ui crest = root.Group("Crest").Left(10).Top(2).Size(100, 100);
  crest.Image("Ground", "Bars/CrestGround").Size(90, 90);
  // Made without a picture; the header's component has to supply the one for the job.
  header.jobIcon = crest.Image("Job").Size(82, 82).KeepAspect();
  crest.Image("Frame", "Bars/CrestFrame").Stretch();
  // A child of the root and not of the crest: it runs from 94 to 124 and covers the crest's last 8
  // pixels, as that ends at 102.
  const auto plate = root.Image("LevelPlate", "Bars/LevelPlate").Left(8).Top(94).Size(104, 30);
  header.level = plate.Text("Level", theme::kNumber.Sized(21).Colored(theme::kGoldLight)).Stretch();
}

void BuildNames(RenewalHeader& header, Ui root) {
  header.playerName = root.Text("PlayerName", kName).Left(124).Top(8).Size(322, 38);
  header.guildRank = root.Image("ClanRank").Left(122).Top(46).Size(30, 30);
  // Takes the same place as the clan's rank, so the two cover each other if both are shown.
  header.gmRank = root.Image("GameMaster", "Bars/GameMaster").Left(122).Top(46).Size(30, 30);
  header.guildName = root.Text("ClanName", kClan).Left(158).Top(46).Size(288, 30);
  // The pictures count from 1 and the vector from 0: the sprite of rank 3 is at index 2.
  for (int rank = 1; rank <= kClanRanks; ++rank) {
    header.guildRankSprites.push_back(Resources::LoadSprite(fmt::format("Bars/ClanRank{}", rank)));
  }
  root.Text("ExpName", kPointName, "経験").Left(122).Top(74).Size(44, 24);
  header.exp = root.Slider("Exp", theme::kGauge, theme::kGoldLight).Left(166).Top(80).Size(280, 14);
}

}  // namespace

Ref<RenewalHeader> BuildRenewalHeader(Ui parent, const Ref<SoundBGM>& bgm) {
  const Ui root = parent.Group("Header");
  bars::AnchorTop(root, bars::kHeaderSpan);
  root.Image("Background", "Bars/RenewalHeader").Stretch().Blocking();
  const auto header = root.Add<RenewalHeader>();
  header->bgm = bgm;
  // These helpers write into the component's fields, so it must be added to the root before them.
  BuildCrest(*header, root);
  BuildNames(*header, root);
  header->zeni = BuildPurse(root, "Zeni", "Theme/Zeni", 12);
  header->koban = BuildPurse(root, "Koban", "Theme/Koban", 52);

  // Three points of 200 with two gaps of 10 make up the width of 620.
  const Ui points = root.Group("Points").Left(122).Top(98).Size(620, 28).Row(10);
  BuildPoint(points, "HP", "体力", Color::Hex(0xe0452c), header->hp, header->hpStats);
  BuildPoint(points, "EP", "気合", theme::kGold, header->emo, header->emoStats);
  BuildPoint(points, "Stamina", "行動", theme::kIndigoLight, header->sta, header->staStats);
  return header;
}

namespace {

// The width comes last with a default, so that only an entry with a width of its own has to name
// it.
struct Tile {
  const char* name;
  const char* icon;
  const char* label;
  void (RenewalFooter::*action)();
  float width = kTileSize.x;
};

// In the order of the footer's buttons: the gacha slot is the fourth.
constexpr Tile kTiles[] = {
    {"MyPage", "Bars/Icon/MyPage", "マイページ", &RenewalFooter::LoadMyPage, kWideTileWidth},
    {"Avatar", "Bars/Icon/Avatar", "姿絵", &RenewalFooter::LoadAvatarPage},
    {"Battle", "Bars/Icon/Battle", "合戦", &RenewalFooter::LoadGroupBattlePage},
    {"Gacha", "Bars/Icon/Gacha", "富くじ", &RenewalFooter::LoadGachaSlotPage},
    {"Clan", "Bars/Icon/Clan", "一門", &RenewalFooter::LoadGuildPage},
    {"Tune", "Bars/Icon/Tune", "鍛冶", &RenewalFooter::LoadStrenghten},
    {"Menu", "Bars/Icon/Menu", "メニュー", &RenewalFooter::LoadMenu},
    {"Chat", "Bars/Icon/Chat", "会話", &RenewalFooter::LoadChat},
};

Widget<Button> BuildTile(Ui row, const Tile& tile) {
  const auto button = row.ImageButton(tile.name, "Bars/FooterTile").Size(tile.width, kTileSize.y);
  button.Image("Icon", tile.icon).Top(4).Size(76, 76);
  // The label leaves 1 pixel free at each side: 83 wide on an ordinary tile and 106 on the wide
  // one.
  button.Text("Label", kTileName, tile.label).Bottom(5).Size(tile.width - 2, 26);
  return button;
}

// The negative offsets let the badge stand 6 out over the tile's top right corner.
Ref<Image> BuildBadge(Ui tile) { return tile.Image("New", "Bars/New").Top(-6).Right(-6).Size(kBadgeSize, kBadgeSize); }

}  // namespace

Ref<RenewalFooter> BuildRenewalFooter(Ui parent) {
  const Ui root = parent.Group("Footer");
  bars::AnchorBottom(root, bars::kFooterSpan);
  root.Image("Background", "Bars/RenewalFooter").Stretch().Blocking();
  const auto footer = root.Add<RenewalFooter>();
  // The row starts at 10 and is 114 high, so 6 of the footer's 130 remain below it.
  const Ui row = root.Group("Buttons").Top(10).Height(kTileSize.y).StretchX(9, 9).Row(kTileSpacing);
  for (const Tile& tile : kTiles) {
    const auto button = BuildTile(row, tile).OnClick(footer, tile.action);
    // Keeps the table's order, which the badge lookups below depend on.
    footer->footer.push_back(button);
  }
  // Placed by index, so moving the gacha tile in the table means changing `kGachaButton` with it.
  footer->isNewGacha = BuildBadge(footer->footer[RenewalFooter::kGachaButton]->Object());
  // Goes on the last tile, so the chat must stay at the table's end.
  footer->isNewTeamChat = BuildBadge(footer->footer.back()->Object());
  // Badges are built visible; both are hidden here until there is something new to point out.
  footer->isNewGacha->Object().SetActive(false);
  footer->isNewTeamChat->Object().SetActive(false);
  return footer;
}

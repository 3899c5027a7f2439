// The bars above and below the castle town's pages: both generations of header and footer, their icons and badges,
// and the digit pictures of the older headers.

import { GOODS } from '../../art/figures/goods.js';
import { dress } from '../../art/figures/parts.js';
import { warrior } from '../../art/figures/warrior.js';
import { blossom, cornerFitting, crest, diamond, flakes, glow, goldLeaf, goldTrim, katana, mist, sparkle, waves } from '../../art/ornaments.js';
import { darken, lighten, mix, palette as c } from '../../art/palette.js';
import { banner, keep, torii } from '../../art/scenery.js';
import { around, circle, d, fonts, g, linear, mirrored, path, place, radial, rect, stroke, svg, text, times } from '../../art/svg.js';
import { lacquer, sheen, vermilion } from '../theme/surfaces.js';

const WIDTH = 750;
const BAR = 130;

const goldEdge = (data, width = 3.5) => [path(data, stroke(c.lacquerDeep, width + 3.5)), path(data, stroke(c.gold, width)), path(data, stroke(c.goldLight, 1))];

// --- The renewal pair: lacquer with a vermilion sash, gold rails and waves.

function renewalHeader() {
  return svg(WIDTH, BAR, [
    rect(0, 0, WIDTH, BAR, lacquer),
    g({ opacity: 0.12 }, place(440, 0, waves(310, 130, 22, c.lacquerDeep, c.gold))),
    g({ opacity: 0.35 }, place(120, 8, flakes(320, 110, 40))),
    rect(0, 0, WIDTH, 6, vermilion),
    rect(0, 0, WIDTH, BAR, linear([[0, c.white, 0.08], [0.3, c.black, 0], [1, c.black, 0.45]])),
    // A well behind the crest, and the rail under the points.
    circle(60, 62, 58, radial([[0, c.vermilionDeep, 0.9], [0.8, c.lacquerDeep, 0.9], [1, c.lacquerDeep, 0]])),
    goldEdge(`M0 ${BAR - 3}H${WIDTH}`),
    goldEdge('M0 7H750', 1.5),
  ], { density: 2 });
}

function renewalFooter() {
  return svg(WIDTH, BAR, [
    rect(0, 0, WIDTH, BAR, lacquer),
    g({ opacity: 0.14 }, place(0, 40, waves(WIDTH, 90, 26, c.lacquerDeep, c.gold))),
    rect(0, BAR - 8, WIDTH, 8, vermilion),
    rect(0, 0, WIDTH, BAR, linear([[0, c.black, 0.5], [0.25, c.black, 0], [1, c.black, 0.35]])),
    goldEdge('M0 3H750'),
    place(0, 4, cornerFitting(), { scale: 0.55 }),
    place(WIDTH, 4, cornerFitting(), { flip: true, scale: 0.55 }),
  ], { density: 2 });
}

// A tile of the footer; its icon sits in the upper part and its name on the plate below.
const footerTile = svg(92, 118, [
  rect(2, 2, 88, 114, { fill: linear([c.lacquerLight, c.lacquer, c.lacquerDeep]), stroke: c.goldDeep, strokeWidth: 2 }, 10),
  rect(5, 5, 82, 108, stroke(c.gold, 1.2), 8),
  // The name's plaque runs nearly the tile's width, so that the longest names lie on it at the smallest size.
  rect(3, 86, 86, 24, { fill: darken(c.vermilionDeep, 0.2), stroke: c.goldDeep, strokeWidth: 1 }, 5),
  rect(2, 2, 88, 114, sheen(0.12), 10),
], { slice: [14, 14, 14, 34] });

// The job's crest: a gold ring in which the job icon sits.
const crestFrame = svg(108, 108, [
  place(54, 54, [
    around(16, circle(0, -50, 4, { fill: c.gold, stroke: c.goldDeep, strokeWidth: 0.8 })),
    circle(0, 0, 48, { fill: 'none', stroke: goldTrim, strokeWidth: 6 }),
    circle(0, 0, 44, stroke(c.goldDeep, 1.2)),
  ]),
]);
const crestGround = svg(96, 96, [circle(48, 48, 46, radial([lighten(c.indigo, 0.2), c.indigo, c.indigoDeep], [0.5, 0.35, 0.65]))]);

const levelPlate = svg(104, 32, [
  path('M12 2H92L102 16L92 30H12L2 16Z', { fill: vermilion, stroke: c.goldLight, strokeWidth: 1.6 }),
  path('M14 5H90', stroke(c.white, 1.2, { strokeOpacity: 0.4 })),
]);

// A purse row: a dark well with a gold edge, the coin at its left.
const purse = svg(96, 36, [rect(1, 1, 94, 34, { fill: linear([c.lacquerDeep, c.lacquer]), stroke: c.goldDeep, strokeWidth: 2 }, 17), rect(4, 4, 88, 12, sheen(0.1), 8)], { slice: [18, 0, 18, 0] });

// Clan ranks, from the head of the clan down.
const RANKS = [
  ['plum', goldLeaf, c.vermilionDeep],
  ['bellflower', linear(['#ffffff', '#aeb8c6', '#7d8894']), c.indigoDeep],
  ['diamonds', linear(['#f2c29a', '#b8733e', '#6e3e1c']), c.lacquer],
  ['tomoe', linear([c.vermilionLight, c.vermilion]), c.lacquer],
  ['scales', linear([c.indigoLight, c.indigo]), c.lacquer],
];
const rankBadge = ([name, ink, ground]) =>
  svg(40, 40, [place(20, 20, [circle(0, 0, 19, { fill: ground, stroke: c.goldDeep, strokeWidth: 1.5 }), place(0, 0, crest(name, ink, ground), { scale: 0.34 })])]);

// The game masters' seal.
const gameMaster = svg(40, 40, [
  rect(3, 3, 34, 34, { fill: vermilion, stroke: c.goldLight, strokeWidth: 2 }, 4),
  text('運営', 20, 27, 15, { fill: c.washiLight, fontFamily: fonts.serif, fontWeight: 'bold' }),
]);

const newBadge = svg(40, 40, [
  place(20, 20, [glow(20, c.goldLight, 0.7), around(12, path('M-4 -18L0 -13L4 -18Z', c.vermilionLight)), circle(0, 0, 14, { fill: vermilion, stroke: c.goldLight, strokeWidth: 1.6 })]),
  text('新', 20, 26, 16, { fill: c.white }),
]);

// --- Footer icons, 72 by 72.

const icon = (drawing, scale) => svg(72, 72, place(36, 36, drawing, { scale }));
const ICONS = {
  MyPage: icon(place(0, 68, keep({ team: c.vermilion }), { scale: 0.32 }), 0.42),
  Avatar: icon(place(0, 84, warrior(dress('female', 'fair bright twintails blossom furisode parasol:1')), { scale: 0.54 }), 0.42),
  Battle: icon([circle(0, 0, 48, radial([c.vermilionLight, c.vermilionDeep])), mirrored(place(-26, 28, katana(), { rotate: 42, scale: 1.1 }))], 0.58),
  Gacha: icon([glow(60, c.goldLight, 0.8), place(0, 62, torii(), { scale: 0.5 }), place(0, 30, GOODS.charm, { scale: 0.42 })], 0.5),
  Clan: icon([place(-34, 66, banner(c.indigo, 'tomoe'), { scale: 0.5 }), place(-4, 70, banner(c.vermilion, 'plum'), { scale: 0.5 })], 0.62),
  Tune: icon(GOODS.hammer, 0.42),
  Equipment: icon(place(0, 84, warrior(dress('male', 'warm brave topknot kuwagata oyoroi katana')), { scale: 0.52 }), 0.42),
  Shop: icon([circle(0, 0, 52, radial([c.goldLight, c.gold, c.goldDeep])), place(0, 4, GOODS.koban, { scale: 0.7 })], 0.5),
  Menu: icon(GOODS.scroll, 0.42),
  Chat: icon([
    path('M-48 -34Q-48 -48 -34 -48H34Q48 -48 48 -34V10Q48 24 34 24H-6L-30 44L-24 24H-34Q-48 24 -48 10Z', { fill: linear([c.washiLight, c.washiDeep]), stroke: c.inkLight, strokeWidth: 3 }),
    path('M-28 -26H28M-28 -10H20M-28 6H8', stroke(c.ink, 6)),
  ], 0.62),
};

// --- The older pair: deeper lacquer, gold fittings in every corner, a vermilion plaque per button.

function olderHeader() {
  return svg(WIDTH, BAR, [
    rect(0, 0, WIDTH, BAR, linear([darken(c.lacquerLight, 0.2), c.lacquerDeep])),
    g({ opacity: 0.1 }, place(300, 30, mist(380))),
    g({ opacity: 0.45 }, place(150, 6, flakes(580, 118, 50))),
    rect(0, BAR - 12, WIDTH, 12, linear([c.vermilion, c.vermilionDeep])),
    goldEdge(`M0 ${BAR - 12}H${WIDTH}`, 2.5),
    goldEdge(`M0 ${BAR - 2}H${WIDTH}`, 2),
    place(0, 0, cornerFitting(), { scale: 0.6 }),
    place(WIDTH, 0, cornerFitting(), { flip: true, scale: 0.6 }),
  ], { density: 2 });
}

function olderFooter() {
  return svg(WIDTH, BAR, [
    rect(0, 0, WIDTH, BAR, linear([c.lacquerDeep, darken(c.lacquerLight, 0.25)])),
    g({ opacity: 0.4 }, place(0, 10, flakes(WIDTH, 110, 60))),
    rect(0, 0, WIDTH, 10, linear([c.vermilionDeep, c.vermilion])),
    goldEdge('M0 10H750', 2.5),
  ], { density: 2 });
}

const plaque = svg(100, 120, [
  path('M10 4H90Q96 4 96 10V104L50 116L4 104V10Q4 4 10 4Z', { fill: linear([c.vermilionLight, c.vermilion, c.vermilionDeep]), stroke: c.goldLight, strokeWidth: 2 }),
  path('M12 10H88V100L50 110L12 100Z', stroke(c.goldDeep, 1.4)),
  path('M10 4H90Q96 4 96 10V40H4V10Q4 4 10 4Z', sheen(0.2)),
  // A lacquer roundel, so that red and gold icons stand out from the plaque.
  circle(50, 44, 34, { fill: radial([c.lacquerLight, c.lacquer, c.lacquerDeep]), stroke: c.goldLight, strokeWidth: 1.6 }),
  circle(50, 44, 30, stroke(c.goldDeep, 1)),
], { slice: [16, 16, 16, 24] });

// A gauge's marks: rising arrows while it recovers, and a poultice while its owner may not fight.
const recovering = svg(28, 28, [
  circle(14, 14, 13, { fill: darken(c.pine, 0.2), stroke: c.pineLight, strokeWidth: 1.5 }),
  path('M8 14L14 7L20 14M8 21L14 14L20 21', stroke(lighten(c.pineLight, 0.5), 3)),
]);
const healing = svg(32, 32, [
  place(16, 16, [glow(16, c.sakura, 0.6), circle(0, 0, 12, { fill: c.washiLight, stroke: c.vermilion, strokeWidth: 2 }), path('M-3 -8H3V-3H8V3H3V8H-3V3H-8V-3H-3Z', c.vermilion)]),
]);

// --- Digit pictures, 24 by 34: white or red with a lacquer outline.

const DIGIT_INKS = { '': linear([c.white, c.washi]), _red: linear([c.vermilionLight, c.vermilion]) };
const digit = (character, fill) =>
  svg(24, 34, [text(character, 12, 29, 33, { fill, stroke: c.lacquerDeep, strokeWidth: 2.5, paintOrder: 'stroke', fontFamily: fonts.serif, fontWeight: 'bold' })]);
const slash = (fill) => svg(24, 34, [path('M17 4L7 30', { ...stroke(c.lacquerDeep, 7) }), path('M17 4L7 30', stroke(fill, 3.5))]);

function digitPictures() {
  const pictures = {};
  for (const [suffix, fill] of Object.entries(DIGIT_INKS)) {
    for (let n = 0; n < 10; n += 1) pictures[`Images/Header/Number/Num0${n}${suffix}`] = digit(String(n), fill);
    pictures[`Images/Header/Number/NumSlash${suffix}`] = slash(suffix ? c.vermilionLight : c.white);
  }
  return pictures;
}

// --- The level dial: a medallion whose ticks run round its lower half, and the needle that points along them.
// At no turn the needle points down and to the left; the game turns it anticlockwise as the level fills.

const DIAL = 120;
const polar = (degrees, r) => [Math.cos((degrees * Math.PI) / 180) * r, -Math.sin((degrees * Math.PI) / 180) * r];
// Clockwise from the right, with y downward, as the oldest header turns its needle.
const polarDown = (degrees, r) => [Math.cos((degrees * Math.PI) / 180) * r, Math.sin((degrees * Math.PI) / 180) * r];
const dialBase = svg(DIAL, DIAL, [
  place(60, 60, [
    circle(0, 0, 58, { fill: radial([c.lacquerLight, c.lacquer, c.lacquerDeep]), stroke: goldTrim, strokeWidth: 4 }),
    circle(0, 0, 52, stroke(c.goldDeep, 1.2)),
    path(d`M${polar(205, 46).join(' ')}A46 46 0 0 0 ${polar(335, 46).join(' ')}`, stroke(mix(c.vermilion, c.gold, 0.3), 6)),
    times(14, (i) => {
      const [x1, y1] = polar(205 + i * 10, 40);
      const [x2, y2] = polar(205 + i * 10, i % 13 === 0 ? 54 : 50);
      return path(d`M${x1} ${y1}L${x2} ${y2}`, stroke(c.goldLight, i % 13 === 0 ? 2.5 : 1.4));
    }),
    place(0, -30, blossom(c.gold, c.vermilion), { scale: 0.16 }),
  ]),
]);
const dialNeedle = svg(DIAL, DIAL, [
  place(60, 60, place(0, 0, [
    path('M-6 0L0 -50L6 0Z', { fill: linear([c.goldLight, c.gold]), stroke: c.lacquerDeep, strokeWidth: 1.5 }),
    place(0, -50, diamond(6, 8, { fill: c.vermilionLight, stroke: c.goldLight, strokeWidth: 1.2 })),
    circle(0, 0, 7, { fill: goldTrim, stroke: c.lacquerDeep, strokeWidth: 1.2 }),
  ], { rotate: -135 })),
]);

// --- The oldest header, drawn 640 wide: base, dial, bars, caps and the small step bar. Its dial turns about a hub
// near the screen's corner, so the dial is a framed corner piece: a quarter medallion whose scale, ticks and needle
// keep clear of its rim at both ends of the sweep, 111.5 degrees (down, a little left) at no experience to -15.5 (right,
// a little up) at full, as the needle's 20 to -107 degree turn carries it, and of the level, which stands below the hub.

const LEGACY_HUB = [23, 18];
const LEGACY_SWEEP = [111.5, -15.5];
const LEGACY_RIM = 56;
const LEGACY_BARS = [[9, 196], [41, 154], [73, 212]];
const legacyBase = svg(640, 105, [
  rect(0, 0, 640, 105, linear([c.lacquerLight, c.lacquerDeep])),
  g({ opacity: 0.3 }, place(110, 6, flakes(520, 90, 30))),
  rect(0, 96, 640, 9, vermilion),
  goldEdge('M0 96H640', 2),
  ...LEGACY_BARS.map(([y, width]) => rect(140, y - 2, width + 10, 16, { fill: c.lacquerDeep, stroke: c.goldDeep, strokeWidth: 1.5 }, 4)),
]);
// The medallion's rim meets the top and the left edge of the picture, where it is closed by straight sides.
function legacyDialFace() {
  const [hx, hy] = LEGACY_HUB;
  const [top, left] = [1.5 - hy, 1.5 - hx];
  const topEnd = Math.sqrt(LEGACY_RIM ** 2 - top ** 2);
  const leftEnd = Math.sqrt(LEGACY_RIM ** 2 - left ** 2);
  return path(d`M${left} ${top}H${topEnd}A${LEGACY_RIM} ${LEGACY_RIM} 0 0 1 ${left} ${leftEnd}Z`, {
    fill: radial([c.lacquerLight, c.lacquer, c.lacquerDeep], [0.2, 0.2, 0.9]),
    stroke: goldTrim,
    strokeWidth: 3,
  });
}
const legacyDialBase = svg(102, 98, [
  place(...LEGACY_HUB, [
    legacyDialFace(),
    path(d`M${polarDown(LEGACY_SWEEP[0], 47).join(' ')}A47 47 0 0 0 ${polarDown(LEGACY_SWEEP[1], 47).join(' ')}`, stroke(mix(c.vermilion, c.gold, 0.3), 4)),
    times(14, (i) => {
      const angle = LEGACY_SWEEP[0] - (i * (LEGACY_SWEEP[0] - LEGACY_SWEEP[1])) / 13;
      return path(d`M${polarDown(angle, 44).join(' ')}L${polarDown(angle, 50).join(' ')}`, stroke(c.goldLight, i % 13 === 0 ? 2.2 : 1.3));
    }),
    circle(0, 0, 8, { fill: goldTrim, stroke: c.lacquerDeep, strokeWidth: 1.2 }),
  ]),
]);
// Unturned it points along 91.5 degrees, so that the header's turn of 20 degrees at no experience lays it on the scale's
// first tick.
const legacyNeedle = svg(146, 146, [
  place(73, 73, place(0, 0, [
    path('M-3.5 0L0 -41L3.5 0Z', { fill: linear([c.goldLight, c.gold]), stroke: c.lacquerDeep, strokeWidth: 1.2 }),
    place(0, -40, diamond(4, 6, { fill: c.vermilionLight, stroke: c.goldLight, strokeWidth: 1 })),
  ], { rotate: LEGACY_SWEEP[0] - 20 + 90 })),
]);
const legacyBar = (colour) => svg(16, 12, [rect(0, 0, 16, 12, linear([lighten(colour, 0.35), colour, darken(colour, 0.35)]))]);
const legacyCap = (colour) => svg(6, 12, [path('M0 0H2Q7 6 2 12H0Z', linear([lighten(colour, 0.5), colour]))]);
const miniPiece = svg(4, 4, [rect(0, 0, 4, 4, c.goldLight)]);
const LEGACY_NAMES = { 1: '体力', 2: '行動', 3: '気合' };
const legacyName = (words) => svg(36, 16, [text(words, 18, 13.5, 14, { fill: c.goldLight, stroke: c.lacquerDeep, strokeWidth: 2, paintOrder: 'stroke', fontFamily: fonts.serif, fontWeight: 'bold' })]);

const GAUGE_COLOURS = { 1: '#d8432c', 2: '#3f8fd8', 3: '#e0a92b' };

export default {
  images: {
    'Bars/RenewalHeader': renewalHeader(),
    'Bars/RenewalFooter': renewalFooter(),
    'Bars/FooterTile': footerTile,
    'Bars/CrestFrame': crestFrame,
    'Bars/CrestGround': crestGround,
    'Bars/LevelPlate': levelPlate,
    'Bars/Purse': purse,
    ...Object.fromEntries(RANKS.map((rank, i) => [`Bars/ClanRank${i + 1}`, rankBadge(rank)])),
    'Bars/GameMaster': gameMaster,
    'Bars/New': newBadge,
    ...Object.fromEntries(Object.entries(ICONS).map(([name, picture]) => [`Bars/Icon/${name}`, picture])),
    'Bars/OlderHeader': olderHeader(),
    'Bars/OlderFooter': olderFooter(),
    'Bars/Plaque': plaque,
    'Bars/Recovering': recovering,
    'Bars/Healing': healing,
    ...digitPictures(),
    'Bars/LevelDial': dialBase,
    'Bars/LevelNeedle': dialNeedle,
    'Images/Header/LvBase': legacyDialBase,
    'Images/Header/LvGauge': legacyNeedle,
    ...Object.fromEntries(Object.entries(LEGACY_NAMES).map(([n, words]) => [`Images/Header/Name${n}`, legacyName(words)])),
    'Images/Header/Base': legacyBase,
    ...Object.fromEntries(Object.entries(GAUGE_COLOURS).flatMap(([n, colour]) => [
      [`Images/Header/Bar${n}`, legacyBar(colour)],
      [`Images/Header/Cap${n}`, legacyCap(colour)],
    ])),
    'Images/Header/MiniGaugePiece': miniPiece,
  },
};

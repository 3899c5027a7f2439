// The pictures of the castle town's pages, as SVG: an icon for each place, and the scenery over each page.
import { GOODS } from '../../content/art/figures/goods.js';
import { CLOTH, GOLD, INK, RED, STRAW, WOOD, bead, cord, flat, knot, line, oval, solid, stitches } from '../../content/art/figures/ink.js';
import { dress } from '../../content/art/figures/parts.js';
import { warrior } from '../../content/art/figures/warrior.js';
import { blossom, cloud, crest, flakes, glow, katana, mapleLeaf, mist, petalStorm, sparkle } from '../../content/art/ornaments.js';
import { darken, mix, palette as c } from '../../content/art/palette.js';
import { bamboo, banner, fuji, keep, moon, mountains, pampas, pine, rampart, roof, sakuraTree, torii } from '../../content/art/scenery.js';
import { around, circle, linear, mirrored, path, place, rect, svg, times } from '../../content/art/svg.js';

const ICON = 160;
const WIDTH = 750;
const HEIGHT = 230;
const GROUND = 214;

const writing = (data) => stitches(data, INK, 4, '8 3 3 3');

const lantern = [
  line('M0 -34V-24', INK, 2),
  glow(46, '#ffb14a', 0.7),
  solid(oval(0, 0, 17, 22), RED, line('M-18 -10H18M-18 0H18M-18 10H18', '#8c1f14', 1.2)),
  flat('M-9 -26H9V-20H-9ZM-9 20H9V26H-9Z', INK),
];

// A shop front, 240 by 150, that stands on the origin.
const shopFront = (curtain, emblem) => [
  rect(-100, -110, 200, 110, darken(c.wood, 0.35)),
  rect(-88, -96, 176, 96, linear(['#ffe9a8', '#e79a3c'])),
  times(9, (i) => rect(-90 + 22 * i, -96, 3, 96, darken(c.wood, 0.35))),
  times(3, (i) => flat(`M${-75 + 51 * i} -100h48v54h-48Z`, curtain)),
  place(0, -72, crest(emblem, c.washiLight, curtain), { scale: 0.38 }),
  place(0, -104, roof(128, 84, 48, { tiles: '#3b4258', trim: c.gold })),
];

// Each is about 130 across and centred on the origin.
const ICONS = {
  battle: [circle(0, 0, 50, c.vermilion), mirrored(place(-26, 28, katana(), { rotate: 42, scale: 1.15 }))],
  home: place(0, 68, keep({ team: c.indigo }), { scale: 0.32 }),
  avatar: place(0, 72, warrior(dress('female', 'fair bright twintails blossom furisode parasol:1')), { scale: 0.44 }),
  equipment: place(0, 72, warrior(dress('male', 'warm brave topknot kuwagata oyoroi katana')), { scale: 0.42 }),
  general: place(0, 72, warrior(dress('male', 'tanned veteran topknot lion jinbaori:6 warfan:3')), { scale: 0.42 }),
  team: [
    place(-50, 70, banner(c.indigo), { scale: 0.46, rotate: -6 }),
    place(24, 70, banner(c.pine), { scale: 0.46, rotate: 6 }),
    place(-16, 74, banner(), { scale: 0.56 }),
  ],
  shop: place(0, 50, shopFront(c.indigo, 'sakura'), { scale: 0.6 }),
  gacha: [place(0, 10, glow(60, c.goldLight)), place(0, 62, torii(), { scale: 0.56 }), place(0, 30, GOODS.charm, { scale: 0.44 })],
  tutorial: [
    mirrored(cord('M14 20L38 68', WOOD, 7)),
    solid(oval(0, -6, 52), CLOTH, line(oval(0, -6, 44), INK, 9), line(oval(0, -6, 26), INK, 6), circle(0, -6, 13, RED)),
    cord('M2 -8L58 -58', STRAW, 4),
    flat('M42 -44L46 -64L64 -76L60 -60L76 -62L62 -44Z', RED),
  ],
  notices: [
    cord('M0 0V70', WOOD, 12),
    solid('M-56 -40L0 -58L56 -40V32H-56Z', STRAW, writing('M36 -28V22M18 -32V10M0 -32V22M-18 -32V16M-36 -28V4')),
    cord('M-66 -38L0 -62L66 -38', darken(c.wood, 0.2), 9),
  ],
  chat: place(0, 0, [solid('M-36 -62H36V62H-36Z', CLOTH, writing('M18 -48V-4M0 -48V-14M-18 -48V-24')), flat('M-36 14H36V30H-36Z', RED), place(0, 22, knot(GOLD), { scale: 1.7 })], { rotate: 14 }),
  settings: [around(10, flat('M-11 -64H11L15 -42H-15Z', WOOD)), solid(oval(0, 0, 50), WOOD), place(0, 0, crest('tomoe', GOLD, INK), { scale: 0.76 }), bead(0, 0, 5, GOLD)],
  tune: GOODS.hammer,
  item: GOODS.gourd,
  scenario: GOODS.scroll,
  koban: GOODS.koban,
  zeni: GOODS.zeni,
  chest: GOODS.chest,
  stone: GOODS.stone,
  dango: GOODS.dango,
  // A lacquered plate with a brushed cross, for the tile that closes a drawer.
  close: [
    solid(oval(0, 0, 50), c.lacquerLight),
    circle(0, 0, 43, { fill: 'none', stroke: c.gold, strokeWidth: 4 }),
    line('M-22 -22L22 22M22 -22L-22 22', c.vermilionDeep, 17),
    line('M-22 -22L22 22M22 -22L-22 22', c.vermilion, 12),
  ],
  hoard: [glow(80, c.goldLight), place(-24, -16, GOODS.chest, { scale: 0.78 }), place(22, 22, GOODS.chest, { scale: 0.82 }), place(56, -46, sparkle(18))],
};

const sky = (...colours) => rect(0, 0, WIDTH, HEIGHT, linear(colours));
const ground = (colour) => rect(0, GROUND - 6, WIDTH, HEIGHT, linear([colour, darken(colour, 0.5)]));
const hills = (colour, haze, seed) => place(-20, GROUND, mountains(WIDTH + 40, 110, colour, haze, seed));
const standing = (x, drawing, scale = 1, flip = false) => place(x, GROUND + 6, drawing, { scale, flip });
const keeper = (sex, outfit) => place(640, HEIGHT + 34, warrior(dress(sex, outfit)), { scale: 0.76, flip: true });
const lanterns = (xs) => [path('M0 4Q375 40 750 4', { fill: 'none', stroke: INK, strokeWidth: 2 }), xs.map((x) => place(x, 46, lantern, { scale: 0.9 }))];
const dusk = (colour) => mix(colour, c.indigoDeep, 0.35);

// The page's title covers the left third, and whoever keeps the place stands at the right.
const SCENES = {
  castle: () => [
    sky('#6fa8dc', '#f8e3d0'),
    standing(250, fuji(), 0.7),
    hills(c.pine, c.sakuraLight, 3),
    standing(470, keep(), 0.48),
    ground(c.pineLight),
    standing(340, sakuraTree(), 0.5),
    petalStorm(WIDTH, HEIGHT, 14),
    keeper('female', 'fair sly ponytail:11 foxmask shinobi:5 scarf'),
  ],
  camp: () => [
    sky('#3a1c3c', '#e8793c', '#ffd98a'),
    hills('#4a2438', '#e8793c', 5),
    standing(375, rampart(400, { team: c.vermilion, shade: dusk }), 0.95),
    [300, 370, 440, 510].map((x, i) => standing(x, banner(i % 2 ? c.indigo : c.vermilion), 0.74)),
    keeper('male', 'warm brave spiky antlers gusoku banner jumonji'),
  ],
  market: () => [
    sky(c.indigoDeep, '#7a3a62', '#f0a060'),
    hills(c.indigoDeep, '#7a3a62', 2),
    ground('#6b4a34'),
    [[60, c.pine, 'feathers'], [280, c.vermilion, 'tomoe'], [500, c.indigo, 'sakura'], [720, c.purple, 'bellflower']].map(([x, ...sign]) => standing(x, shopFront(...sign), 0.9)),
    lanterns([170, 390, 560]),
    keeper('female', 'warm bright buns ribbon kosode:1'),
  ],
  forge: () => [
    sky(c.lacquerDeep, '#5a1a10', '#d2571c'),
    place(440, GROUND, glow(240, '#ffb14a', 0.9)),
    [330, 385, 440, 495, 550].map((x, i) => place(x, 170 - 12 * (2 - Math.abs(i - 2)), katana(), { scale: 1.25, rotate: 9 * (i - 2) })),
    ground('#3a2018'),
    flakes(WIDTH, HEIGHT, 70, '#ffcf6a'),
    keeper('male', 'tanned veteran topknot headband:1 dogi:3 club'),
  ],
  shrine: () => [
    sky(c.indigoDeep, c.purple, '#c9709a'),
    place(440, 104, moon(62)),
    hills(c.indigoDeep, c.purple, 4),
    [20, 70, 290, 730].map((x, seed) => standing(x, bamboo(260, c.pine, seed + 1))),
    ground(c.pineDeep),
    standing(440, torii(), 0.86),
    flakes(WIDTH, HEIGHT, 40, c.goldLight),
    keeper('female', 'fair gentle princess tiara miko bells'),
  ],
  treasury: () => [
    sky(c.goldLight, c.gold, c.goldDeep),
    place(40, 30, mist(420)),
    place(400, 50, cloud(), { scale: 0.8 }),
    standing(290, pine(), 0.7),
    ground(c.vermilionDeep),
    [[400, 180, 0.9], [500, 186, 0.8], [452, 122, 0.8]].map(([x, y, scale]) => place(x, y, GOODS.chest, { scale })),
    keeper('male', 'tanned bright topknot sunburst jinbaori:6 warfan'),
  ],
  teahouse: () => [
    sky('#f2b36a', '#fbe9c6'),
    hills('#b5532e', '#fbe0b0', 6),
    ground('#a9824a'),
    standing(440, shopFront(c.vermilion, 'sakura'), 1.1),
    [40, 130, 280].map((x, seed) => standing(x, pampas(110, '#8a6a2a', c.washiLight, seed + 1))),
    petalStorm(WIDTH, HEIGHT, 12, 2, [mapleLeaf(), mapleLeaf(c.vermilionLight)]),
    keeper('female', 'fair gentle bob blossom kosode:3 parasol:1'),
  ],
  hall: () => [
    sky(c.lacquer, c.vermilionDeep),
    place(450, 115, [glow(170, c.gold, 0.7), place(0, 0, blossom(c.gold, c.goldDeep), { scale: 2, opacity: 0.5 })]),
    place(380, HEIGHT + 44, warrior(dress('male', 'fair cool swept:11 cowl jinbaori:2 beads tachi')), { scale: 0.68 }),
    place(510, HEIGHT + 44, warrior(dress('male', 'warm sly spiky crescent jinbaori:2 eyepatch')), { scale: 0.68 }),
    keeper('male', 'warm fierce topknot nanban cape flameblade'),
  ],
};

export const iconUrl = (name) => `/town/icon/${name}.svg`;
export const sceneUrl = (name) => `/town/scene/${name}.svg`;

/** The document at one of those addresses, or undefined. */
export function drawing(kind, name) {
  if (kind === 'icon' && Object.hasOwn(ICONS, name)) return svg(ICON, ICON, place(ICON / 2, ICON / 2, ICONS[name]));
  if (kind === 'scene' && Object.hasOwn(SCENES, name)) return svg(WIDTH, HEIGHT, SCENES[name]());
  return undefined;
}

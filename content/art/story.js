// The scenery and the people of the story's chapters.

import { rank } from './army.js';
import { cast, guideLook } from './figures/cast.js';
import { storyFigure } from './figures/pictures.js';
import { cloud, flakes, glow, mist, petalStorm } from './ornaments.js';
import { darken, mix, palette as c } from './palette.js';
import { bamboo, banner, fuji, keep, moon, mountains, pampas, pine, sakuraBranch, sakuraTree, torii } from './scenery.js';
import { ellipse, linear, path, place, rect, svg, times } from './svg.js';

const [WIDTH, HEIGHT] = [750, 1334];
const HORIZON = 760;

const sky = (colours) => rect(0, 0, WIDTH, HORIZON + 60, linear(colours));
const ground = (far, near) => rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, linear([far, near]));
const road = (colour) => path(`M350 ${HORIZON}H400Q430 1000 640 ${HEIGHT}H110Q340 1000 350 ${HORIZON}Z`, colour);

const village = () => [
  sky(['#5f9fdc', '#b9dcf0', '#fdeedd']),
  place(140, 230, cloud(c.white, '#cfe2f2'), { scale: 0.8, opacity: 0.9 }),
  place(620, 340, cloud(c.white, '#cfe2f2'), { scale: 0.6, flip: true, opacity: 0.9 }),
  place(430, 690, fuji('#6d8fc4', '#cfe2f2'), { scale: 1.25 }),
  place(0, HORIZON + 4, mountains(WIDTH, 130, '#6f9f7c', '#d5e6cf', 4)),
  ground('#b4cf86', '#4f8546'),
  road('#dcc89a'),
  place(150, HORIZON + 14, keep(), { scale: 0.42 }),
  [[560, 800, 0.55], [700, 900, 1], [40, 930, 1.1]].map(([x, y, scale], seed) => place(x, y, sakuraTree({ seed }), { scale })),
  place(-20, 70, sakuraBranch({ seed: 2 }), { scale: 1.25 }),
  petalStorm(WIDTH, HEIGHT, 46, 3),
];

const siege = () => [
  sky(['#1a0b16', '#6a1c22', '#e8642a']),
  place(375, 600, glow(480, '#ffb347', 0.8)),
  place(0, HORIZON + 4, mountains(WIDTH, 170, '#3a1420', '#a83a26', 6)),
  ground('#4a2020', c.lacquerDeep),
  place(375, HORIZON + 20, keep({ lit: true, shade: (colour) => mix(colour, '#3a1018', 0.45) }), { scale: 1.3 }),
  times(3, (i) => place(0, 850 + i * 110, rank(WIDTH, 500, darken('#3a1420', i * 0.3), { scale: 0.6 + i * 0.3, seed: i + 4 }))),
  [30, 670].map((x) => place(x, 1010, banner(c.lacquer, 'diamonds', c.vermilionLight), { scale: 1.9 })),
  flakes(WIDTH, HEIGHT, 90, '#ffb347', 2),
];

const shrine = () => [
  sky(['#05071a', '#16275a', '#4a68a4']),
  flakes(WIDTH, 520, 70, c.goldLight, 7),
  place(520, 230, [glow(300, '#dfe8ff', 0.5), moon(115)]),
  place(300, 320, mist(380, '#8ea6d6', 3), { opacity: 0.6 }),
  place(0, HORIZON + 4, mountains(WIDTH, 200, '#16234d', '#3c5890', 2)),
  ground('#22365a', '#0b1424'),
  road('#5a6a8c'),
  ellipse(375, 850, 330, 26, { fill: c.black, opacity: 0.25 }),
  place(600, 800, pine({ needles: '#14303a', bark: '#10141f' }), { scale: 1.1, flip: true }),
  place(375, 850, torii(darken(c.vermilion, 0.2)), { scale: 2.1 }),
  [10, 52, 96, 716, 748].map((x, seed) => place(x, 1040, bamboo(900 - seed * 40, '#25574f', seed + 1))),
  [150, 620].map((x, seed) => place(x, 1050, pampas(190, '#101c30', '#b8c6e6', seed + 1))),
];

const SCENERY = new Map(Object.entries({ village, siege, shrine }));
const MOODS = ['smile', 'talk', 'angry', 'sad', 'surprised'];

const lookNamed = (name) => cast.find((warrior) => warrior.name === name).look;
const PEOPLE = new Map([
  ['guide', guideLook],
  ['warlord', lookNamed('黒鉄')],
  ['priestess', lookNamed('白雪')],
  ['fox', lookNamed('玉藻')],
]);

/** The SVG document of a scenery ("shrine") or of a person in a mood ("guide-smile"); nothing for any other name. */
export function storyPicture(name, heroLook) {
  if (SCENERY.has(name)) return svg(WIDTH, HEIGHT, SCENERY.get(name)());
  const [person, mood] = name.split('-');
  const look = person === 'hero' ? heroLook : PEOPLE.get(person);
  return look && MOODS.includes(mood) ? storyFigure(look, mood) : undefined;
}

// What lies beside the screen in a window wider than it, and above and below it in one that is taller: a lacquered
// wall with a wave ground that darkens away from the game, held at the screen's edge by a vermilion pillar.
// Both are drawn for the left (and the top) side, whose edge against the screen is the right (and the bottom) one.

import { cloud, cornerFitting, flakes, gameCrest, goldLeaf, goldTrim, mist, waves } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { g, linear, place, radial, rect, svg } from '../../art/svg.js';

const SCREEN_HEIGHT = 1334;
const [SIDE_WIDTH, END_HEIGHT] = [1250, 700];
const PILLAR = 34;

// The pillar along the edge that meets the screen, from (0, 0), `length` long, running down.
const pillar = (length) => [
  rect(0, 0, PILLAR, length, linear([[0, c.vermilionDeep], [0.45, c.vermilion], [1, c.vermilionDeep]], [0, 0, 1, 0])),
  rect(0, 0, 5, length, goldTrim),
  rect(PILLAR - 5, 0, 5, length, goldTrim),
  ...[0, 0.5, 1].map((at) => place(PILLAR / 2, Math.min(Math.max(at * length, 40), length - 40), rect(-PILLAR / 2 - 6, -18, PILLAR + 12, 36, goldLeaf, 4))),
];

// Darkens towards the far side: `towards` is the gradient's direction in fractions of the box.
const fadeAway = (width, height, towards) =>
  rect(0, 0, width, height, linear([[0, c.lacquerDeep, 0], [0.55, c.lacquerDeep, 0.45], [1, c.black, 0.85]], towards));

const wall = (width, height) => [
  rect(0, 0, width, height, c.lacquer),
  waves(width, height, 58, '#1d1416', '#46331f'),
  rect(0, 0, width, height, radial([[0.35, c.black, 0], [1, c.black, 0.5]], [0.5, 0.5, 0.7])),
];

const side = svg(SIDE_WIDTH, SCREEN_HEIGHT, [
  wall(SIDE_WIDTH, SCREEN_HEIGHT),
  g({ opacity: 0.22 }, place(SIDE_WIDTH - 330, SCREEN_HEIGHT / 2, gameCrest(), { scale: 1.6 })),
  g(
    { opacity: 0.36 },
    place(SIDE_WIDTH - 260, 170, mist(420, goldLeaf, 4), { scale: 1.2 }),
    place(SIDE_WIDTH - 420, 1120, mist(520, goldLeaf, 9), { scale: 1.3 }),
    place(SIDE_WIDTH - 200, 330, cloud(), { scale: 0.9, flip: true }),
    place(SIDE_WIDTH - 560, 980, cloud(), { scale: 1.1 }),
  ),
  place(SIDE_WIDTH - 700, 0, flakes(700, SCREEN_HEIGHT, 160, c.gold, 11)),
  fadeAway(SIDE_WIDTH, SCREEN_HEIGHT, [1, 0, 0, 0]),
  place(SIDE_WIDTH - PILLAR, 0, pillar(SCREEN_HEIGHT)),
  place(SIDE_WIDTH - PILLAR, 0, cornerFitting(), { flip: true }),
  g({ transform: `translate(${SIDE_WIDTH - PILLAR} ${SCREEN_HEIGHT}) scale(-1 -1)` }, cornerFitting()),
]);

const end = svg(750, END_HEIGHT, [
  wall(750, END_HEIGHT),
  g({ opacity: 0.45 }, place(160, END_HEIGHT - 170, mist(360, goldLeaf, 6)), place(560, END_HEIGHT - 300, cloud(), { scale: 0.9 })),
  place(0, END_HEIGHT - 320, flakes(750, 300, 70, c.gold, 13)),
  fadeAway(750, END_HEIGHT, [0, 1, 0, 0]),
  place(0, END_HEIGHT, pillar(750), { rotate: -90 }),
]);

export default { images: { 'Theme/Surround': side, 'Theme/SurroundEnd': end } };

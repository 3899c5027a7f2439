// The paintings around the battle's grid. The ground lies flat; the horizon and the foreground stand on it, facing the camera.

import { flakes, glow, mapleLeaf, mist, petal, crest } from './ornaments.js';
import { darken, lighten, mix, palette as c } from './palette.js';
import { banner, fuji, keep, mountains, pampas, pine, sakuraTree, torii } from './scenery.js';
import { blur, circle, d, ellipse, g, linear, path, place, radial, random, rect, stroke, svg, times } from './svg.js';

const UNIT = 80; // Pixels to a cell.
const WIDTH = 26 * UNIT;
const MIDDLE = WIDTH / 2;
const TEAMS = [{ colour: c.indigo, emblem: 'diamonds' }, { colour: c.vermilion, emblem: 'sakura' }];

export const SPRING_PLAIN = {
  sky: ['#4f8fd0', '#8fc3e8', '#d5ebf2', '#fdf3dc'],
  sun: '#fffbe6',
  haze: '#dcebe4',
  far: '#6485b8',
  hills: '#5c8f72',
  grass: ['#41703a', '#6c9c48', '#9cbf62'],
  earth: '#c9b67c',
  treetops: [c.sakura, '#f9cfda', '#f0a2b8', '#86b356'],
  plume: '#f4f0d0',
  fallen: [c.sakuraLight, c.sakura].map((colour) => petal(colour)),
};
export const AUTUMN_PLAIN = {
  sky: ['#4a3570', '#b8506a', '#f29455', '#ffdd96'],
  sun: '#fff3c4',
  haze: '#f7c990',
  far: '#7a4f80',
  hills: '#8a5a4e',
  grass: ['#5d632c', '#8f9440', '#c2b45c'],
  earth: '#d2b070',
  treetops: ['#dc3a1c', '#f07a26', '#f4b53a', '#b92a20'],
  plume: '#fff1cf',
  fallen: [c.vermilion, c.vermilionLight, '#f4b53a'].map((colour) => mapleLeaf(colour)),
};

const pick = (list, next) => list[Math.floor(next(0, list.length))];
const blot = (colour, opacity) => radial([[0, colour, opacity], [0.55, colour, opacity * 0.6], [1, colour, 0]]);

/** A few blades of grass, `size` tall. */
export const tuft = (size, colour) =>
  path(d`M${-size * 0.3} 0Q${-size * 0.35} ${-size * 0.4} ${-size * 0.6} ${-size * 0.7}Q${-size * 0.2} ${-size * 0.5} ${-size * 0.1} ${-size * 0.2}Q${-size * 0.1} ${-size * 0.6} ${size * 0.08} ${-size}Q${size * 0.1} ${-size * 0.5} ${size * 0.14} ${-size * 0.2}Q${size * 0.3} ${-size * 0.55} ${size * 0.62} ${-size * 0.66}Q${size * 0.36} ${-size * 0.36} ${size * 0.3} 0Z`, colour);

/** Seen from above, 26 by 24 cells. Its pivot is the far edge's middle; a grid's middle lies about 7 cells nearer. */
export function ground({ grass: [deep, green, pale], earth, haze, fallen }) {
  const [height, centre] = [24 * UNIT, 7.2 * UNIT];
  const next = random(5);
  const somewhere = (drawing, options) => place(next(0, WIDTH), next(0, height), drawing, options);
  const inGrid = (x, y) => Math.abs(x - MIDDLE) < 5.6 * UNIT && Math.abs(y - centre) < 5.4 * UNIT;
  const road = d`M0 ${centre + 90}Q${MIDDLE - 620} ${centre - 70} ${MIDDLE - 300} ${centre}T${MIDDLE + 300} ${centre - 10}T${WIDTH} ${centre - 80}`;
  const growth = () => {
    const [x, y] = [next(0, WIDTH), next(0, height)];
    const size = inGrid(x, y) ? next(6, 12) : next(11, 24);
    return place(x, y, tuft(size, pick([deep, darken(green, 0.14), lighten(pale, 0.12)], next)), { opacity: inGrid(x, y) ? 0.5 : 0.8, flip: next() < 0.5 });
  };
  const pebble = () => [ellipse(1, 2, 5, 3.4, { fill: darken(earth, 0.5), opacity: 0.5 }), ellipse(0, 0, 4.6, 3.2, mix(c.stone, earth, next(0.2, 0.7)))];
  return svg(WIDTH, height, [
    rect(0, 0, WIDTH, height, linear([green, mix(green, deep, 0.25), deep, darken(deep, 0.2)])),
    ellipse(MIDDLE, centre, 8.4 * UNIT, 7.4 * UNIT, radial([[0, pale, 0.95], [0.7, mix(pale, green, 0.3), 0.8], [1, green, 0]])),
    times(260, () => somewhere(ellipse(0, 0, next(50, 170), next(25, 70), blot(pick([deep, green, pale], next), 0.34)))),
    [170, 130, 96, 64].map((width) => path(road, stroke(earth, width, { opacity: 0.2 }))),
    times(26, () => ellipse(MIDDLE + next(-420, 420), centre + next(-330, 330), next(40, 110), next(24, 56), blot(earth, 0.5))),
    times(150, () => place(next(0, WIDTH), centre + next(-70, 70), pebble(), { scale: next(0.4, 1) })),
    times(5200, growth),
    times(900, () => somewhere(pick(fallen, next), { scale: next(0.07, 0.13), rotate: next(0, 360), opacity: 0.85 })),
    rect(0, 0, WIDTH, 2.2 * UNIT, linear([[0, haze, 0.4], [1, haze, 0]])),
  ], { pivot: [0.5, 1], ppu: UNIT, density: 1 });
}

/** A camp curtain on its poles, 2 x `half` by 52. */
function campCurtain(half, { colour, emblem }) {
  const poles = times(Math.round(half / 32) + 1, (_, t) => (2 * t - 1) * half);
  const between = poles.slice(1).map((x, i) => [poles[i], x]);
  return [
    ellipse(0, 0, half + 14, 7, blot(c.black, 0.5)),
    between.map(([from, to]) => [
      path(d`M${from} -46Q${(from + to) / 2} -39 ${to} -46V-3Q${(from + to) / 2} 2 ${from} -3Z`, linear([c.washiDeep, c.washiLight, c.washi], [0, 0, 1, 0])),
      path(d`M${from} -43Q${(from + to) / 2} -36 ${to} -43M${from} -7Q${(from + to) / 2} -2 ${to} -7`, stroke(colour, 7, { strokeLinecap: 'butt' })),
      place((from + to) / 2, -22, crest(emblem, colour, c.washiLight), { scale: 0.21 }),
    ]),
    poles.map((x) => [path(d`M${x} 0V-52`, stroke(c.lacquer, 3)), circle(x, -53, 2.6, c.gold)]),
  ];
}

const camp = (team) => [
  [-128, -70, 60, 122].map((x, i) => place(x, -8, banner(team.colour, team.emblem), { scale: 0.38 + (i % 2) * 0.04 })),
  campCurtain(128, team),
];

function woods({ treetops, haze, hills }, count, scale, fade, seed) {
  const next = random(seed);
  const hazy = (colour) => mix(colour, haze, fade);
  const tree = (i) =>
    i % 4 === 1
      ? pine({ needles: hazy(c.pine), bark: hazy(c.ink), seed: i })
      : sakuraTree({ bloom: hazy(pick(treetops, next)), bark: hazy(darken(hills, 0.55)), seed: i });
  // The middle is left low, so that the mountain shows.
  return times(count, (i, t) => place(t * WIDTH + next(-16, 16), next(-6, 6), tree(i), { scale: scale * next(0.8, 1.15) * Math.min(1.25, 0.62 + Math.abs(t - 0.5) * 2.6), flip: next() < 0.5 }));
}

/** All that lies beyond the ground, 26 by 12 cells. What matters is in the lowest four, which the header leaves free. */
export function horizon(season) {
  const { sky, sun, haze, far, hills, grass } = season;
  const [height, foot] = [12 * UNIT, 11.5 * UNIT];
  const next = random(9);
  const streak = () => ellipse(next(0, WIDTH), foot - next(190, 800), next(120, 330), next(6, 16), { fill: pick([sun, haze, far], next), opacity: 0.4 });
  const goose = (i) => place(MIDDLE + 330 + i * 17, foot - 262 + Math.abs(i - 2) * 8, path('M-14 -4Q-6 -8 0 0Q6 -10 15 -8Q6 -5 0 4Q-6 -4 -14 -4Z', darken(far, 0.5)), { scale: 0.55 });
  const hazy = (colour) => mix(colour, mix(far, haze, 0.4), 0.45);
  return svg(WIDTH, height, [
    rect(0, 0, WIDTH, foot - 20, linear([sky[0], [0.5, sky[1]], [0.71, sky[2]], [0.88, sky[3]]])),
    place(MIDDLE + 250, foot - 205, [glow(330, sun, 0.75), circle(0, 0, 52, sun)]),
    g({ filter: blur(4) }, times(34, streak)),
    place(0, foot - 90, mountains(WIDTH, 105, mix(far, haze, 0.4), haze, 3)),
    place(MIDDLE - 230, foot - 80, fuji(far, haze, mix(c.white, sun, 0.5)), { scale: 0.84 }),
    times(6, goose),
    place(0, foot - 50, mountains(WIDTH, 92, mix(far, hills, 0.5), haze, 8)),
    place(MIDDLE + 395, foot - 100, keep({ team: c.indigoDeep, shade: hazy }), { scale: 0.23 }),
    times(7, (i, t) => place(t * WIDTH + 40, foot - 104 - (i % 3) * 18, mist(260, lighten(haze, 0.45), i), { scale: 0.55, opacity: 0.65 })),
    place(0, foot - 10, mountains(WIDTH, 84, hills, mix(grass[1], haze, 0.45), 14)),
    place(0, foot - 32, woods(season, 62, 0.2, 0.4, 2)),
    rect(0, foot - 40, WIDTH, 80, linear([[0, mix(grass[1], haze, 0.5), 0], [0.2, mix(grass[1], haze, 0.42)], [0.6, mix(grass[1], haze, 0.3)], [1, grass[1], 0]])),
    place(MIDDLE, foot - 16, torii(), { scale: 0.24 }),
    place(0, foot - 12, woods(season, 34, 0.33, 0.08, 6)),
    TEAMS.map((team, i) => place(MIDDLE + (i ? 340 : -340), foot + 14, camp(team))),
    times(90, (_, t) => place(t * WIDTH + next(-8, 8), foot + next(14, 32), tuft(next(10, 19), pick(grass, next)))),
  ], { pivot: [0.5, 0.5 / 12], ppu: UNIT, density: 1.25 });
}

/** Sharpened stakes lashed into a fence, 2 x `half` by 62. */
const palisade = (half) => [
  times(Math.round(half / 13), (_, t) => [-16, 16].map((rotate) =>
    place((2 * t - 1) * half, -28, [path('M-3 32V-26L0 -36L3 -26V32Z', { fill: rotate < 0 ? darken(c.wood, 0.15) : lighten(c.wood, 0.15), stroke: c.ink, strokeWidth: 1 })], { rotate }))),
  path(d`M${-half - 12} -27H${half + 12}`, stroke(c.ink, 7)),
  path(d`M${-half - 12} -27H${half + 12}`, stroke(lighten(c.wood, 0.25), 4.5)),
];

/** The tall grass and the fences in front of the grid, 26 by 2 cells. */
export function foreground({ grass, plume, treetops }) {
  const [height, foot] = [2 * UNIT, 1.8 * UNIT];
  const next = random(21);
  const shrub = (colour) => [[darken(colour, 0.4), 15, 0], [colour, 10, 6], [lighten(colour, 0.3), 4.5, 11]].map(([fill, size, lift]) =>
    times(16, () => circle(next(-34, 34), -14 - lift + next(-11, 9), size * next(0.7, 1.1), fill)));
  return svg(WIDTH, height, [
    [-820, -300, 300, 820].map((x) => place(MIDDLE + x, foot - 10, palisade(92))),
    times(15, (_, t) => place(t * WIDTH + 70 + next(-40, 40), foot - 6, shrub(pick(treetops, next)), { scale: next(0.7, 1.05) })),
    times(52, (i, t) => place(t * WIDTH + next(-14, 14), foot + next(0, 10), pampas(next(48, 92), darken(pick(grass, next), 0.22), plume, i))),
    times(170, (_, t) => place(t * WIDTH + next(-5, 5), foot + next(4, 15), tuft(next(18, 34), darken(grass[0], next(0, 0.3))))),
  ], { pivot: [0.5, 0.1], ppu: UNIT, density: 1.5 });
}

/** A bank of mist with motes in it, 6 by 1 cells, to drift before the horizon. */
export const driftingMist = ({ haze, sun }) =>
  svg(480, 80, [
    [[170, 46, 170, 22], [310, 32, 165, 18]].map(([x, y, rx, ry]) => ellipse(x, y, rx, ry, blot(lighten(haze, 0.6), 0.6))),
    place(40, 10, flakes(400, 60, 14, sun, 3)),
  ], { ppu: UNIT });

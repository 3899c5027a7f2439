// Decorative pieces in the game's manner. Each is drawn about the origin, for `place`, and stays a vector.

import { darken, palette as c } from './palette.js';
import {
  around, circle, d, ellipse, g, linear, mirrored, path, place, polygon, radial, random, rect, stroke, times,
} from './svg.js';

/** Polished gold, for trim. */
export const goldTrim = linear([c.goldLight, c.gold, '#b0842e', c.gold, '#94701f']);
/** Matt gold leaf, for surfaces. */
export const goldLeaf = linear([c.goldLight, c.gold, '#b08430'], [0, 0, 0.35, 1]);

/** A soft round light. */
export const glow = (r, colour, opacity = 1) =>
  circle(0, 0, r, radial([[0, colour, opacity], [0.3, colour, 0.55 * opacity], [0.65, colour, 0.14 * opacity], [1, colour, 0]]));

export const sparkle = (r, fill = c.white) => path(d`M0 ${-r}Q${r / 9} ${-r / 9} ${r} 0Q${r / 9} ${r / 9} 0 ${r}Q${-r / 9} ${r / 9} ${-r} 0Q${-r / 9} ${-r / 9} 0 ${-r}Z`, fill);

export const diamond = (halfWidth, halfHeight, style) =>
  polygon([[0, -halfHeight], [halfWidth, 0], [0, halfHeight], [-halfWidth, 0]], style);

const PETAL = 'M0 -3C-19 -14 -22 -36 -8 -49L0 -41L8 -49C22 -36 19 -14 0 -3Z';

/** A cherry petal, 50 long, that points up from the origin. */
export const petal = (fill = linear([c.sakuraLight, c.sakura, c.sakuraDeep])) => path(PETAL, fill);

/** A cherry blossom of radius 50. */
export const blossom = (fill, heart = c.sakuraDeep) =>
  around(5, petal(fill)) + around(5, path('M0 0V-17', stroke(heart, 2.5)) + circle(0, -19, 3, heart)) + circle(0, 0, 6, heart);

/** A maple leaf of radius 50. */
export function mapleLeaf(colour = c.vermilion) {
  const lobes = (drawing) => times(7, (i) => place(0, 12, drawing, { rotate: (i - 3) * 38, scale: 1 - 0.06 * (i - 3) ** 2 })).join('');
  const vein = stroke(darken(colour, 0.35), 2);
  return lobes(path('M0 4Q-20 -26 0 -64Q20 -26 0 4Z', colour)) + lobes(path('M0 0V-44', vein)) + path('M0 12Q0 34 7 48', vein);
}

/** Petals, or the given `leaves`, blown over an area whose corner is the origin. */
export function petalStorm(width, height, count, seed = 1, leaves = [petal()]) {
  const next = random(seed);
  const blown = () => ({ scale: next(0.14, 0.42), rotate: next(0, 360), opacity: next(0.55, 1) });
  const tilted = (i) => g({ transform: d`scale(${next(0.5, 1)} 1)` }, leaves[i % leaves.length]);
  return times(count, (i) => place(next(0, width), next(0, height), tilted(i), blown())).join('');
}

/** A sword whose guard is at the origin and whose point is 100 above. */
export const katana = (blade = linear([c.white, c.steel, '#7d8894'], [0, 0, 1, 0]), fittings = c.gold) =>
  [
    path('M-3 0Q-4 -55 3 -92L9 -101Q4 -55 3.5 0Z', blade),
    rect(-3.2, 0, 6.8, 29, c.lacquerLight, 2),
    times(4, (i) => place(0.2, 7 + i * 5.4, diamond(2, 2, fittings))),
    rect(-3.8, 27, 8, 4, fittings, 1.5),
    ellipse(0, 0, 9, 2.6, fittings),
  ].flat().join('');

// Each design fills a circle of radius 50.
const CREST_DESIGNS = {
  sakura: (ink, ground) => blossom(ink, ground),
  bellflower: (ink, ground) =>
    around(5, path('M0 0L-20 -27Q-19 -42 0 -50Q19 -42 20 -27Z', { fill: ink, stroke: ground, strokeWidth: 2 }) + path('M0 -10V-26', stroke(ground, 2.5))) +
    circle(0, 0, 7, { fill: ink, stroke: ground, strokeWidth: 2.5 }),
  plum: (ink) => around(5, circle(0, -32, 17, ink)) + circle(0, 0, 10, ink),
  tomoe: (ink) => around(3, path('M-4 -42A18 18 0 1 0 17 -24Q38 -14 40 22Q56 -16 26 -38Q12 -47 -4 -42Z', ink)),
  diamonds: (ink) => [[0, -19], [26, 0], [0, 19], [-26, 0]].map(([x, y]) => place(x, y, diamond(23, 16.5, ink))).join(''),
  scales: (ink) => [[0, -48], [-21, -12], [21, -12]].map(([x, y]) => polygon([[x, y], [x + 21, y + 36], [x - 21, y + 36]], ink)).join(''),
  feathers: (ink, ground) =>
    [45, -45].map((rotate) => place(0, 0, [
      path('M0 -50Q15 -44 14 -26V28L2 38V50H-2V38L-14 28V-26Q-15 -44 0 -50Z', { fill: ink, stroke: ground, strokeWidth: 2 }),
      path('M0 -42V38M-14 -30L0 -20L14 -30M-14 -22L0 -12L14 -22M-14 8L0 18L14 8', stroke(ground, 1.8)),
    ], { rotate })).join(''),
  fan: (ink, ground) =>
    path('M-48 -10A58 58 0 0 1 48 -10L19 11A24 24 0 0 0 -19 11Z', ink) + circle(0, -16, 11, ground) +
    times(5, (i) => place(0, 26, path('M0 13V-28', stroke(ink, 3)), { rotate: (i - 2) * 24 })).join(''),
};
export const CRESTS = Object.keys(CREST_DESIGNS);

/** A family crest of radius 50, in a ring; `ground` is the colour it lies on. */
export const crest = (name, ink = c.gold, ground = c.lacquer) =>
  circle(0, 0, 47, stroke(ink, 6)) + place(0, 0, CREST_DESIGNS[name](ink, ground), { scale: 0.8 });

/** The game's own crest, of radius 100: a blossom held between two swords. */
export const gameCrest = () =>
  [
    around(16, circle(0, -84, 15.5, { fill: c.gold, stroke: c.goldDeep, strokeWidth: 1 })),
    circle(0, 0, 90, goldTrim),
    circle(0, 0, 84, c.lacquer),
    around(32, circle(0, -79, 1.7, c.gold)),
    circle(0, 0, 73, { fill: radial([c.vermilionLight, c.vermilion, c.vermilionDeep], [0.5, 0.35, 0.7]), stroke: c.gold, strokeWidth: 2.5 }),
    mirrored(place(-7, 46, katana(), { rotate: 33, scale: 1.12 })),
    place(0, -30, blossom(goldLeaf, c.vermilionDeep), { scale: 0.66 }),
  ].join('');

/** Bands of mist as on a folding screen, about `width` by 70. */
export function mist(width, fill = goldLeaf, seed = 1) {
  const next = random(seed);
  const [top, bottom] = [next(-0.3, -0.15) * width, next(0.15, 0.3) * width];
  const half = width / 2;
  const [neckA, neckB] = [top + 0.12 * width, bottom - 0.12 * width];
  return path(
    d`M${top - half * 0.35} -35H${top + half * 0.7}a9 9 0 0 1 0 18H${neckA + 20}a4 4 0 0 0 0 8H${half * 0.8}a9 9 0 0 1 0 18H${neckB + 30}a4 4 0 0 0 0 8` +
      d`H${bottom + half * 0.45}a9 9 0 0 1 0 18H${bottom - half * 0.7}a9 9 0 0 1 0 -18H${neckB - 20}a4 4 0 0 0 0 -8H${-half * 0.9}a9 9 0 0 1 0 -18H${neckA - 30}a4 4 0 0 0 0 -8H${top - half * 0.35}a9 9 0 0 1 0 -18Z`,
    fill,
  );
}

/** A curled cloud, about 260 by 100. */
export const cloud = (fill = goldLeaf, line = c.goldDeep) =>
  path('M-132 30Q-104 28 -92 14A24 24 0 0 1 -62 -16A34 34 0 0 1 2 -32A27 27 0 0 1 48 -18A23 23 0 0 1 82 8Q102 24 134 16Q112 42 66 36Q44 52 12 42Q-20 54 -48 40Q-92 46 -132 30Z', { fill, stroke: line, strokeWidth: 1.5 }) +
  path('M2 -32C14 -10 -2 12 -22 9C-42 6 -42 -20 -26 -20C-14 -20 -14 -6 -23 -6M82 8C76 28 46 28 42 12C40 0 56 -2 58 8M-92 14C-84 32 -58 30 -57 15C-57 5 -70 4 -70 13M-30 28Q0 34 24 20', stroke(line, 2));

/** The overlapping-wave pattern over an area whose corner is the origin; its top edge is scalloped. */
export function waves(width, height, radius, fill, line) {
  const arcs = (x, y, r) => d`M${x - r} ${y}a${r} ${r} 0 0 1 ${2 * r} 0`;
  return times(Math.ceil((2 * height) / radius), (row) => {
    const y = radius + (row * radius) / 2;
    const centres = times(Math.ceil(width / radius / 2) + 1, (i) => (2 * i + (row % 2)) * radius);
    const rings = (sizes) => centres.flatMap((x) => sizes.map((size) => arcs(x, y, radius * size))).join('');
    return path(rings([1]), fill) + path(rings([0.98, 0.76, 0.54, 0.32]), stroke(line, radius / 22));
  }).join('');
}

/** Flakes of gold leaf, or of anything, over an area whose corner is the origin. */
export function flakes(width, height, count, colour = c.gold, seed = 1) {
  const next = random(seed);
  return times(count, () => {
    const size = 1 + 5 * next() ** 4;
    return place(next(0, width), next(0, height), rect(0, 0, size, size, colour), { rotate: next(0, 90), opacity: next(0.25, 0.85) });
  }).join('');
}

/** The chased metal fitting of a top left corner, 60 along each edge. */
export const cornerFitting = () =>
  [
    path('M0 7Q0 0 7 0H60Q55 4 56 9Q48 7 45 14Q36 11 33 19Q36 27 33 33Q27 36 19 33Q11 36 14 45Q7 48 9 56Q4 55 0 60Z', { fill: goldLeaf, stroke: darken(c.goldDeep, 0.4), strokeWidth: 1.2 }),
    path('M29 8Q38 3 47 6M8 29Q3 38 6 47', stroke(c.goldDeep, 1.4)),
    place(17, 17, blossom(c.vermilionDeep, c.goldLight), { scale: 0.24, rotate: -45 }),
  ].join('');

/** A top left corner's drawing, repeated in all four corners of a box. */
export const inCorners = (width, height, drawing) =>
  mirrored([drawing, g({ transform: d`translate(0 ${height}) scale(1 -1)` }, drawing)], width / 2);

function alongSpline(points, progress) {
  const position = Math.min(progress, 0.9999) * (points.length - 1);
  const [index, t] = [Math.floor(position), position % 1];
  const [p0, p1, p2, p3] = [-1, 0, 1, 2].map((k) => points[Math.max(0, Math.min(points.length - 1, index + k))]);
  return p1.map((_, k) => p1[k] + 0.5 * t * (p2[k] - p0[k] + t * (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k] + t * (3 * (p1[k] - p2[k]) + p3[k] - p0[k]))));
}

/** The point `side` (-0.5 to 0.5) of the stroke's width off its middle. */
function acrossSpline(points, progress, side) {
  const [x, y, width] = alongSpline(points, progress);
  const [before, ahead] = [alongSpline(points, Math.max(0, progress - 0.01)), alongSpline(points, progress + 0.01)];
  const angle = Math.atan2(ahead[1] - before[1], ahead[0] - before[0]);
  return `${(x - Math.sin(angle) * width * side).toFixed(1)} ${(y + Math.cos(angle) * width * side).toFixed(1)}`;
}

/** Path data of a brush stroke through [x, y, width] points, whose hairs run dry over its last `dryness`. */
export function brushPath(points, { dryness = 0.35, hairs = 16, seed = 1 } = {}) {
  const next = random(seed);
  const steps = 6 * points.length;
  return times(hairs, (_, across) => {
    const side = across - 0.5;
    const [start, end] = [0.16 * side * side + next(0, 0.015), 1 - dryness * next() ** 1.6];
    const edge = (sign) =>
      times(steps, (i, t) => {
        const thickness = (1.25 / hairs) * Math.min(1, (1 - t) / dryness, i + 0.3);
        return acrossSpline(points, start + (end - start) * t, side * 0.88 + sign * thickness);
      });
    return `M${[...edge(1), ...edge(-1).reverse()].join('L')}Z`;
  }).join('');
}

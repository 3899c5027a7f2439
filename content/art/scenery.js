// Landscape and buildings. Unless it says otherwise a piece stands on the origin, for `place`, and stays a vector.

import { blossom, crest, glow } from './ornaments.js';
import { darken, lighten, mix, palette as c } from './palette.js';
import { circle, d, ellipse, linear, mirrored, path, place, polygon, radial, random, rect, stroke, times } from './svg.js';

const joined = (...parts) => parts.flat(Infinity).filter(Boolean).join('');

/** A range that runs right from the origin and pales from `colour` into `haze`. */
export function mountains(width, height, colour, haze, seed = 1) {
  const next = random(seed);
  const swells = times(5, (i) => ({ rate: (next(0.8, 1.2) * 2.1 ** i) / 130, phase: next(0, 6), size: 0.5 ** i }));
  const heightAt = (x) => swells.reduce((sum, { rate, phase, size }) => sum + size * (1 - Math.abs(Math.sin(x * rate * 0.5 + phase))), 0);
  const ridge = times(Math.ceil(width / 6), (_, t) => [t * width, -height * (0.3 + 0.45 * heightAt(t * width))]);
  return polygon([[0, 0], ...ridge, [width, 0]], linear([colour, haze]));
}

/** The snow-capped volcano, 600 by 240. */
export const fuji = (colour = c.indigo, haze = c.indigoLight, snow = c.white) =>
  path('M-300 0Q-110 -90 -34 -236L-14 -240L2 -234L30 -238Q110 -90 300 0Z', linear([colour, colour, haze])) +
  path('M-34 -236L-14 -240L2 -234L30 -238Q52 -198 80 -164L54 -180L52 -152L30 -182L16 -146L2 -180L-18 -150L-26 -184L-54 -154L-52 -182L-84 -162Q-54 -198 -34 -236Z', snow);

/** Centred on the origin. */
export const moon = (r, colour = '#fff4cf') =>
  joined(
    glow(r * 2.6, colour, 0.55),
    circle(0, 0, r, radial([lighten(colour, 0.5), colour, darken(colour, 0.08)], [0.4, 0.4, 0.65])),
    [[-0.3, -0.25, 0.24], [0.28, 0.1, 0.3], [-0.15, 0.45, 0.15]].map(([x, y, size]) => circle(x * r, y * r, size * r, { fill: c.goldDeep, opacity: 0.08 })),
  );

function pineBough(width, colour, next) {
  const tufts = (lift, fill) =>
    times(7, (_, t) => ellipse((t - 0.5) * width * 0.8, -Math.sin(t * Math.PI) * width * 0.11 - lift + next(-2, 2), width * 0.16, width * 0.09, fill));
  return [tufts(5, lighten(colour, 0.16)), tufts(0, colour), ellipse(0, 3, width * 0.48, width * 0.07, darken(colour, 0.25))];
}

/** A wind-bent pine, about 260 by 290. */
export function pine({ needles = c.pine, bark = darken(c.wood, 0.3), seed = 1 } = {}) {
  const next = random(seed);
  const boughs = [[-78, -122, 105], [82, -150, 115], [-52, -196, 110], [52, -218, 95], [2, -258, 110]];
  return joined(
    path('M-22 0Q-2 -40 -18 -84Q-28 -124 8 -160Q22 -196 -4 -250H4Q36 -196 22 -154Q-4 -120 6 -86Q24 -40 20 0Z', bark),
    path('M-10 -96Q-44 -96 -76 -120M6 -142Q44 -126 82 -148M16 -178Q-20 -176 -50 -194M16 -204L50 -216', stroke(bark, 7)),
    boughs.map(([x, y, width]) => place(x, y, pineBough(width, needles, next))),
  );
}

/** One cane with its leaves. */
export function bamboo(height, colour = c.pineLight, seed = 1) {
  const next = random(seed);
  const joint = 70;
  const cane = linear([darken(colour, 0.3), lighten(colour, 0.2), darken(colour, 0.4)], [0, 0, 1, 0]);
  const spray = () => times(4, (i) => place(24, -12, path('M0 0Q26 -10 62 0Q26 7 0 0Z', darken(colour, next(0, 0.35))), { rotate: -25 + i * 28 + next(-8, 8) }));
  return joined(
    times(Math.ceil(height / joint), (i) => [
      rect(-8, -(i + 1) * joint, 16, joint - 2, cane, 3),
      rect(-10, -i * joint - 4, 20, 4, darken(colour, 0.35), 2),
      i > 1 && place(0, -i * joint, [path('M0 0L24 -12', stroke(darken(colour, 0.3), 2)), spray()], { flip: i % 2 === 0 }),
    ]),
  );
}

/** A cherry tree in bloom, about 320 by 300. */
export function sakuraTree({ bloom = c.sakura, bark = darken(c.wood, 0.45), seed = 1 } = {}) {
  const next = random(seed);
  const crown = (count, size, lift, fill) =>
    times(count, () => {
      const [angle, reach] = [next(0, 2 * Math.PI), Math.sqrt(next())];
      return circle(Math.cos(angle) * reach * 135, -195 - lift + Math.sin(angle) * reach * 68, size * next(0.6, 1.2), fill);
    });
  return joined(
    crown(46, 27, 0, mix(bloom, c.purple, 0.25)),
    path('M-20 0Q-4 -50 -12 -100Q-40 -140 -92 -166Q-36 -152 -4 -122Q0 -170 -10 -210Q16 -168 12 -116Q46 -150 96 -170Q44 -136 16 -90Q10 -44 24 0Z', bark),
    crown(60, 17, 14, bloom),
    crown(70, 7, 22, lighten(bloom, 0.5)),
  );
}

/** A branch that reaches 380 to the right of the origin, in flower unless it is given `leaves`. */
export function sakuraBranch({ bark = c.lacquer, seed = 1, leaves } = {}) {
  const next = random(seed);
  const clusters = [[40, 6], [100, 28], [150, 0], [205, -16], [180, 52], [240, 62], [300, 58], [355, 80], [120, 82], [150, 122], [265, 108]];
  const growth = () =>
    leaves ? place(0, 0, leaves[Math.floor(next(0, leaves.length))], { rotate: 140, scale: 1.4 }) : blossom(mix(c.sakuraLight, c.sakuraDeep, next(0, 0.6)), c.vermilionDeep);
  const flower = (x, y) => place(x + next(-24, 24), y + next(-20, 20), growth(), { scale: next(0.2, 0.38), rotate: next(0, 72) });
  return joined(
    path('M0 -14Q60 0 104 20Q170 44 240 54Q310 52 376 86Q306 60 238 63Q160 58 98 36Q50 22 0 14Z', bark),
    path('M96 26Q140 -4 212 -18M80 24Q110 80 154 126M222 56Q240 90 270 112', stroke(bark, 5)),
    clusters.map(([x, y]) => times(4, () => flower(x, y))),
  );
}

/** A clump of pampas grass. */
export function pampas(height, colour, plume = colour, seed = 1) {
  const next = random(seed);
  return joined(
    times(11, (i) => {
      const [x, y] = [next(-0.45, 0.75) * height, -next(0.5, 1) * height];
      const head = times(6, (k) => d`M${x} ${y}q${height * 0.08} ${-height * (0.1 - k * 0.018)} ${height * 0.19} ${height * (k * 0.028 - 0.07)}`).join('');
      return [path(d`M-3 0Q${x * 0.1} ${y * 0.7} ${x} ${y}Q${x * 0.1 + 4} ${y * 0.66} 3 0Z`, colour), i % 4 === 0 && path(head, stroke(plume, height / 90))];
    }),
  );
}

/** A shrine gate, 260 by 220. */
export const torii = (colour = c.vermilion) =>
  joined(
    mirrored([path('M62 -186H78L88 0H68Z', linear([lighten(colour, 0.12), darken(colour, 0.3)], [0, 0, 1, 0])), rect(65, -20, 26, 20, c.lacquer, 2)]),
    rect(-106, -152, 212, 14, colour),
    path('M-118 -202Q0 -188 118 -202L113 -186Q0 -176 -113 -186Z', colour),
    path('M-132 -220Q0 -198 132 -220L124 -201Q0 -186 -124 -201Z', c.lacquer),
    rect(-11, -184, 22, 32, { fill: c.lacquer, stroke: c.gold, strokeWidth: 2 }),
  );

/** A tall war banner, 60 by 260, that flies to the right of its pole. */
export const banner = (colour = c.vermilion, emblem = 'sakura', ink = c.washiLight) =>
  joined(
    path('M0 0V-260M-4 -248H56', stroke(c.lacquer, 4)),
    path('M4 -245H54Q60 -200 54 -160T58 -72Q32 -64 4 -72Z', linear([darken(colour, 0.2), lighten(colour, 0.08), darken(colour, 0.12)], [0, 0, 1, 0.2])),
    path('M4 -112H54V-104H4ZM4 -98H55V-90H4Z', ink),
    place(30, -204, crest(emblem, ink, colour), { scale: 0.4 }),
  );

/** A sloping wall of fitted stones, `top` and `bottom` being its half widths. */
export function stoneBase(top, bottom, height, colour = c.stone, seed = 1) {
  const next = random(seed);
  const rows = Math.round(height / 15);
  const halfAt = (row) => top + (bottom - top) * (1 - row / rows) ** 1.8;
  const corner = (row, across) => [halfAt(row) * (2 * across - 1), (-row * height) / rows];
  return joined(
    times(rows, (row) => {
      const count = Math.round(halfAt(row) / 15);
      const joints = [0, ...times(count - 1, (i) => (i + 1 + next(-0.35, 0.35)) / count), 1];
      return times(count, (i, across) =>
        polygon([corner(row, joints[i]), corner(row, joints[i + 1]), corner(row + 1, joints[i + 1]), corner(row + 1, joints[i])], {
          fill: darken(colour, next(0, 0.22) + 0.25 * across),
          stroke: darken(colour, 0.55),
          strokeWidth: 1.2,
        }),
      );
    }),
  );
}

/** A tiled roof with upturned eaves, which lie on the origin; `eaves` and `ridge` are half widths. */
export function roof(eaves, ridge, height, { tiles, trim }) {
  const edge = d`M${-eaves} -11Q${-eaves * 0.8} 0 ${-eaves * 0.45} 0H${eaves * 0.45}Q${eaves * 0.8} 0 ${eaves} -11`;
  const shoulder = ridge + (eaves - ridge) * 0.3;
  const ribs = times(Math.round(eaves / 4.5), (_, t) => d`M${(2 * t - 1) * ridge * 0.96} ${-height}Q${(2 * t - 1) * shoulder * 0.95} ${-height * 0.4} ${(2 * t - 1) * eaves * 0.88} ${-2 - 4 * (2 * t - 1) ** 4}`);
  return joined(
    place(0, 4, path(edge, stroke(darken(tiles, 0.6), 6)), { scale: 0.97 }),
    path(edge + d`Q${shoulder} -15 ${ridge} ${-height}H${-ridge}Q${-shoulder} -15 ${-eaves} -11Z`, linear([darken(tiles, 0.3), lighten(tiles, 0.08)])),
    path(ribs.join(''), stroke(darken(tiles, 0.5), 1.3)),
    path(edge, stroke(trim, 1.8)),
  );
}

function gable(half, { plaster, tiles, trim }) {
  const verge = d`M${-half} 0Q${-half * 0.35} ${-half * 0.25} 0 ${-half * 0.78}Q${half * 0.35} ${-half * 0.25} ${half} 0`;
  return [
    path(`${verge}Z`, darken(plaster, 0.12)),
    path(verge, stroke(darken(tiles, 0.35), 7)),
    place(0, 3, path(verge, stroke(trim, 1.6)), { scale: 0.95 }),
    circle(0, -half * 0.3, half * 0.09, trim),
  ];
}

function storey(half, height, { plaster, timber, windows }) {
  const count = Math.round(half / 19);
  return [
    rect(-half, -height, 2 * half, height, linear([plaster, darken(plaster, 0.08), darken(plaster, 0.35)], [0, 0, 1, 0])),
    rect(-half, -height, 2 * half, 22, linear([[0, c.black, 0.6], [1, c.black, 0]])),
    rect(-half, -12, 2 * half, 12, timber),
    times(count, (_, t) => place((2 * t - 1) * (half - 17), -30, [rect(-7, 0, 14, 14, windows), path('M-2.4 0V14M2.4 0V14', stroke(timber, 1.6))])),
  ];
}

const roofFish = (fill) => path('M-9 0Q-12 -9 -3 -13Q2 -17 -5 -27Q3 -25 4 -21Q7 -27 12 -27Q8 -20 9 -12Q9 -4 4 0Z', fill);

// From the ground up: half width, wall height and where the roof's gables sit.
const KEEP_STOREYS = [[132, 52, [-68, 68]], [106, 46, [0]], [82, 46, [-40, 40]], [56, 52, []]];
const KEEP_BASE_HEIGHT = 92;
const ROOF_HEIGHT = 28;

/** A castle keep, 380 by 440. Its roofs and curtain show the `team` colour; `shade` recolours it for the hour. */
export function keep({ team = c.indigo, emblem = 'sakura', lit = false, shade = (colour) => colour } = {}) {
  const look = {
    plaster: shade(c.washiLight),
    timber: shade(c.lacquerLight),
    tiles: shade(mix(team, '#39424a', 0.3)),
    trim: c.gold,
    windows: lit ? '#ffd27a' : c.lacquer,
  };
  const [walls, roofs] = [[], []];
  let floor = -KEEP_BASE_HEIGHT;
  for (const [i, [half, height, gables]] of KEEP_STOREYS.entries()) {
    const above = KEEP_STOREYS[i + 1]?.[0];
    walls.push(place(0, floor, storey(half, height, look)));
    floor -= height;
    roofs.push(place(0, floor + 4, [
      above ? roof(half + 34, above, ROOF_HEIGHT, look) : roof(half + 36, 44, 52, look),
      gables.map((x) => place(x, -7, gable(gables.length === 1 ? 58 : half * 0.33, look))),
    ]));
    floor -= ROOF_HEIGHT - 4;
  }
  return joined(
    stoneBase(138, 190, KEEP_BASE_HEIGHT, shade(c.stone)),
    rect(-36, -66, 72, 66, look.timber),
    mirrored([rect(1, -58, 28, 58, shade(c.wood)), path('M3 -14H27M3 -28H27', stroke(c.goldDeep, 2))]),
    path('M-42 -66H42V-40Q21 -30 0 -38Q-21 -30 -42 -40Z', shade(team)),
    place(0, -51, crest(emblem, shade(c.washiLight), shade(team)), { scale: 0.22 }),
    place(0, -66, roof(58, 38, 20, look)),
    walls,
    roofs,
    place(0, floor - 24, [rect(-48, -3, 96, 7, darken(look.tiles, 0.45), 2), mirrored(place(40, -2, roofFish(c.gold)))]),
  );
}

/** A plastered rampart on its stones, 2 x `half` by 100. */
export function rampart(half, { team = c.indigo, shade = (colour) => colour } = {}) {
  return joined(
    stoneBase(half, half + 22, 55, shade(c.stone), half),
    rect(-half + 3, -84, 2 * half - 6, 29, linear([darken(shade(c.washiLight), 0.45), shade(c.washiLight)])),
    times(Math.round(half / 16), (_, t) => rect((2 * t - 1) * (half - 18) - 2.5, -70, 5, 8, c.lacquer)),
    place(0, -82, roof(half + 12, half - 6, 17, { tiles: shade(mix(team, '#39424a', 0.3)), trim: c.gold })),
  );
}

// Hair styles, in the head's coordinates. Each has a `fringe` over the face, and may have what hangs `behind` the
// body and a `knot` on top, which a hat hides.
import { lighten, mix } from '../palette.js';
import { d, mirrored, place } from '../svg.js';
import { CLOTH, RED, cord, edgeOf, flat, knot, line, oval, shadeOf, shag, solid, tufts, wash } from './ink.js';

const pairs = (numbers) => numbers.split(' ').map((pair) => pair.split(',').map(Number));

// The crown, closed by locks that run from the right temple to the left and follow the curve of the skull.
function crown(locks) {
  const points = pairs(locks);
  const curves = points.slice(1).map(([x, y], i) => {
    const [fromX, fromY] = points[i];
    const middle = (fromX + x) / 2;
    return d`Q${middle + ((middle - 10) * Math.abs(y - fromY)) / 260} ${(fromY + y) / 2 - 2} ${x} ${y}`;
  });
  return { points, data: `M${points.at(-1)}C-80 14 -78 -8 -74 -26C-62 -94 62 -94 74 -26C78 -8 79 14 ${points[0]}${curves.join('')}Z` };
}

const sheen = (colour) => mix(lighten(colour, 0.42), '#cfd8ff', 0.12);
const strands = (data, colour) => line(data, shadeOf(colour, 0.45), 1.6, 0.8);
const spikes = (numbers) => `M${pairs(numbers)[0]}${tufts(pairs(numbers), 0.13)}Z`;
const nape = (colour) => solid('M-70 -20L-72 40L-60 36L-56 56L-40 48H40L54 56L60 36L70 40V-20Z', shadeOf(colour));
const SHINE = 'M-56 -36Q-46 -54 -30 -57L-27 -51L-20 -60Q2 -64 22 -60L26 -53L32 -58Q50 -53 59 -36L50 -42L47 -34L39 -47L31 -42L20 -51L14 -42L7 -52L-4 -50L-9 -42L-15 -51L-30 -42L-36 -47L-44 -35L-48 -42Z';

const STYLES = {
  topknot: {
    fringe: crown('66,32 58,-14 48,-2 38,-32 22,-14 14,-38 -2,-6 -14,-34 -32,-8 -40,-28 -54,0 -57,-12 -64,34'),
    behind: nape,
    knot: (colour) => [
      solid(spikes('-16,-88 -52,-96 -34,-104 -54,-122 -26,-116 -26,-138 -8,-118 10,-130 6,-110 22,-108 2,-88'), colour, strands('M-8 -92L-36 -114M-6 -92L-16 -120M-4 -92L2 -114', colour)),
      flat('M-14 -74L-17 -94L1 -96L4 -74Z', CLOTH),
      line('M-15 -88L2 -90M-14 -82L3 -84', RED, 2),
    ],
  },
  spiky: {
    fringe: crown('68,30 58,-12 50,4 40,-28 26,-6 20,-32 4,10 -8,-30 -24,-2 -32,-28 -50,6 -55,-14 -66,34'),
    behind: nape,
    knot: (colour) =>
      solid(spikes('-66,26 -94,18 -76,-2 -104,-22 -76,-34 -98,-68 -62,-64 -66,-102 -34,-80 -18,-118 4,-84 34,-110 40,-76 78,-86 68,-52 98,-42 76,-22 94,4 66,20'), colour),
  },
  bob: {
    fringe: crown('60,54 55,-18 50,-6 34,-7 31,-28 27,-6 -2,-5 -5,-30 -9,-6 -32,-6 -34,-24 -39,-6 -48,-7 -50,-18 -56,56'),
    behind: (colour) => solid('M-72 -30C-92 10 -92 56 -62 66Q0 74 62 66C92 56 92 10 72 -30Z', shadeOf(colour, 0.14), mirrored(strands('M78 10Q82 44 68 62', colour))),
  },
  ponytail: {
    fringe: crown('60,60 56,-14 46,0 34,-30 26,-8 14,-36 2,2 -12,-32 -26,-4 -36,-26 -48,2 -52,-12 -58,64'),
    behind: (colour) => [
      solid('M-34 -74C-50 -126 -124 -112 -120 -40C-118 0 -116 30 -140 52Q-120 56 -110 40Q-110 76 -128 96C-80 88 -66 40 -68 -20Z', colour,
        strands('M-52 -86C-104 -90 -100 -20 -102 30M-60 -70C-92 -50 -78 30 -104 76', colour), line('M-62 -94Q-96 -98 -108 -62', sheen(colour), 5, 0.8)),
      nape(colour),
    ],
    knot: () => place(-50, -72, [flat('M-12 -10H12V8H-12Z', RED), place(0, -4, knot(RED), { scale: 1.2 })], { rotate: -38 }),
  },
  princess: {
    fringe: crown('70,62 55,64 54,-20 49,-5 30,-5 27,-30 23,-5 4,-4 1,-32 -3,-4 -24,-5 -26,-28 -31,-5 -46,-6 -49,-20 -52,66 -70,62'),
    behind: (colour) =>
      solid('M-72 -30C-88 30 -84 90 -104 140L-84 136L-80 152L-56 144H50L74 150L76 134L92 138C80 90 88 30 72 -30Z', shadeOf(colour, 0.14),
        wash('M-56 30H56L52 150H-56Z', edgeOf(colour), 0.45), mirrored(strands('M76 30Q74 90 80 132M64 70Q62 110 66 144', colour))),
    over: () => [cord('M56 44L71 43', RED, 3), cord('M-54 45L-72 44', RED, 3)],
  },
  twintails: {
    fringe: crown('62,48 56,-14 46,0 36,-26 22,-4 14,-30 4,0 -8,-30 -22,-3 -33,-26 -46,2 -52,-14 -60,50'),
    behind: (colour) => [
      mirrored([
        solid('M58 -58C96 -92 128 -50 120 0C116 34 116 56 132 74Q114 76 106 62Q104 90 112 106C76 88 76 30 74 -10Z', colour,
          strands('M82 -52C112 -40 96 20 104 58M80 -30Q86 40 96 80', colour), line('M90 -60Q110 -54 113 -26', sheen(colour), 5, 0.8)),
      ]),
      nape(colour),
    ],
    over: () => mirrored(place(70, -46, knot(RED), { rotate: 30 })),
  },
  swept: {
    fringe: crown('64,50 58,-10 50,-4 38,-42 22,-14 22,-30 -4,8 -2,-18 -34,6 -30,-12 -54,16 -54,0 -62,54'),
    behind: (colour) => solid(spikes('-70,-30 -94,22 -78,20 -92,62 -66,52 -62,80 -40,60 40,60 60,76 64,50 86,56 76,20 88,20 70,-30'), shadeOf(colour, 0.16)),
    knot: (colour) => solid('M26 -70C26 -96 2 -106 -20 -98C2 -96 12 -86 12 -72Z', colour),
  },
  buns: {
    fringe: crown('62,52 56,-12 44,-4 34,-24 24,-8 8,-42 -10,-6 -22,-26 -34,-2 -42,-20 -52,4 -53,-8 -60,54'),
    behind: nape,
    knot: (colour) =>
      mirrored([
        cord('M78 -48Q98 -30 92 2M76 -46Q86 -24 82 -8', RED, 3),
        solid(oval(60, -68, 28), colour, strands('M42 -74C52 -96 84 -80 76 -58M52 -70C60 -80 72 -72 68 -60', colour), line('M54 -88Q68 -91 78 -80', sheen(colour), 4)),
      ]),
  },
  mane: {
    fringe: crown('66,46 57,-10 48,2 40,-34 24,-14 18,-42 4,-2 -10,-42 -22,-12 -36,-34 -48,4 -54,-12 -64,50'),
    behind: (colour) => [solid(shag(-4, 18, 116, 112, 17, 0.22), shadeOf(colour, 0.18)), solid(shag(0, 4, 96, 90, 15), colour)],
    knot: (colour) => solid(spikes('-70,-30 -96,-70 -60,-64 -68,-108 -32,-82 -16,-126 6,-86 40,-116 40,-78 84,-90 68,-52 70,-30'), colour),
  },
};

/** The layers of a hair style, and the `outline` of its fringe. */
export function hair({ shape, colour }) {
  const style = STYLES[shape];
  const { data, points } = style.fringe;
  const partings = points.filter(([, y]) => y < -22).map(([x, y]) => d`M${x} ${y}Q${x} ${y - 14} ${x * 0.7 + 2} ${y - 28}`);
  return {
    outline: data,
    behind: style.behind(colour),
    knot: style.knot?.(colour),
    fringe: [solid(data, colour, wash(SHINE, sheen(colour), 0.85), strands(partings.join(''), colour)), style.over?.()],
  };
}

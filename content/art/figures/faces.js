// Heads and faces. The origin is the middle of the head, which is 132 wide and turned a little to the right.
import { lighten, mix } from '../palette.js';
import { circle, d, ellipse, g, linear, mirrored, path, place, radial, stroke } from '../svg.js';
import { INK, RED, flat, line, oval, wash, within } from './ink.js';

export const HEAD = 'M-65 -10C-65 -80 65 -80 65 -10C65 4 67 14 66 24C64 48 34 62 8 62C-24 62 -58 52 -64 24Z';
export const TURN = 7;
const EYE_X = 29;
const EYE_Y = 19;

// `lid` is the height of the inner corner, the arch and the outer corner; `brow` of the inner and outer end.
const FACES = {
  brave: { lid: [-4, -18, -9], brow: [-4, -14], iris: '#b5651f', mouth: 'firm' },
  bright: { lid: [-2, -23, -3], brow: [-12, -10], iris: '#d9822b', mouth: 'laugh' },
  gentle: { lid: [-4, -20, 1], brow: [-13, -8], iris: '#b0508a', mouth: 'smile' },
  cool: { lid: [-2, -11, -7], brow: [-5, -10], iris: '#3b8bd6', mouth: 'flat' },
  fierce: { lid: [2, -13, -12], brow: [1, -16], iris: '#d8432e', mouth: 'shout' },
  sly: { lid: [0, -14, -9], brow: [-5, -14], iris: '#a057d6', mouth: 'smirk' },
  veteran: { lid: [0, -9, -7], brow: [-1, -12], iris: '#8a6a3a', mouth: 'flat' },
  kabuki: { lid: [1, -14, -12], brow: [-1, -17], iris: '#e3ae22', mouth: 'grin' },
};

const MOODS = {
  smile: { lid: [-3, -20, -5], brow: [-10, -11], mouth: 'smile' },
  talk: { lid: [-3, -20, -5], brow: [-10, -11], mouth: 'laugh' },
  angry: { lid: [2, -14, -12], brow: [1, -16], mouth: 'shout' },
  sad: { lid: [-7, -15, 2], brow: [-15, -4], mouth: 'frown' },
  surprised: { lid: [-4, -26, -4], brow: [-18, -15], mouth: 'gasp' },
};

const LIP = '#7a2a2c';
const open = (data, ...inside) => [path(data, '#8e2733'), within(data, ellipse(0, 11, 7, 6, '#f58a8c'), inside), line(data, LIP, 1.8)];
const MOUTHS = {
  smile: line('M-7 0Q0 7 7 0', LIP, 2.2),
  firm: line('M-7 2Q1 6 8 0', LIP, 2.2),
  flat: line('M-5 3Q0 2 5 3', LIP, 2.2),
  frown: line('M-6 5Q0 -1 6 5', LIP, 2.2),
  smirk: line('M-7 2Q3 7 10 -2M8 -4L12 -1', LIP, 2.1),
  laugh: open('M-9 -1Q0 1 9 -1C9 14 -9 14 -9 -1Z'),
  shout: open('M-8 -2Q0 -4 9 -2Q13 12 0 11Q-12 12 -8 -2Z', line('M-9 -2H10', '#fff', 5)),
  grin: open('M-12 -1Q0 2 13 -3C10 13 -9 12 -12 -1Z', line('M-12 2Q0 5 13 0', '#fff', 8)),
  gasp: open(oval(0, 4, 5, 6.5)),
};

function eye({ lid: [inner, arch, outer], iris }, side, lashes) {
  const lid = d`M${-14 * side} ${inner}C${-9 * side} ${arch} ${10 * side} ${arch} ${17 * side} ${outer}`;
  const white = lid + d`C${18 * side} 8 ${13 * side} 15 ${side} 15C${-9 * side} 15 ${-14 * side} 10 ${-14 * side} ${inner}Z`;
  const flick = d`M${11 * side} ${outer - 7}L${24 * side} ${outer - 6}L${19 * side} ${outer - 1}L${22 * side} ${outer + 2}L${15 * side} ${outer + 4}Z`;
  return place(EYE_X * side, EYE_Y, [
    path(white, '#fff'),
    within(
      white,
      ellipse(2, 0, 11.5, 16, { ...stroke(mix(iris, INK, 0.7), 1.5), fill: linear([mix(iris, INK, 0.85), iris, lighten(iris, 0.55)]) }),
      ellipse(2, -1, 5.2, 8, mix(iris, INK, 0.85)),
      ellipse(2, 11, 6, 2.6, { fill: lighten(iris, 0.75), fillOpacity: 0.8 }),
      line(lid, INK, 11, 0.22),
    ),
    line(lid, INK, 4.6),
    lashes && path(flick, INK),
    line(d`M${-4 * side} 15.6Q${4 * side} 16.6 ${10 * side} 14`, LIP, 1.4, 0.7),
    circle(7, arch / 4 - 0.5, 4, '#fff'),
    circle(-3, 7, 1.9, '#fff'),
  ]);
}

const expression = ({ face }, mood) => ({ ...FACES[face.shape], ...MOODS[mood] });
const turned = (...drawing) => g({ transform: `translate(${TURN} 0)` }, drawing);
const BLUSH = radial([[0, '#ff6f7d', 0.55], [1, '#ff6f7d', 0]]);

export const skinShade = (tone) => mix(tone, '#c9605a', 0.34);
export const skinShape = (data, tone) => path(data, { ...stroke(mix(tone, '#4a1a1a', 0.78), 2.5), fill: tone });

/** The bare head with its features; `shadow` is the outline of the hair that hangs over it. */
export function face(outfit, mood, shadow) {
  const { tone } = outfit.skin;
  const { shape } = outfit.face;
  const features = expression(outfit, mood);
  const isFemale = outfit.sex === 'female';
  return [
    mirrored([skinShape(oval(65, 20, 9, 12), tone), line('M68 15Q71 20 67 25', skinShade(tone), 2)]),
    skinShape(HEAD, tone),
    within(HEAD, place(-2, 7, path(shadow, skinShade(tone))), wash('M-66 0C-56 44 -30 58 14 62H-70Z', skinShade(tone), 0.55)),
    turned(
      mirrored(ellipse(39, 39, isFemale ? 16 : 12, isFemale ? 10 : 7, BLUSH)),
      isFemale && mirrored(line('M34 41l2 -4M39 41l2 -4M44 41l2 -4', '#e8606c', 1.2, 0.7)),
      shape === 'kabuki' && mirrored(wash('M12 16Q26 -6 56 -6Q50 6 50 22Q46 8 12 16ZM26 40Q44 38 55 26Q50 46 26 40Z', RED)),
      shape === 'fierce' && !isFemale && line('M-46 36L-33 46M-43 44L-38 37', '#b5544a', 1.8),
      [-1, 1].map((side) => eye(features, side, isFemale)),
      line('M2 33l1.5 2', mix(tone, LIP, 0.5), 2),
      place(1, 45, MOUTHS[features.mouth]),
      shape === 'veteran' && [
        mirrored(flat('M1 40C10 35 17 46 29 38C26 51 10 50 1 43Z', outfit.hair.colour, 1.4), 1),
        flat('M-8 56Q1 53 10 56Q9 66 1 73Q-7 66 -8 56Z', outfit.hair.colour, 1.6),
      ],
    ),
  ];
}

/** Drawn over the hair, so that an expression reads whatever the fringe. */
export function brows(outfit, mood) {
  const [inner, outer] = expression(outfit, mood).brow;
  const weight = outfit.sex === 'female' ? 2.4 : 5.5;
  const middle = (inner + outer) / 2 - 3;
  const data = d`M14 ${inner}Q28 ${middle} 44 ${outer}Q28 ${middle - weight} 15 ${inner - weight * 0.7}Z`;
  const colour = mix(outfit.hair.colour, INK, 0.72);
  return turned(mirrored(path(data, { ...stroke(colour, 1), fill: colour })));
}

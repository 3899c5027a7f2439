// Warriors for paintings, as seen from behind. They stand on the origin and stay vectors.

import { crest, katana } from './ornaments.js';
import { darken, mix, palette as c } from './palette.js';
import { banner } from './scenery.js';
import { linear, mirrored, path, place, random, rect, stroke, times } from './svg.js';

/** A foot soldier's silhouette, 136 tall with his spear. */
export const spearman = (colour) => [
  path('M-19 -53L0 -64L19 -53H6V-48Q14 -47 15 -38L13 -24L16 -12H10L9 4H2L0 -10L-2 4H-9L-10 -12H-16L-13 -24L-15 -38Q-14 -47 -6 -48V-53Z', colour),
  path('M14 0L24 -118', stroke(colour, 2)),
  path('M22 -116L25.5 -136L26.5 -116Z', colour),
];

/** A rank seen from behind, which runs right from the origin over ground `depth` deep. Its banners `fade` into `colour`. */
export function rank(width, depth, colour, { scale = 1, fade = 0.2, seed = 1 } = {}) {
  const next = random(seed);
  const flag = (i) => banner(mix(i % 3 ? c.vermilion : c.washi, colour, fade), 'sakura', mix(i % 3 ? c.washi : c.vermilion, colour, fade));
  return [
    times(Math.round(width / 136 / scale), (i, t) => place(t * width + next(-30, 10), 0, flag(i), { scale: scale * next(0.62, 0.75), rotate: next(-3, 7) })),
    times(Math.round(width / 28 / scale), (_, t) => place(t * width + next(-7, 7), next(-4, 8), spearman(colour), { scale, rotate: next(-6, 4) })),
    rect(0, -8, width, depth + 8, colour),
  ];
}

/** The commander from behind, 330 tall, with his sword drawn and his cloak in the wind. */
export function commander(rimLight) {
  const armour = { fill: c.lacquerDeep, stroke: rimLight, strokeWidth: 1.2, strokeLinejoin: 'round' };
  const lacing = (data) => path(data, stroke(c.goldDeep, 1.6));
  return [
    place(92, -150, katana(), { rotate: 118, scale: 1.65 }),
    path('M50 -214L74 -186L98 -156L86 -142L58 -168L36 -196Z', armour),
    mirrored([
      path('M4 -110L22 -58L27 -14L22 0H62L48 -14L49 -56Q60 -80 46 -118Z', armour),
      path('M0 -156H34L62 -92L26 -82L0 -86Z', armour),
      lacing('M8 -136L42 -138M8 -120L49 -123M8 -104L55 -108'),
      path('M34 -244L62 -238L84 -186L52 -176Z', armour),
      lacing('M39 -228L66 -226M44 -212L72 -213M48 -195L78 -200'),
      path('M4 -292Q34 -304 40 -352Q50 -300 12 -280Z', linear([c.goldLight, c.gold])),
    ]),
    path('M-40 -246Q0 -258 40 -246Q44 -190 32 -150Q22 -100 -6 -72Q-36 -88 -66 -70Q-96 -98 -150 -96Q-112 -124 -92 -160Q-60 -196 -40 -246Z', linear([c.vermilion, darken(c.vermilionDeep, 0.45)], [1, 0, 0.2, 1])),
    path('M-30 -196Q-56 -130 -104 -102M-8 -166Q-24 -112 -56 -82M22 -170Q14 -120 -6 -84', stroke(darken(c.vermilionDeep, 0.55), 3, { opacity: 0.6 })),
    place(0, -206, crest('sakura', c.gold, c.vermilionDeep), { scale: 0.44 }),
    path('M-24 -276A24 25 0 0 1 24 -276L38 -282L36 -268L46 -246Q0 -234 -46 -246L-36 -268L-38 -282Z', armour),
    lacing('M-27 -273Q0 -267 27 -273M-34 -263Q0 -255 34 -263M-40 -253Q0 -244 40 -253'),
  ];
}

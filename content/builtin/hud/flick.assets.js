// The arrows of an action turn. Each points the way to flick, and has the colour of the range that its action lights.

import { glyph } from '../../art/figures/emblems.js';
import { goldTrim, sparkle } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { around, circle, fonts, linear, path, place, radial, stroke, svg, text } from '../../art/svg.js';

const UP = 0;
const RIGHT = 90;
const DOWN = 180;
const LEFT = 270;
const SEALED = '#6a6670';

function caption(words) {
  const size = words.length > 2 ? 38 : 46;
  const style = { fontFamily: fonts.serif, fontWeight: 'bold' };
  return [
    text(words, 0, 48, size, { ...style, ...stroke(c.lacquerDeep, 10) }),
    text(words, 0, 48, size, { ...style, fill: c.white, stroke: c.white, strokeWidth: 1 }),
  ];
}

const head = (colour) => [
  path('M0 -106L44 -58L0 -68L-44 -58Z', { ...stroke(c.lacquerDeep, 9), fill: c.lacquerDeep }),
  path('M0 -106L44 -58L0 -68L-44 -58Z', { ...stroke(c.goldLight, 3.5), fill: linear([lighten(colour, 0.6), colour]) }),
];

const rays = around(12, path('M-7 -20L0 -58L7 -20Z', { fill: c.white, fillOpacity: 0.22 }));
const cross = [14, 8].map((width, i) => path('M-26 -50L26 2M26 -50L-26 2', stroke(i ? c.vermilionLight : c.lacquerDeep, width)));

// The hand whose weapon a skill is of, on a seal at the disc's shoulder, since both hands' skills may be offered at once.
const hand = (sign) => place(44, -42, [
  circle(0, 0, 27, { ...stroke(c.lacquerDeep, 4), fill: radial([c.vermilionLight, c.vermilion, c.vermilionDeep], [0.5, 0.3, 0.75]) }),
  circle(0, 0, 22, stroke(c.goldLight, 2)),
  text(sign, 0, 14, 38, { fontFamily: fonts.serif, fontWeight: 'bold', fill: c.white }),
]);

// The picture is moved against its direction, so that disc and head together are centred.
function arrow(direction, colour, pictogram, words, over) {
  const radians = (direction * Math.PI) / 180;
  return svg(200, 200, place(100 - 16 * Math.sin(radians), 100 + 16 * Math.cos(radians), [
    place(0, 0, head(colour), { rotate: direction }),
    circle(0, 0, 68, { ...stroke(c.lacquerDeep, 4), fill: goldTrim }),
    circle(0, 0, 61, { ...stroke(c.lacquerDeep, 2), fill: radial([lighten(colour, 0.3), colour, darken(colour, 0.55)], [0.5, 0.3, 0.75]) }),
    rays,
    place(0, -19, glyph(pictogram, c.washiLight), { scale: 1.02 }),
    over,
    caption(words),
  ]));
}

const glints = [place(-38, -28, sparkle(11)), place(36, -36, sparkle(8))];

export default {
  images: {
    'Hud/Flick/Attack': arrow(LEFT, '#e03a28', 'sword', '攻撃'),
    'Hud/Flick/Heal': arrow(LEFT, '#3aa856', 'crest', '回復', glints),
    'Hud/Flick/Skill': arrow(DOWN, '#f08c1c', 'fire', 'スキル', hand('右')),
    'Hud/Flick/SkillSealed': arrow(DOWN, SEALED, 'fire', '封印', [cross, hand('右')]),
    'Hud/Flick/LeftSkill': arrow(UP, '#1cae94', 'swords', 'スキル', hand('左')),
    'Hud/Flick/LeftSkillSealed': arrow(UP, SEALED, 'swords', '封印', [cross, hand('左')]),
    'Hud/Flick/Deadly': arrow(RIGHT, '#9148e0', 'thunder', '奥義', glints),
    'Hud/Flick/SpecialDeadly': arrow(UP, '#e8409f', 'wind', '特殊', glints),
  },
};

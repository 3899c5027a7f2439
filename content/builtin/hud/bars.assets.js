// The battle's header and status menu, and the small pieces that lie on them.

import { GOODS } from '../../art/figures/goods.js';
import { blossom, cornerFitting, diamond, flakes, glow, goldTrim, mist, waves } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { keep } from '../../art/scenery.js';
import { circle, d, g, linear, mirrored, path, place, radial, rect, stroke, svg, times } from '../../art/svg.js';
import { lacquer, sheen } from '../theme/surfaces.js';

const WIDTH = 750;
const MIDDLE = WIDTH / 2;
const TEAMS = { 1: '#2f62c8', 2: c.vermilion };

const goldEdge = (data) => [path(data, stroke(c.lacquerDeep, 7)), path(data, stroke(c.gold, 3.5)), path(data, stroke(c.goldLight, 1))];

// Each side's colour glows in its own corner. The lower edge dips in the middle like a pair of eaves.
function header() {
  const eaves = 'M0 140H290Q345 140 375 156Q405 140 460 140H750';
  const wash = (team, x, direction) =>
    rect(x, 0, MIDDLE, 140, linear([[0, TEAMS[team], 0.75], [0.6, TEAMS[team], 0.3], [1, TEAMS[team], 0.04]], direction));
  return svg(WIDTH, 168, [
    rect(0, 140, WIDTH, 28, linear([[0, c.black, 0.5], [1, c.black, 0]])),
    path(`${eaves}V0H0Z`, lacquer),
    wash(1, 0, [0, 0, 1, 0]),
    wash(2, MIDDLE, [1, 0, 0, 0]),
    g({ opacity: 0.2 }, mirrored(place(120, 14, mist(220), { scale: 0.75 }), MIDDLE)),
    rect(0, 0, WIDTH, 140, linear([[0, c.white, 0.1], [0.25, c.black, 0], [0.7, c.black, 0.35], [1, c.black, 0.7]])),
    goldEdge(eaves),
    place(MIDDLE, 153, [circle(0, 0, 11, { ...stroke(c.gold, 2), fill: c.lacquerDeep }), place(0, 0, blossom(c.gold, c.vermilion), { scale: 0.17 })]),
  ], { density: 2 });
}

// Its upper 12 pixels are only a shadow on the field.
function statusMenu() {
  const top = 12;
  const height = 280 + top;
  return svg(WIDTH, height, [
    rect(0, 0, WIDTH, top, linear([[0, c.black, 0], [1, c.black, 0.5]])),
    rect(0, top, WIDTH, height, lacquer),
    g({ opacity: 0.1 }, place(0, 150, waves(WIDTH, 80, 26, c.lacquerDeep, c.gold))),
    g({ opacity: 0.3 }, place(430, top, flakes(320, 200, 36))),
    place(598, 120, [glow(150, c.vermilion, 0.35), circle(0, 0, 84, stroke(c.goldDeep, 2)), circle(0, 0, 78, stroke(c.goldDeep, 1))]),
    rect(0, height - 70, WIDTH, 70, c.lacquerDeep),
    rect(0, height - 71, WIDTH, 1.5, c.goldDeep),
    rect(0, top + 3, WIDTH, 4, c.vermilionDeep),
    goldEdge(`M0 ${top + 1}H${WIDTH}`),
    place(WIDTH, top + 2, cornerFitting(), { flip: true, scale: 0.8 }),
  ], { density: 2 });
}

const castle = (team) =>
  svg(80, 92, [
    place(40, 48, [
      circle(0, 0, 37, { ...stroke(c.lacquerDeep, 2), fill: goldTrim }),
      circle(0, 0, 33, radial([lighten(TEAMS[team], 0.55), TEAMS[team], darken(TEAMS[team], 0.5)], [0.5, 0.35, 0.7])),
    ]),
    place(40, 80, keep({ team: TEAMS[team] }), { scale: 0.17 }),
  ], { density: 2.5 });

// A plaque that hangs from the top of the screen.
const plaque = (inset) => d`M${inset} -4H${140 - inset}V${54 - inset / 2}Q${140 - inset} ${68 - inset} ${120 - inset / 2} ${70 - inset}L70 ${80 - inset}L${20 + inset / 2} ${70 - inset}Q${inset} ${68 - inset} ${inset} ${54 - inset / 2}Z`;
const timerFrame = svg(140, 84, [
  path(plaque(2), { ...stroke(c.lacquerDeep, 3), fill: goldTrim }),
  place(70, 75, diamond(8, 6, { ...stroke(c.lacquerDeep, 1.5), fill: c.vermilion })),
]);
const timerFace = (colour) =>
  svg(140, 84, [
    path(plaque(8), { ...stroke(c.lacquerDeep, 1.5), fill: linear([darken(colour, 0.75), darken(colour, 0.4), colour]) }),
    path(plaque(8), sheen(0.16)),
  ]);

const antenna = svg(44, 26, [
  circle(22, 13, 3.5, c.goldLight),
  mirrored([path('M30 7Q34 13 30 19', stroke(c.goldLight, 2.5)), path('M36 3Q43 13 36 23', stroke(c.gold, 2.5))], 22),
]);

// What penalties have taken from a castle is struck out.
const penaltyFill = svg(220, 26, [
  rect(0, 0, 220, 26, linear([lighten(c.purple, 0.15), darken(c.purple, 0.45)]), 5),
  times(16, (i) => path(d`M${4 + i * 13.4} 23l11 -20`, stroke(c.lacquerDeep, 3.5, { strokeOpacity: 0.7 }))),
]);

const rebornFrame = svg(60, 60, [
  rect(3, 3, 54, 54, stroke(c.lacquerDeep, 6), 8),
  rect(3, 3, 54, 54, stroke(c.gold, 2.5), 8),
]);

const itemIcons = Object.entries(GOODS).map(([name, drawing]) => [`ItemIcon/${name}`, svg(80, 80, place(40, 40, drawing, { scale: 0.48 }))]);

export default {
  images: {
    'Hud/Header': header(),
    'Hud/StatusMenu': statusMenu(),
    'Hud/Castle1': castle(1),
    'Hud/Castle2': castle(2),
    'Hud/TimerFrame': timerFrame,
    'Hud/TimerMatching': timerFace(c.indigo),
    'Hud/TimerBattle': timerFace(c.vermilionDeep),
    'Hud/Antenna': antenna,
    'Hud/PenaltyFill': penaltyFill,
    'Hud/RebornFrame': rebornFrame,
    ...Object.fromEntries(itemIcons),
  },
};

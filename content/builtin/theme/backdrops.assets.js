// Full-screen grounds, quiet in the middle where the screen's own things go.

import { cloud, flakes, goldLeaf, mist, petalStorm, waves } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { fuji, mountains, sakuraBranch } from '../../art/scenery.js';
import { d, g, linear, path, place, radial, random, rect, stroke, svg, times } from '../../art/svg.js';

const [WIDTH, HEIGHT] = [750, 1334];
const wash = (fill) => rect(0, 0, WIDTH, HEIGHT, fill);
const screen = (...drawing) => svg(WIDTH, HEIGHT, drawing, { density: 1.5 });

function fibres(count) {
  const next = random(3);
  const fibre = () => d`M${next(0, WIDTH)} ${next(0, HEIGHT)}q${next(-16, 16)} ${next(-16, 16)} ${next(-30, 30)} ${next(-30, 30)}`;
  return [[c.white, 0.55], [c.inkLight, 0.1]].map(([colour, opacity]) => path(times(count, fibre).join(''), stroke(colour, 0.8, { opacity })));
}

const lacquerBackdrop = screen(
  wash(c.lacquer),
  place(0, -50, waves(WIDTH, HEIGHT + 50, 50, '#1b1214', '#41301f')),
  wash(linear([[0, '#3d1210', 0.75], [0.3, c.lacquer, 0.75], [0.62, c.lacquer, 0.6], [1, c.lacquer, 0]])),
  wash(radial([[0.45, c.black, 0], [1, c.black, 0.55]], [0.5, 0.5, 0.75])),
  flakes(WIDTH, 300, 130, c.gold, 2),
  place(0, HEIGHT - 280, flakes(WIDTH, 280, 110, c.gold, 5)),
  g(
    { opacity: 0.5 },
    place(90, 150, mist(380, goldLeaf, 2), { scale: 1.2 }),
    place(700, 290, mist(260, goldLeaf, 5)),
    place(650, 1170, mist(420, goldLeaf, 7), { scale: 1.2 }),
    place(20, 1010, mist(240, goldLeaf, 3)),
    place(640, 80, cloud(), { scale: 1.15 }),
    place(110, 1262, cloud(), { scale: 1.25, flip: true }),
  ),
);

const washiBackdrop = screen(
  wash(radial([c.washiLight, c.washi, c.washiDeep], [0.5, 0.45, 0.8])),
  g(
    { opacity: 0.3 },
    place(520, 1170, fuji('#6d7488', c.washi, c.white), { scale: 1.1 }),
    place(0, 1260, mountains(WIDTH, 190, c.inkLight, c.washi, 4)),
    place(0, 1230, waves(WIDTH, 110, 38, c.washi, c.indigo)),
  ),
  fibres(700),
  flakes(WIDTH, HEIGHT, 150, c.gold, 8),
  g({ opacity: 0.55 }, place(80, 190, mist(360, goldLeaf, 2)), place(690, 1110, mist(320, goldLeaf, 7))),
  g({ opacity: 0.8 }, place(WIDTH + 10, 40, sakuraBranch({ bark: c.inkLight }), { flip: true }), petalStorm(WIDTH, 520, 14, 6)),
);

export default { images: { 'Theme/Backdrop': lacquerBackdrop, 'Theme/BackdropWashi': washiBackdrop } };

// The battle backgrounds that a map can name. They are laid out for a grid about 11 cells wide.

import { AUTUMN_PLAIN, driftingMist, foreground, ground, horizon } from '../../art/battlefield.js';
import { place, svg } from '../../art/svg.js';
import { FLAT, component, fitted, group, particles, played, sprite, sway } from '../../art/template.js';

const MIDDLE = 5;
const FACING_THE_CAMERA = [58.6, 0, 0];
const DRIFT_SECONDS = 40;

function background(name, season) {
  const mist = (x, y, drift) => sprite('mist', { at: [x, y, 0], order: -80, move: { x: sway(0, DRIFT_SECONDS, x, x + drift) } });
  const mists = played('drift', DRIFT_SECONDS, group('Mists', { at: [MIDDLE, 0, 1.7], rotate: FACING_THE_CAMERA }, mist(-6, 1.3, 4), mist(5, 1.7, -5)));
  const leaves = particles('leaf', {
    at: [MIDDLE + 2, 4, -5], order: 5, looping: true, prewarm: true, rate: 2.2, shape: 'Box', box: [16, 1, 16],
    direction: [-1, -0.7, -0.3], spread: 20, speed: [0.7, 1.2], lifetime: [5, 7], size: [0.16, 0.28], rotation: [0, 360], spin: [-120, 120],
  });
  return {
    name: name.toLowerCase(),
    images: {
      ground: ground(season),
      horizon: horizon(season),
      foreground: foreground(season),
      mist: driftingMist(season),
      leaf: svg(104, 104, place(52, 52, season.fallen[1])),
    },
    templates: {
      [name]: group(name, {},
        component('BackGround', { basePanel: 'ground' }),
        sprite('ground', { at: [MIDDLE, 0, 2.7], rotate: FLAT, order: -100 }),
        sprite('horizon', { at: [MIDDLE, 0, 1.7], rotate: FACING_THE_CAMERA, order: -90 }),
        sprite('foreground', { at: [MIDDLE, 0, -10.9], rotate: FACING_THE_CAMERA, order: -60 }),
        fitted(mists, component('SpriteAnimPlayer', { effectName: 'drift' }), component('VexaSpriteAnimBacker')),
        leaves),
    },
  };
}

export default background('AutumnPlain', AUTUMN_PLAIN);

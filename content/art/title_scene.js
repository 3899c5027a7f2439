// The title's painting in motion, as a template: built in for spring, and in a bundle for any other season.

import { SPAN, component, group, image, particles } from './template.js';

/** What the wind carries across the whole screen, down and to the left. */
const drift = (picture, options) =>
  particles(picture, {
    at: [260, 720], shape: 'Box', box: [1300, 40, 0], direction: [-0.45, -1, 0], spread: 14,
    looping: true, prewarm: true, rotation: [0, 360], spin: [-110, 110], alphaOverLife: [1, 1, 1, 1, 1, 0], ...options,
  });

/** Sparks from the army's fires. */
const embers = particles('Theme/Glow', {
  name: 'Embers', add: true, at: [0, -560], shape: 'Box', box: [750, 160, 0], direction: [-0.3, 1, 0], spread: 25,
  looping: true, prewarm: true, rate: 3.5, speed: [25, 70], lifetime: [3, 6], size: [8, 20], startColor: '#ffc060',
});

/** Now and then the light catches the gold of the name. */
const glints = particles('Theme/Sparkle', {
  name: 'Glints', add: true, at: [0, 390], shape: 'Box', box: [520, 200, 0], speed: 0, looping: true, prewarm: true,
  rate: 0.5, lifetime: [0.9, 1.4], size: [24, 44], rotation: [0, 45], spin: [-30, 30], startColor: '#fff3c4',
  alphaOverLife: [0, 1, 0.7, 0],
});

const BRAZIER_FRAMES = ['Title/Brazier/0', 'Title/Brazier/1', 'Title/Brazier/2', 'Title/Brazier/3'];

/** The watch-fires that burn at the castle's gate, each a flip-book that starts on its own frame. */
const braziers = [[-8, -212, 0.1], [198, -214, 0.13]].map(([x, y, frameTime], i) =>
  image(BRAZIER_FRAMES[0], { name: `Brazier${i + 1}`, at: [x, y], box: [58, 101] },
    component('AnimatedImage', { Frames: [...BRAZIER_FRAMES.slice(i), ...BRAZIER_FRAMES.slice(0, i)], frameTime })));

/**
 * `leaf` is the picture that the wind carries, and `light` the colour of the sun or moon. What moves is small and
 * scattered, and the large pictures stand still, so that a title left open costs little to paint.
 */
export const titleScene = (name, { background, leaf, light }) =>
  group(name, { rect: SPAN },
    image(background, { name: 'Background', rect: SPAN }),
    image('Theme/Glow', { name: 'Light', add: true, color: light, at: [95, 40], box: [700, 700], alpha: 0.14 }),
    braziers,
    embers,
    drift(leaf, { name: 'FarLeaves', rate: 1.5, speed: [70, 120], lifetime: [12, 16], size: [12, 20] }),
    image('Title/Logo', { at: [0, 360], box: [680, 380] }),
    glints,
    drift(leaf, { name: 'NearLeaves', rate: 0.5, speed: [150, 230], lifetime: [8, 10], size: [26, 40] }),
  );

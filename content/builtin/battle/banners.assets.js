// The banners of a match, which remove themselves, and the cut-in of a participant with their buddy.
import { lettering } from '../../art/effects/lettering.js';
import { OUTCOME_SECONDS, defeat, victory } from '../../art/effects/outcomes.js';
import { HUES, WHITE, art, bloom, cut, glint, pale, scatter, shockwave } from '../../art/effects/pieces.js';
import {
  CUT_IN_SCALE, band, dimming, focusLines, fullScreen, held, inkStroke, jolt, rays, stamp, whiteOut,
} from '../../art/effects/screen.js';
import { palette as c } from '../../art/palette.js';
import { times } from '../../art/svg.js';
import { animated, component, fitted, group, image, ramp, selfRemoving, sprite } from '../../art/template.js';

const NUMERALS = [...'五四三二一'];
// The result comes half a second after the end and its word lands a little later: by then the end has made way.
const END_SECONDS = 0.8;
const FIRST_BEAT = 0.4;
const LOSE_SCALE = 0.8;
const PIXELS_PER_UNIT = 100;
const SILVER = [c.white, '#dfe8f6', '#8fa3c8'];
const overCutIns = component('Canvas', { sortOrder: 160 });

const banner = (length, contents, shownAt = CUT_IN_SCALE) => selfRemoving(length, fullScreen('Banner', shownAt, contents));

// A numeral on each beat of the drum; the last is cut short by the start.
const count = () => NUMERALS.map((_, i) => {
  const t = FIRST_BEAT + i;
  const end = Math.min(t + 0.85, NUMERALS.length);
  const hue = i < 2 ? HUES.gold : HUES.fire;
  return group('Beat', { at: [0, 0.3] },
    art('Glow', { size: 8, color: c.lacquerDeep, move: { alpha: held(t - 0.15, end, 0.9) } }),
    art('Enso', { size: 4.8, color: hue, move: { rotation: ramp(t - 0.15, end, 160, 0, 'QuintOut'), alpha: held(t - 0.15, end) } }),
    shockwave(t, hue, 8), stamp(`Banners/Count${i}`, t, end));
});

// A great word on a blot of ink.
const proclamation = (word, length, hue, lands, ...more) => [
  dimming(length, 0.5), focusLines(lands, length, pale(hue), 0.5),
  group('Word', { at: [0, 0.3], move: jolt(lands, 0.22) },
    art('Splash', { size: 8.6, color: hue, move: { ...bloom(lands, 0.3), alpha: held(lands, length, 0.95, 0.03) } }),
    inkStroke(0, length, c.lacquerDeep, [9, 3.3], { rotate: 5 }), shockwave(lands, hue, 13), stamp(word, lands, length), more),
  whiteOut(lands, 0.5),
];

// A turn's name sweeps through on a band.
function turn(word, hue, way, ornament) {
  const length = 1.2;
  const sweep = { x: [[0.05, -7 * way], [0.3, -0.15 * way, 'QuintOut'], [length - 0.25, 0.15 * way], [length - 0.05, 7 * way, 'QuadIn']] };
  return banner(length, group('Turn', { at: [0, 0.3] }, band(0, length, hue, 2, { way, rotate: 4 * way }, ornament), sprite(word, { rotate: 4 * way, move: sweep }), glint(0.4, 2, [1.5, 0.7])));
}
const marching = times(6, (i) =>
  art('Chevron', { size: [1.3, 0.8], rotate: -90, color: pale(HUES.steel), add: true, move: { x: ramp(0, 1.2, 1.7 * i - 6.5, 1.7 * i - 2), alpha: held(0, 1.2, 0.4) } }));
const clashing = [cut(0.25, HUES.gold, 7, -68), cut(0.33, HUES.gold, 7, 68)];

// It lies on the canvas, so its units are pixels. The game gives the two images their pictures.
function buddyCutIn() {
  const length = 1.5;
  const inUnits = (name, ...contents) => group(name, { scale: PIXELS_PER_UNIT }, contents);
  const entering = (way, rest) => ({ x: [[0.08, 900 * way], [0.36, rest * way, 'QuintOut'], [length - 0.2, (rest - 30) * way], [length, -900 * way, 'QuadIn']] });
  return animated(length, group('BuddyBlastCutIn', { active: false }, overCutIns,
    inUnits('Behind', dimming(length, 0.7), rays(0.4, length, HUES.gold, 16),
      band(0, length, HUES.blood, 3.7, { at: [0, 2.5], rotate: 8 }), band(0.06, length, HUES.water, 3.7, { at: [0, -2.3], rotate: 8, way: 1 })),
    group('Pair', {},
      image('Figures/DefaultAvatar', { name: 'Buddy', box: [640, 530], at: [0, 330], scale: [-1, 1], move: entering(1, 130) }),
      image('Figures/DefaultAvatar', { name: 'Avatar', box: [608, 504], at: [0, -250], move: entering(-1, 130) })),
    inUnits('Before', inkStroke(0.3, length, c.lacquerDeep, [8.8, 1.7], { at: [0, 0.15], rotate: 8 }), stamp('Banners/Buddy', 0.5, length, { at: [0, 0.15], rotate: 8 }),
      scatter('Star', 0.5, 22, { radius: 1.5, speed: [6, 14], size: [0.3, 0.7], color: pale(HUES.gold), add: true }), whiteOut(0.48, 0.5, WHITE)),
  ), { name: 'BuddyBlastCutIn' });
}

const embers = scatter('Leaf', 0.25, 24, { radius: 1.5, speed: [6, 16], drag: 3, size: [0.3, 0.6], lifetime: [0.7, 1.1], color: HUES.gold });

export default {
  images: {
    ...Object.fromEntries(NUMERALS.map((numeral, i) => [`Banners/Count${i}`, lettering(numeral, 280)])),
    'Banners/Start': lettering('開戦', 310),
    'Banners/March': lettering('進軍', 210, { face: SILVER, rim: c.indigo }),
    'Banners/Attack': lettering('攻撃', 210),
    'Banners/End': lettering('終戦', 310, { face: SILVER, rim: c.purple }),
    'Banners/Win': lettering('勝利', 320, { rim: c.vermilionDeep }),
    // As large as the defeat's caption is shown, so that it ends well short of the buddy's button at the field's corner.
    'Banners/WinCaption': lettering('勝ち戦、天晴れなり', LOSE_SCALE * 68, { rim: c.vermilionDeep }),
    'Banners/Lose': lettering('敗北', 300, { face: SILVER, rim: c.indigo }),
    'Banners/LoseCaption': lettering('捲土重来を期せ', 68, { face: SILVER, rim: c.indigoDeep }),
    'Banners/Buddy': lettering('一心同体', 140),
  },
  templates: {
    'ScreenAnimations/CountAnimation': banner(NUMERALS.length, count()),
    'ScreenAnimations/StartAnimation': banner(1.3, proclamation('Banners/Start', 1.3, c.vermilion, 0.22, embers)),
    'ScreenAnimations/MarchAnimation': turn('Banners/March', HUES.water, 1, marching),
    'ScreenAnimations/AttackAnimation': turn('Banners/Attack', HUES.blood, -1, clashing),
    'ScreenAnimations/EndAnimation': banner(END_SECONDS, proclamation('Banners/End', END_SECONDS, c.purple, 0.18)),
    'ScreenAnimations/WinAnimation': fitted(banner(OUTCOME_SECONDS, victory(), CUT_IN_SCALE / PIXELS_PER_UNIT), overCutIns),
    'ScreenAnimations/LoseAnimation': banner(OUTCOME_SECONDS, defeat(), LOSE_SCALE),
    'ScreenAnimations/BuddyBlastCutIn': buddyCutIn(),
  },
};

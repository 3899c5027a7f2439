// The cut-ins of skills, finishing moves, buddy blasts and the skill card. The game knows the ids from 50044 up by heart.
import { crane, tiger } from '../../art/effects/beasts.js';
import { deadlyCutIn, skillCutIn } from '../../art/effects/cut_ins.js';
import * as elements from '../../art/effects/elements.js';
import { HUES, art, glint, pale, scatter, shockwave, spray } from '../../art/effects/pieces.js';
import { dimming, fullScreen, held, rays, stamp, whiteOut } from '../../art/effects/screen.js';
import { during, group, played, ramp, sprite } from '../../art/template.js';

// The element is played in the cut-in's own hue.
const described = ([name, assetId, title, hue, element, outfit, more]) =>
  ({ name, assetId, title, hue: HUES[hue], element: (t) => elements[element](t, HUES[hue]), outfit, ...more });

const SKILLS = [
  ['skill_slash', 50001, '剛剣一閃', 'steel', 'crossCut', 'male tanned fierce topknot horns gusoku:3 cape:5 tachi'],
  ['skill_flame', 50002, '紅蓮炎舞', 'fire', 'blast', 'male warm fierce spiky:13 kuwagata gusoku flameblade', { motes: 'Flame' }],
  ['skill_thrust', 50003, '千鳥連突', 'gold', 'thrust', 'female fair brave princess headband oyoroi:5 naginata'],
  ['skill_volley', 50004, '五月雨', 'leaf', 'volley', 'female tanned sly bob:14 hunter quiver bow', { motes: 'Drop' }],
  ['skill_blessing', 50005, '神楽舞', 'sakura', 'blessing', 'female fair gentle princess tiara miko bells', { emblem: 'Seal', motes: 'Feather' }],
  ['skill_shuriken', 50006, '乱れ星', 'shadow', 'stars', 'female fair cool ponytail:18 browplate:3 shinobi scarf:5 shuriken:5', { motes: 'Shuriken' }],
  ['skill_gale', 50007, '天狗旋風', 'wind', 'gale', 'male warm cool mane:15 headband:2 kariginu:4 wings warfan', { emblem: 'Swirl', motes: 'Feather' }],
  ['skill_frost', 50008, '氷華吹雪', 'ice', 'frost', 'female fair cool princess:16 blossom furisode:2 gohei', { emblem: 'Shield' }],
  ['skill_first', 50044, '一刀両断', 'blood', 'crossCut', 'male warm brave topknot:12 headband gusoku katana'],
];

const DEADLIES = [
  ['deadly_blade', 50101, '剣神無双', 'steel', 'flurry', 'male fair cool swept:16 crescent haori katana tachi', { emblem: 'Enso' }],
  ['deadly_spear', 50102, '天下一槍', 'fire', 'thrust', 'male warm brave spiky antlers gusoku banner jumonji', { emblem: 'Enso', motes: 'Leaf' }],
  ['deadly_bow', 50103, '百発百中', 'leaf', 'volley', 'female fair brave ponytail:11 headband jinbaori:4 quiver bow', { emblem: 'Enso', motes: 'Feather' }],
  ['deadly_prayer', 50104, '天照神楽', 'sakura', 'blessing', 'female fair gentle princess:12 tiara miko halo gohei', { motes: 'Charm' }],
  ['deadly_shadow', 50105, '月影秘伝', 'shadow', 'stars', 'male warm cool ponytail:15 browplate:3 shinobi scarf moonstar', { motes: 'Shuriken' }],
  ['deadly_fist', 50106, '金剛天衝', 'gold', 'quake', 'female warm bright buns ribbon dogi:1 claws claws', { emblem: 'Enso' }],
  ['blast_tiger', 50201, '猛虎咆哮', 'fire', 'claws', 'male tanned veteran topknot lion oyoroi', { beast: tiger(), tag: 'Buddy', emblem: 'Enso', motes: 'Flame' }],
  ['blast_crane', 50202, '千羽鶴舞', 'sakura', 'cranes', 'female fair gentle princess tiara miko', { beast: crane(), tag: 'Buddy', emblem: 'Enso', motes: 'Crane' }],
  ['special_shiden', 50323, '紫電爆雷', 'thunder', 'thunder', 'female fair bright twintails:18 ribbon jinbaori:5 drums thundergun'],
  ['special_throw', 50326, '剛力山嵐', 'gold', 'quake', 'male bronze kabuki mane:15 dogi:3 beads:1 drums club', { emblem: 'Swirl', motes: 'Rock' }],
  ['special_water', 50328, '水縛渦', 'water', 'water', 'female fair cool ponytail:18 browplate:3 shinobi scarf:5 kunai', { emblem: 'Swirl', motes: 'Drop' }],
  ['special_blood', 50333, '血刃赤光', 'blood', 'bloodCut', 'male tanned fierce spiky horns:1 gusoku menpo flameblade', { emblem: 'Enso', motes: 'Leaf' }],
  ['special_eagle', 50336, '荒鷲天墜', 'ice', 'dive', 'male warm cool ponytail:15 headband:2 kariginu:4 wings dragonspear', { emblem: 'Swirl', motes: 'Feather' }],
  ['special_blaze', 50338, '猛炎爆発', 'fire', 'blast', 'female warm brave ponytail:13 headband dogi:1 wings claws claws', { motes: 'Flame' }],
];

// The card spins in face down, turns over in a ring of charms, and bursts.
function card() {
  const [turned, length] = [0.36, 1.35];
  const [FACE, BACK, SIZE] = ['Figures/DefaultCard', 'Figures/CardBack', [4.8, 6]];
  const hue = HUES.thunder;
  return played('anime_1', length, fullScreen('card', 1,
    dimming(length, 0.7),
    art('Glow', { size: 13, color: hue, move: { alpha: held(0, length, 0.8, 0.3) } }),
    rays(turned, length, HUES.gold, 15),
    art('Seal', { size: 9, color: pale(hue), add: true, move: { scale: ramp(0, 0.4, 0.3, 1, 'QuintOut'), rotation: ramp(0, length, 70, 0, 'QuadOut'), alpha: held(0, length) } }),
    spray('Charm', { delay: 0.1, burst: 13, shape: 'Ring', radius: 3, speed: 3, drag: 3, orbit: -110, lifetime: 1.2, size: 0.5, facing: 'Motion' }),
    shockwave(turned, HUES.gold, 13),
    group('Card', {
      move: {
        y: ramp(0, 0.3, -6, 0.3, 'QuintOut'), rotation: ramp(0, turned + 0.15, 24, -3, 'QuadOut'), alpha: held(0, length),
        scale: [[0, 0.5], [turned + 0.12, 1, 'QuadOut'], [length - 0.18, 1.04], [length, 1.35, 'QuadIn']],
      },
    }, group('Turn', { move: { scaleX: [[turned - 0.14, 1], [turned, 0.04, 'QuadIn'], [turned + 0.14, 1, 'QuadOut']] } },
      art('Solid', { size: SIZE.map((side) => side + 0.14), color: pale(HUES.gold) }),
      sprite(BACK, { size: SIZE, move: { active: during(0, turned) } }),
      sprite(FACE, { size: SIZE, move: { active: during(turned, length + 1) } }))),
    scatter('Star', turned, 26, { radius: 2, speed: [6, 14], size: [0.3, 0.8], lifetime: [0.6, 0.9], color: pale(HUES.gold), add: true }),
    glint(turned + 0.25, 3, [2.3, 3.1]),
    stamp('Effects/CardTag', turned + 0.15, length, { at: [0, -3.7] }),
    whiteOut(turned, 0.5),
  ), { textures: [FACE] });
}

export default [
  ...SKILLS.map(described).map(skillCutIn),
  ...DEADLIES.map(described).map(deadlyCutIn),
  { name: 'card', templates: { card: card() } },
];

// The kit's finished pictures: whole SVG documents of the sizes that the game asks for.
import { glow } from '../ornaments.js';
import { darken, lighten, palette as c } from '../palette.js';
import { ellipse, mirrored, place, radial, rect, stroke, svg } from '../svg.js';
import { BACKDROPS, FRAMES, STAGE } from './backdrops.js';
import { CARD, RARITIES, card, cardBack, rays } from './cards.js';
import { jobEmblem, protectionEmblem } from './emblems.js';
import { GARMENTS } from './garments.js';
import { GOODS, heap } from './goods.js';
import { dress, dyed, positions, resolve } from './parts.js';
import { ACCESSORIES, BACK_PIECES, BACK_VIEWS } from './trappings.js';
import { HEAD_HEIGHT, head, warrior } from './warrior.js';
import { weapon } from './weapons.js';

const TILE = 200;
const BUST_SCALE = 0.84;
const THUMBNAIL_SCALE = 0.25;

const stage = (drawing) => svg(STAGE.width, STAGE.height, drawing);
const backdrop = (look) => BACKDROPS[resolve(look).background.shape]();
const unarmed = (look) => ({ ...look, rightHand: null, leftHand: null });

export const avatar = (look) => svg(422, 350, place(211, 347, warrior(look), { scale: 0.98 }));

export const figureLayer = (look) =>
  stage(place(320, 496, [ellipse(0, 0, 130, 20, radial([[0.4, c.black, 0.4], [1, c.black, 0]])), warrior(look)], { scale: 1.36 }));
export const backgroundLayer = (look) => stage(backdrop(look));
export const frameLayer = ({ shape }) => stage(FRAMES[shape]());
export const buddy = (look) => stage(place(312, 510, warrior(look, { pose: 'flourish' }), { scale: 1.38 }));

/** A half-length figure for the story, 480 by 560. The moods are smile, talk, angry, sad and surprised. */
export const storyFigure = (look, mood) =>
  svg(480, 560, place(254, 622, warrior({ ...unarmed(look), back: null }, { mood }), { scale: 1.68 }));

// Head and shoulders against the look's scene, 200 square.
const bust = (look, mood) => [
  place(-21, 0, backdrop(look), { scale: TILE / STAGE.height }),
  place(100, 100, glow(120, c.white, 0.5)),
  place(98, 110 + HEAD_HEIGHT * BUST_SCALE, warrior(unarmed(look), { mood }), { scale: BUST_SCALE }),
];
export const portrait = (look, size, mood) => svg(size, size, place(0, 0, bust(look, mood), { scale: size / TILE }));

const scaledCard = (drawing, scale) => svg(CARD.width * scale, CARD.height * scale, place(0, 0, drawing, { scale }));
export const displayCard = (general) => scaledCard(card(general), 1);
export const cardThumbnail = (general) => scaledCard(card(general), THUMBNAIL_SCALE);
export const emptyCard = () => scaledCard(cardBack('未装備'), THUMBNAIL_SCALE);
export const faceDownCard = () => scaledCard(cardBack(), THUMBNAIL_SCALE);

// A list picture: a drawing centred on a tile in the colour of its rarity.
function tile(rarity, drawing) {
  const { colour, metal } = RARITIES[rarity];
  const plate = (style) => rect(3, 3, TILE - 6, TILE - 6, style, 6);
  return svg(TILE, TILE, [
    plate(radial([lighten(colour, 0.82), lighten(colour, 0.4), darken(colour, 0.15)], [0.5, 0.48, 0.72])),
    place(TILE / 2, TILE / 2, [rarity > 1 && rays(150, 0.7), drawing]),
    plate(stroke(c.ink, 11)),
    plate(stroke(metal, 5)),
  ]);
}

const MANNEQUIN = '#e6dccb';

// What is worn on the head is shown on a model.
const modelled = (y, scale) => (part, slot) => {
  const model = { ...resolve(dress(part.sex ?? 'male', 'warm brave bob:12')), [slot]: part };
  const { behind, front } = head(model);
  return place(0, y, [behind, front], { scale });
};
const shrunk = (drawing, scale) => place((-STAGE.width * scale) / 2, (-STAGE.height * scale) / 2, drawing, { scale });

const EXHIBITS = {
  skin: modelled(2, 1.02),
  face: modelled(-12, 1.25),
  hair: modelled(10, 0.74),
  helmet: modelled(30, 0.78),
  accessory(part, slot) {
    const { behind, neck, face } = ACCESSORIES[part.shape](part.colour);
    if (face) return modelled(-4, 1.1)(part, slot);
    return behind ? place(48, -82, [behind, neck], { scale: 0.88 }) : place(-4, -146, neck, { scale: 1.8 });
  },
  body({ shape, colour }) {
    const { trunk, arm } = GARMENTS[shape](colour, MANNEQUIN);
    return place(0, 78, [trunk, mirrored(arm([64, -78]))], { scale: 1.22 });
  },
  back({ shape, colour }) {
    const [x, y, scale] = BACK_VIEWS[shape];
    return place(-x * scale, -y * scale, BACK_PIECES[shape](colour), { scale });
  },
  rightHand(part) {
    const { drawing, span: [top, bottom] } = weapon(part);
    const scale = Math.min(1.3, 196 / (bottom - top));
    return place(0, 0, place(0, -(top + bottom) / 2, drawing), { rotate: 42, scale });
  },
  background: ({ shape }) => shrunk(BACKDROPS[shape](), 0.37),
  frame: ({ shape }) => shrunk([rect(0, 0, STAGE.width, STAGE.height, c.washi), FRAMES[shape]()], 0.26),
};

export function partTile(id, colorId) {
  const part = dyed({ id, colorId });
  const { slot } = positions.find(({ kind }) => kind === part.kind);
  return tile(part.rarity, EXHIBITS[slot](part, slot));
}

export const itemTile = ({ key }) => tile(0, place(0, 0, GOODS[key], { scale: 1.12 }));
export const bundleTile = ({ key }, count) => tile(1, heap(key, count));
export const cardTile = ({ rarity, look }) => tile(rarity, place(-TILE / 2, -TILE / 2, bust(look)));

export const jobIcon = (id) => svg(96, 96, place(48, 48, jobEmblem(id)));
export const protectionIcon = (protection) => svg(44, 44, place(22, 22, protectionEmblem(protection), { scale: 22 / 48 }));

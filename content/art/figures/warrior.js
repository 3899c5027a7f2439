// Puts the parts of a look together into one figure.
import { place } from '../svg.js';
import { brows, face } from './faces.js';
import { GARMENTS, fist } from './garments.js';
import { hair } from './hair.js';
import { HELMETS } from './helmets.js';
import { resolve } from './parts.js';
import { ACCESSORIES, BACK_PIECES } from './trappings.js';
import { weapon } from './weapons.js';

/** The height of the middle of the head above the feet. */
export const HEAD_HEIGHT = 190;
const BODY_SCALE = 1.1;
const EMPTY_HAND = { hand: [58, -70] };

// How far each hand reaches out and up from its rest, and the tilt of the head.
const POSES = {
  ready: { lead: [0, 0], rear: [0, 0], tilt: -2 },
  flourish: { lead: [2, 8], rear: [10, 20], tilt: -7 },
};

const drawn = (drawings, part, ...more) => (part ? drawings[part.shape](part.colour, ...more) : undefined);

/** The layers of a head, in its own coordinates: `behind` the body, on the `neck`, and in `front`. */
export function head(outfit, mood) {
  const locks = hair(outfit.hair);
  const helmet = drawn(HELMETS, outfit.helmet) ?? {};
  const accessory = drawn(ACCESSORIES, outfit.accessory) ?? {};
  return {
    behind: [accessory.behind, locks.behind, helmet.behind],
    neck: accessory.neck,
    front: [!helmet.covers && locks.knot, face(outfit, mood, locks.outline), accessory.face, locks.fringe, brows(outfit, mood), helmet.front],
  };
}

// An arm that reaches to the right, and apart from it the hand with what it holds, which goes in front of the head.
function limb(garment, part, tone, [reach, lift]) {
  const { hand: [x, y], lean, drawing, worn } = part ? weapon(part) : EMPTY_HAND;
  const hand = [x + reach, y - lift];
  return { arm: garment.arm(hand), hand: place(...hand, [drawing, !worn && fist(tone)], { rotate: lean }) };
}

/** A warrior who faces right with the feet on the origin, within 210 to each side and 340 up. */
export function warrior(look, { mood, pose = 'ready' } = {}) {
  const stance = POSES[pose];
  const outfit = resolve(look);
  const { tone } = outfit.skin;
  const garment = drawn(GARMENTS, outfit.body, tone);
  const lead = limb(garment, outfit.rightHand, tone, stance.lead);
  const rear = limb(garment, outfit.leftHand, tone, stance.rear);
  const { behind, neck, front } = head(outfit, mood);
  const onBody = (drawing, flip) => place(0, 0, drawing, { scale: BODY_SCALE, flip });
  const onHead = (drawing) => place(0, -HEAD_HEIGHT, drawing, { rotate: stance.tilt });
  return [
    drawn(BACK_PIECES, outfit.back),
    onHead(behind),
    onBody([garment.trunk, lead.arm]),
    onBody(rear.arm, true),
    onHead([neck, front]),
    onBody(lead.hand),
    onBody(rear.hand, true),
  ];
}

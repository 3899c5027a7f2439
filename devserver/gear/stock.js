// What the shops sell: the parts and sets of the armoury, and the goods of the item shop.
import { items } from '../core/pictures.js';
import { goods } from './catalogue.js';

/** The armoury's six lists, in the order of the client's tabs, by parts kind. */
const SHELVES = {
  weapon: [3],
  armor: [7, 8, 13, 9],
  dress: [5, 99],
  makeup: [1040, 1020, 10000],
  background: [1, 16],
};

/** Sold as one, for a little less than the pieces. */
const SETS = [
  { id: 'S1', name: '足軽の一揃え', keys: ['jingasa', 'domaru'] },
  { id: 'S2', name: '忍の一揃え', keys: ['browplate', 'veil', 'shinobi'] },
  { id: 'S3', name: '大将の一揃え', keys: ['nodachi', 'jinbaori'] },
];
const SET_DISCOUNT = 0.8;

export const shelves = Object.fromEntries(
  Object.entries(SHELVES).map(([shelf, kinds]) => [shelf, goods.filter((piece) => kinds.includes(piece.kind))]),
);

export const sets = SETS.map(({ id, name, keys }) => {
  const pieces = keys.map((key) => goods.find((piece) => piece.key === key));
  const total = (currency) => Math.round(pieces.reduce((sum, piece) => sum + piece[currency], 0) * SET_DISCOUNT);
  return { id, name, pieces, zeni: total('zeni'), koban: total('koban') };
});

export const setOf = (id) => sets.find((set) => set.id === id);

/** Koban per unit; `restores` is the value that the client names the effect after. */
const GOODS = {
  riceball: { koban: 10, restores: 'attack', shelf: 'heal' },
  gourd: { koban: 40, restores: 'attack', shelf: 'heal' },
  medicine: { koban: 25, restores: 'defense', shelf: 'heal' },
  dango: { koban: 15, restores: 'emotion', shelf: 'heal' },
  scroll: { koban: 30, shelf: 'material' },
  hammer: { koban: 20, shelf: 'material' },
  charm: { koban: 50, shelf: 'material' },
  stone: { koban: 60, shelf: 'material' },
  bomb: { koban: 35, shelf: 'material' },
};

/** A bundle of several units at a lower price per unit. */
const BUNDLES = [{ repairSetId: 7, key: 'riceball', name: '握り飯 五個入り', count: 5, koban: 45 }];

export const wares = Object.entries(GOODS).map(([key, ware]) => ({ ...items.find((item) => item.key === key), ...ware }));
export const bundles = BUNDLES.map((bundle) => ({ ...bundle, item: wares.find((ware) => ware.key === bundle.key) }));

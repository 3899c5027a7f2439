// What an account owns and wears. A loadout is plain data: { [position id]: { ownedId, colorId } }.
import { slice } from '../core/accounts.js';
import { defaultLook, items, positions as drawings, wear } from '../core/pictures.js';
import { WEAPON_KIND, goods, goodsOf, partnersOf, positionOf, positions } from './catalogue.js';

export const STATS = ['attack', 'defense', 'speed', 'emotion'];

const FIRST_OWNED_ID = 50001;
const BARE_STATS = { attack: 320, defense: 220, speed: 140, emotion: 240 };
const GROWTH_PER_LEVEL = 0.04;
const RESONANCE_SHARE = 0.1;
const STARTING_CARDS = { 2010: 3003, 2020: 3018, 2030: 3016 };
const SPARE_KEYS = ['katana', 'katana', 'yari', 'jingasa'];
const LOCKED_KEYS = ['nodachi', 'crescent'];

const fresh = (ownedId, piece) => ({
  ownedId,
  itemId: piece.id,
  colorId: piece.defaultColorId,
  level: 1,
  exp: 0,
  stars: 0,
  breakRate: 0,
  closeness: 0,
  locked: false,
});

/** A copy that has seen some use; the same one each time. */
function seasoned(piece, index) {
  const owned = { ...fresh(FIRST_OWNED_ID + index, piece), locked: LOCKED_KEYS.includes(piece.key) };
  if (!piece.hasValues) return owned;
  const isMastered = piece.rarity === 3 && piece.id % 2 === 0;
  return {
    ...owned,
    level: isMastered ? piece.maxLevel : 1 + ((index * 7) % (piece.maxLevel - 1)),
    exp: (index * 37) % 100,
    stars: isMastered ? 1 + (index % 4) : 0,
    breakRate: piece.isCard ? 0 : 5 * (index % 4),
    closeness: piece.isCard ? (index * 137) % 1000 : 0,
  };
}

/** Spares of one piece are copies of each other: as used as the first of them, so that a sale can take them together. */
function alike(spares) {
  return spares.map((copy) => {
    const { level, exp, stars, breakRate, closeness } = spares.find((other) => other.itemId === copy.itemId);
    return { ...copy, level, exp, stars, breakRate, closeness };
  });
}

// The tests' rich player owns most goods, some tuned to the top; a newcomer owns what is worn and the spares, all new.
function startingGoods(account) {
  const worn = Object.values(defaultLook).map(({ id }) => id);
  const cards = Object.values(STARTING_CARDS);
  const spares = SPARE_KEYS.map((key) => goods.find((piece) => piece.key === key));
  if (!account.isRich) {
    const kept = goods.filter(({ id }) => worn.includes(id) || cards.includes(id));
    return [...kept, ...spares].map((piece, index) => fresh(FIRST_OWNED_ID + index, piece));
  }
  const isOwned = ({ id, kind }) => worn.includes(id) || id % (kind === WEAPON_KIND ? 7 : 5) !== 0;
  const kept = goods.filter(isOwned).map(seasoned);
  return [...kept, ...alike(spares.map((piece, index) => seasoned(piece, kept.length + index)))];
}

const NEWCOMER_STOCK = 3; // Of each of the first two items.

function startingStock(account) {
  const countOf = (id, index) => (account.isRich ? id % 4 : index < 2 ? NEWCOMER_STOCK : 0);
  return Object.fromEntries(items.map(({ id }, index) => [id, countOf(id, index)]));
}

function startingWardrobe(account) {
  const owned = startingGoods(account);

  const loadout = {};
  const place = (positionId, itemId, colorId) => {
    const copy = owned.find((entry) => entry.itemId === itemId);
    loadout[positionId] = { ownedId: copy.ownedId, colorId: colorId || copy.colorId };
  };
  for (const { id, kind, drawnAt } of positions) {
    const part = defaultLook[drawings.find((drawing) => drawing.id === drawnAt)?.slot];
    if (part && goodsOf(part.id).kind === kind) place(id, part.id, part.colorId);
  }
  for (const [positionId, cardId] of Object.entries(STARTING_CARDS)) place(positionId, cardId);

  const state = { sex: defaultLook.sex, owned, loadout, stock: startingStock(account), nextOwnedId: FIRST_OWNED_ID + owned.length };
  publish(account, state);
  return state;
}

/** `{ sex, owned, loadout, stock }`; `stock` counts the consumable items by id. */
export const wardrobe = slice('wardrobe', startingWardrobe);

const find = (state, ownedId) => state.owned.find((entry) => entry.ownedId === Number(ownedId));
const wornIn = (state, loadout) => Object.values(loadout).map(({ ownedId }) => find(state, ownedId)).filter(Boolean);

export const ownedOf = (account, ownedId) => find(wardrobe(account), ownedId);

/** An unused copy that nobody owns, for showing goods. */
export const sample = (piece) => fresh(0, piece);

export function grant(account, itemId) {
  const state = wardrobe(account);
  const owned = fresh(state.nextOwnedId++, goodsOf(itemId));
  state.owned.push(owned);
  return owned;
}

export function discard(account, ownedId) {
  const state = wardrobe(account);
  state.owned = state.owned.filter((entry) => entry.ownedId !== Number(ownedId));
}

/** The position at which a copy is worn, or undefined. */
export function wornAt(loadout, ownedId) {
  const id = Object.keys(loadout).find((positionId) => loadout[positionId].ownedId === Number(ownedId));
  return id && Number(id);
}

export const canWear = (account, piece) => !piece.sex || piece.sex === wardrobe(account).sex;

/** A copy of the loadout without that position. */
export function without(loadout, positionId) {
  return Object.fromEntries(Object.entries(loadout).filter(([id]) => Number(id) !== Number(positionId)));
}

/** A copy of the loadout with a copy put on. It displaces whatever is drawn in the same place. */
export function withPart(loadout, positionId, ownedId, colorId) {
  const { drawnAt } = positionOf(positionId);
  const kept = Object.entries(loadout).filter(([id]) => !drawnAt || positionOf(id).drawnAt !== drawnAt);
  return { ...Object.fromEntries(kept), [positionId]: { ownedId: Number(ownedId), colorId: Number(colorId) } };
}

/** A copy's values: `full` when whole, `broken` as worn down, and its `hp`. */
export function valuesOf(owned) {
  const piece = goodsOf(owned.itemId);
  const tuned = (value) => Math.round(value * (1 + GROWTH_PER_LEVEL * (owned.level - 1 + 5 * owned.stars)));
  const each = (valueOf) => Object.fromEntries(STATS.map((stat) => [stat, valueOf(tuned(piece[stat]))]));
  return {
    full: each((value) => value),
    broken: each((value) => Math.round(value * (1 - owned.breakRate / 100))),
    hp: tuned(piece.hp),
  };
}

function resonanceAmong(worn, owned) {
  const piece = goodsOf(owned.itemId);
  const resonates = !piece.isCard && partnersOf(piece).some(({ id }) => worn.some(({ itemId }) => itemId === id));
  const { full } = valuesOf(owned);
  return Object.fromEntries(STATS.map((stat) => [stat, resonates ? Math.ceil(full[stat] * RESONANCE_SHARE) : 0]));
}

/** What a part gains from the cards that the account wears. */
export const resonanceOf = (account, owned) => resonanceAmong(wornIn(wardrobe(account), wardrobe(account).loadout), owned);

function totalsIn(state, loadout) {
  const worn = wornIn(state, loadout);
  const totals = { ...BARE_STATS, cost: 0, cardCost: 0 };
  for (const owned of worn) {
    const piece = goodsOf(owned.itemId);
    const { broken } = valuesOf(owned);
    const bonus = resonanceAmong(worn, owned);
    for (const stat of STATS) totals[stat] += broken[stat] + bonus[stat];
    totals[piece.isCard ? 'cardCost' : 'cost'] += piece.cost;
  }
  return totals;
}

function lookIn(state, loadout) {
  return Object.entries(loadout).reduce(
    (look, [positionId, { ownedId, colorId }]) => {
      const { drawnAt } = positionOf(positionId);
      const piece = goodsOf(find(state, ownedId)?.itemId);
      if (!drawnAt || !piece) return look;
      return wear(look, drawnAt, piece.id, piece.colors.some(({ id }) => id === colorId) ? colorId : 0);
    },
    { sex: state.sex },
  );
}

/** `{ attack, defense, speed, emotion, cost, cardCost }` in a loadout; by default the one that is worn. */
export const totalsOf = (account, loadout = wardrobe(account).loadout) => totalsIn(wardrobe(account), loadout);

/** The figure kit's look for a loadout. */
export const lookOfLoadout = (account, loadout = wardrobe(account).loadout) => lookIn(wardrobe(account), loadout);

/** The `{ look, totals }` of the account with goods tried on, given as `[{ piece, colorId }]`. */
export function fitting(account, tried) {
  const state = { ...wardrobe(account), owned: [...wardrobe(account).owned] };
  let { loadout } = state;
  tried.forEach(({ piece, colorId }, i) => {
    const borrowed = fresh(-1 - i, piece);
    state.owned.push(borrowed);
    loadout = withPart(loadout, positions.find(({ kind }) => kind === piece.kind).id, borrowed.ownedId, colorId ?? 0);
  });
  return { look: lookIn(state, loadout), totals: totalsIn(state, loadout) };
}

function publish(account, state) {
  const { cost, cardCost, ...stats } = totalsIn(state, state.loadout);
  Object.assign(account, { cost, cardCost, stats });
}

/** Makes a loadout the one that is worn. The account's look and `player_status` follow it. */
export function equip(account, loadout = wardrobe(account).loadout) {
  const state = wardrobe(account);
  state.loadout = structuredClone(loadout);
  account.look = lookIn(state, loadout);
  publish(account, state);
}

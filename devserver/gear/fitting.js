// The equipment screen's side of an account: what is being tried on, the saved favourites and the category on show.
import { slice } from '../core/accounts.js';
import { positionOf } from './catalogue.js';
import { ownedOf, wardrobe, withPart } from './wardrobe.js';

export const FAVORITES_PER_PAGE = 5;
export const FAVORITE_PAGES = 4;
export const MOST_BATTLE_FAVORITES = 10;
export const LONGEST_NAME = 12;
const NG_WORDS = ['馬鹿', '阿呆', 'admin'];

function startingFitting(account) {
  const { loadout } = wardrobe(account);
  const favorites = Array.from({ length: FAVORITES_PER_PAGE * FAVORITE_PAGES }, (_, i) => ({
    id: i + 1,
    name: '',
    loadout: null,
    isGroupBattle: false,
  }));
  // A returning player has kept the outfit that they started in, and a second one for battle.
  favorites[0].loadout = structuredClone(loadout);
  favorites[1] = { ...favorites[1], name: '合戦装束', loadout: structuredClone(loadout), isGroupBattle: true };
  return { tries: null, category: null, favorites };
}

/** `{ tries, category, favorites }`: `tries` lists `{ positionId, ownedId, colorId }` in the order tried, or is null. */
export const fittingRoom = slice('fittingRoom', startingFitting);

/** The worn loadout with every try put on, and the positions at which a try is still worn. */
export function triedLoadout(account) {
  const tries = fittingRoom(account).tries ?? [];
  const loadout = tries.reduce((worn, t) => withPart(worn, t.positionId, t.ownedId, t.colorId), wardrobe(account).loadout);
  const tried = new Set(tries.filter((t) => loadout[t.positionId]?.ownedId === t.ownedId).map((t) => t.positionId));
  return { loadout, tried };
}

/** Replaces the try at that position. */
export function addTry(account, positionId, ownedId, colorId) {
  const state = fittingRoom(account);
  state.tries = [...(state.tries ?? []).filter((entry) => entry.positionId !== positionId), { positionId, ownedId, colorId }];
}

/** Takes off the try at that position; with a copy named, only if it is that copy. */
export function removeTry(account, positionId, ownedId = undefined) {
  const state = fittingRoom(account);
  if (!state.tries) return;
  const isIt = (entry) => entry.positionId === positionId && (ownedId === undefined || entry.ownedId === ownedId);
  state.tries = state.tries.filter((entry) => !isIt(entry));
  if (state.tries.length === 0) state.tries = null;
}

/** Where else the copy is worn or tried on, as a position id, or 0. */
export function elsewhere(loadout, ownedId, positionId) {
  const found = Object.entries(loadout).find(([id, entry]) => entry.ownedId === ownedId && Number(id) !== positionId);
  return found ? Number(found[0]) : 0;
}

/** A saved loadout without the copies that have since been sold. */
export function stillOwned(account, loadout) {
  return Object.fromEntries(Object.entries(loadout ?? {}).filter(([, { ownedId }]) => ownedOf(account, ownedId)));
}

/** The reason a name is refused, or undefined. */
export function nameRefusal(name) {
  if (!name) return 'no_favorite_name';
  if (name.length > LONGEST_NAME) return 'max_snapshot_name';
  if (/[<>&"'\\\p{Cc}]/u.test(name) || NG_WORDS.some((word) => name.includes(word))) return 'ng_favorite_name';
  return undefined;
}

export const isWearableAt = (piece, positionId) => positionOf(positionId)?.kind === piece.kind;

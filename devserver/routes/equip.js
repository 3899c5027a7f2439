// The equipment screen: trying on, equipping, taking off, locks, details and favourites. Every reply is typed exactly.
import { cardUrl, layerUrls, profileUrl, resourceUrl } from '../core/pictures.js';
import { LIMITS, goodsOf, positions } from '../gear/catalogue.js';
import {
  FAVORITES_PER_PAGE,
  FAVORITE_PAGES,
  MOST_BATTLE_FAVORITES,
  addTry,
  elsewhere,
  fittingRoom,
  isWearableAt,
  nameRefusal,
  removeTry,
  stillOwned,
  triedLoadout,
} from '../gear/fitting.js';
import { colorsOf, equipmentDetail, equipmentEquip, equipmentItem, equipmentStatus } from '../gear/shapes.js';
import { canWear, equip, lookOfLoadout, ownedOf, wardrobe, without } from '../gear/wardrobe.js';

const FRAME_POSITION = 160;
const CATEGORIES = [
  { type: 'weapon', name: '武具', positions: [30, 31], isRemove: false },
  { type: 'armor', name: '防具', positions: [70, 80, 130, 90, 50, 990], isRemove: true },
  { type: 'look', name: '容姿', positions: [1040, 1020, 10000, 10, 160], isRemove: false },
  { type: 'card', name: '札', positions: [2010, 2020, 2030], isRemove: true, isCard: true },
];
const CARD_NAMES = { 2010: '札 壱', 2020: '札 弐', 2030: '札 参' };

const categoryOf = (type) => CATEGORIES.find((category) => category.type === type) ?? CATEGORIES[0];
const categoryAt = (positionId) => CATEGORIES.find((category) => category.positions.includes(Number(positionId)));
const kindsOf = (category) => new Set(category.positions.map((id) => positions.find((p) => p.id === id).kind));

const entriesOf = (account, loadout, tried = new Set()) =>
  Object.entries(loadout).map(([positionId, entry]) => equipmentEquip(account, positionId, entry, tried.has(Number(positionId))));

// The parts' cost limit can be lowered by a switch, so that a test can go over it with a single trial.
let costLimit = () => LIMITS.cost;
const statusOf = (account, loadout) => ({ ...equipmentStatus(account, loadout), max_cost: costLimit() });

function difference(account, loadout) {
  const [now, then] = [statusOf(account, loadout), statusOf(account, wardrobe(account).loadout)];
  return Object.fromEntries(['attack', 'defense', 'speed', 'emotion', 'cost', 'cost_card'].map((key) => [key, now[key] - then[key]]));
}

/** `Equipment.ResponseInit` of the worn loadout, for the category on show. */
function fullState(origin, account) {
  const category = categoryOf(fittingRoom(account).category);
  const kinds = kindsOf(category);
  const { loadout } = wardrobe(account);
  return {
    ...layerUrls(origin, lookOfLoadout(account, loadout)),
    status: statusOf(account, loadout),
    item: wardrobe(account)
      .owned.filter((owned) => kinds.has(goodsOf(owned.itemId).kind))
      .map((owned) => equipmentItem(account, owned)),
    resource_url: resourceUrl(origin),
    equip: entriesOf(account, loadout),
    select_category: category.type,
    category: CATEGORIES.map((each, i) => ({
      category_id: i + 1,
      category_type: each.type,
      category_name: each.name,
      default_position_id: each.positions[0],
      is_remove: each.isRemove,
      is_card: Boolean(each.isCard),
    })),
    parts_kind: category.positions.map((id) => {
      const position = positions.find((p) => p.id === id);
      return { parts_kind: position.kind, parts_kind_name: CARD_NAMES[id] ?? position.name, position_id: id };
    }),
    is_card: Boolean(category.isCard),
  };
}

/** `Equipment.ResponseTrial` of what is tried on now. */
function trialState(origin, account, result, anotherPositionId = 0, colors = undefined) {
  const { loadout, tried } = triedLoadout(account);
  return {
    result,
    ...layerUrls(origin, lookOfLoadout(account, loadout)),
    another_position_id: String(anotherPositionId),
    status: statusOf(account, loadout),
    equip: entriesOf(account, loadout, tried),
    diff_status: difference(account, loadout),
    colors,
  };
}

function favoriteSlot(origin, account, favorite) {
  const loadout = stillOwned(account, favorite.loadout);
  const worn = (positionId) => goodsOf(ownedOf(account, loadout[positionId]?.ownedId)?.itemId);
  const card = [2010, 2020, 2030].map(worn).find(Boolean);
  return {
    favorite_id: favorite.id,
    favorite_name: favorite.name,
    is_exists: Boolean(favorite.loadout),
    avatar_url: favorite.loadout ? profileUrl(origin, lookOfLoadout(account, loadout)) : '',
    card_url: card ? cardUrl(origin, card.id) : '',
    job_id: worn(30)?.jobId ?? account.jobId,
    card_job_id: card?.jobId ?? 0,
    is_group_battle_favorite: favorite.isGroupBattle,
  };
}

function favoriteDetail(origin, account, favorite) {
  const loadout = stillOwned(account, favorite.loadout);
  const card = [2010, 2020, 2030].map((positionId) =>
    loadout[positionId]
      ? equipmentEquip(account, positionId, loadout[positionId])
      : { position_id: positionId, owned_item_id: 0, image: '', is_card: true },
  );
  return {
    is_exists: Boolean(favorite.loadout),
    favorite_id: favorite.id,
    ...layerUrls(origin, lookOfLoadout(account, loadout)),
    resource_url: resourceUrl(origin),
    status: statusOf(account, loadout),
    card,
  };
}

export default (server) => {
  const { api, ok, refuse, switches } = server;
  costLimit = switches.define('equipCostLimit', LIMITS.cost);
  const answer = (account, payload) => ok(account, payload);
  const owned = (account, fields) => ownedOf(account, fields.owned_item_id);
  const favoriteOf = (account, fields) => fittingRoom(account).favorites.find(({ id }) => id === Number(fields.favorite_id));
  const state = (account) => answer(account, fullState(server.origin, account));

  api('/api/equip', ({ account, fields }) => {
    if (fields.category_type) fittingRoom(account).category = categoryOf(fields.category_type).type;
    return state(account);
  });

  // A copy that is worn at another position is tried there instead; one that cannot be worn here is refused.
  api('/api/equip/trial', ({ account, fields }) => {
    const copy = owned(account, fields);
    const positionId = Number(fields.position_id);
    const piece = copy && goodsOf(copy.itemId);
    if (!piece || !isWearableAt(piece, positionId) || !canWear(account, piece)) {
      return answer(account, trialState(server.origin, account, 'failure'));
    }
    const another = elsewhere(triedLoadout(account).loadout, copy.ownedId, positionId);
    if (another > 0) return answer(account, trialState(server.origin, account, 'success', another));
    addTry(account, positionId, copy.ownedId, Number(fields.color_id) || 0);
    const colors = piece.colors.length > 0 ? colorsOf(piece) : undefined;
    return answer(account, trialState(server.origin, account, 'success', 0, colors));
  });

  api('/api/equip/remove-trial', ({ account, fields }) => {
    removeTry(account, Number(fields.position_id), Number(fields.owned_item_id));
    return answer(account, trialState(server.origin, account, 'success'));
  });

  api('/api/equip/reset', ({ account }) => {
    fittingRoom(account).tries = null;
    return state(account);
  });

  api('/api/equip/remove', ({ account, fields }) => {
    const positionId = Number(fields.position_id);
    const { loadout } = wardrobe(account);
    if (!loadout[positionId]) return refuse(400, 'その場所には何も装備していません。');
    if (!categoryAt(positionId)?.isRemove && positionId !== FRAME_POSITION) return refuse(400, 'この装備は外せません。');
    equip(account, without(loadout, positionId));
    removeTry(account, positionId);
    const { loadout: tried, tried: positionsTried } = triedLoadout(account);
    return answer(account, {
      ...layerUrls(server.origin, lookOfLoadout(account, tried)),
      status: statusOf(account, wardrobe(account).loadout),
      diff_status: difference(account, tried),
      equip: entriesOf(account, wardrobe(account).loadout),
      trial_equip: entriesOf(account, tried, positionsTried),
    });
  });

  api('/api/equip/equip', ({ account }) => {
    if (!fittingRoom(account).tries) return refuse(400, '試着している装備がありません。');
    const { loadout } = triedLoadout(account);
    const status = statusOf(account, loadout);
    if (status.cost > status.max_cost || status.cost_card > status.max_cost_card) return refuse(400, 'コストが上限を超えています。');
    equip(account, loadout);
    fittingRoom(account).tries = null;
    return state(account);
  });

  api('/api/equip/detail', ({ account, fields }) => {
    const copy = owned(account, fields);
    return copy ? answer(account, equipmentDetail(server.origin, account, copy)) : refuse(404, 'その装備は見つかりませんでした。');
  });

  api('/api/equip/equipment-lock', ({ account, fields }) => {
    const copy = owned(account, fields);
    if (!copy) return answer(account, { result: 'failure', lock_statuses: [], error_type: 'invalid_owned_item_id' });
    copy.locked = !copy.locked;
    const lockStatuses = [{ owned_item_id: copy.ownedId, lock_status: copy.locked ? 'lock' : 'unlock' }];
    return answer(account, { result: 'success', lock_statuses: lockStatuses, error_type: '' });
  });

  api('/api/equip/favorite', ({ account, fields }) => {
    const page = Math.min(Math.max(Number(fields.show_page) || 1, 1), FAVORITE_PAGES);
    const shown = fittingRoom(account).favorites.slice((page - 1) * FAVORITES_PER_PAGE, page * FAVORITES_PER_PAGE);
    return answer(account, { favorite: shown.map((favorite) => favoriteSlot(server.origin, account, favorite)) });
  });

  api('/api/equip/favorite-detail', ({ account, fields }) => {
    const favorite = favoriteOf(account, fields);
    return favorite ? answer(account, favoriteDetail(server.origin, account, favorite)) : refuse(404, 'お気に入りが見つかりませんでした。');
  });

  api('/api/equip/favorite-regist', ({ account, fields }) => {
    const favorite = favoriteOf(account, fields);
    if (!favorite) return refuse(404, 'お気に入りが見つかりませんでした。');
    favorite.loadout = structuredClone(wardrobe(account).loadout);
    fittingRoom(account).tries = null;
    return state(account);
  });

  api('/api/equip/favorite-change', ({ account, fields }) => {
    const favorite = favoriteOf(account, fields);
    if (!favorite?.loadout) return refuse(404, 'その枠には装いが残されていません。');
    equip(account, stillOwned(account, favorite.loadout));
    fittingRoom(account).tries = null;
    return state(account);
  });

  api('/api/equip/update-group-battle-favorite', ({ account, fields }) => {
    const favorite = favoriteOf(account, fields);
    const reply = (result, errorType = '') => ({
      favorite_id: Number(fields.favorite_id),
      update_type: fields.update_type,
      result,
      error_type: errorType,
    });
    if (!favorite?.loadout) return answer(account, reply('failure', 'no_favorite_id'));
    const isAdding = fields.update_type === 'add';
    const marked = fittingRoom(account).favorites.filter(({ isGroupBattle }) => isGroupBattle).length;
    if (isAdding && !favorite.isGroupBattle && marked >= MOST_BATTLE_FAVORITES) return answer(account, reply('failure', 'overflow'));
    favorite.isGroupBattle = isAdding;
    return answer(account, reply('success'));
  });

  api('/api/equip/update-favorite-name', ({ account, fields }) => {
    const favorite = favoriteOf(account, fields);
    const name = fields.favorite_name ?? '';
    const refusal = favorite ? nameRefusal(name) : 'no_favorite_id';
    if (refusal) return answer(account, { result: 'failure', error_type: refusal });
    favorite.name = name;
    return answer(account, { result: 'success', error_type: '' });
  });
};

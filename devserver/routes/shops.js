// The three native shops: buying parts with try-on, selling owned parts, and buying consumables. Money and what the
// account owns live in the account and its wardrobe.
import { bundleUrl, itemUrl, layerUrls } from '../core/pictures.js';
import { goodsOf } from '../gear/catalogue.js';
import { webItem } from '../gear/shapes.js';
import { bundles, setOf, sets, shelves, wares } from '../gear/stock.js';
import { discard, fitting, grant, lookOfLoadout, ownedOf, sample, wardrobe, wornAt } from '../gear/wardrobe.js';

const CURRENCIES = { gold: 'zeni', koban: 'koban' };
const MOST_UNITS = 99;
// The weapons that the shop's first page shows, whose try-on pictures are drawn before they are asked for.
const FORESEEN_TRIES = 8;
// The colour that the game tries a piece on in when the piece names none.
const UNNAMED_COLOUR = 9;

const priceIn = (offer, currency) => offer[currency];

/** A piece for sale, as the client lists it. */
function offerOf(origin, account, piece) {
  const item = webItem(origin, account, sample(piece));
  return { ...item, owned_item_id: 0, owned_item_id_str: '', armed_position_id: undefined, lock_status: '' };
}

function setOffer(origin, account, set) {
  const [first] = set.pieces;
  return {
    ...offerOf(origin, account, first),
    item_set_id: set.id,
    item_name: set.name,
    item_set_name: set.name,
    price: String(set.zeni),
    mobacoin: String(set.koban),
    rarity: String(Math.max(...set.pieces.map(({ rarity }) => rarity))),
  };
}

function storeInventory(origin, account) {
  const list = (pieces) => pieces.map((piece) => offerOf(origin, account, piece));
  return {
    items: {
      weapon: list(shelves.weapon),
      armor: list(shelves.armor),
      dress: list(shelves.dress),
      set: sets.map((set) => setOffer(origin, account, set)),
      makeup: list(shelves.makeup),
      background: list(shelves.background),
    },
    favor: layerUrls(origin, lookOfLoadout(account)),
  };
}

function tryStatus({ look, totals }, origin) {
  const { attack, defense, speed, emotion, cost, cardCost } = totals;
  return { status: { attack, defense, speed, emotion, cost, cost_card: cardCost }, ...layerUrls(origin, look) };
}

/** The sale's ids come as the game's list object; a bare array is read too. */
function readOwnedIds(text) {
  let parsed;
  try {
    parsed = JSON.parse(text ?? '');
  } catch {
    return undefined;
  }
  const ids = Array.isArray(parsed) ? parsed : parsed?._items?.slice(0, parsed._size);
  return Array.isArray(ids) && ids.every((id) => typeof id === 'string') ? ids : undefined;
}

function ownedForSale(account, ids, amount) {
  const { loadout, owned } = wardrobe(account);
  const chosen = ids.map((id) => ownedOf(account, id));
  if (chosen.some((copy) => !copy || wornAt(loadout, copy.ownedId))) return undefined;
  if (chosen.length !== 1 || amount <= 1) return chosen;
  const [first] = chosen;
  const copies = owned.filter(
    (copy) => copy.itemId === first.itemId && copy.level === first.level && !wornAt(loadout, copy.ownedId) && copy !== first,
  );
  return [first, ...copies].slice(0, amount);
}

function itemShopInventory(origin, account) {
  const { stock } = wardrobe(account);
  const ware = ({ id, name, description, koban, restores }) => ({
    item_id: id,
    item_name: name,
    description,
    image: itemUrl(origin, id),
    mobacoin: String(koban),
    repair_set_id: 0,
    attack: restores === 'attack' ? 1 : 0,
    defense: restores === 'defense' ? 1 : 0,
    emotion: restores === 'emotion' ? 1 : 0,
    owned_total_num: stock[id] ?? 0,
    owned_homemade_num: Math.floor((stock[id] ?? 0) / 2),
    level: 1,
  });
  const bundle = ({ repairSetId, name, koban, count, item }) => ({
    ...ware(item),
    image: bundleUrl(origin, item.id, count),
    repair_set_id: repairSetId,
    repair_set_name: name,
    mobacoin: String(koban),
  });
  const onShelf = (shelf) => wares.filter((entry) => entry.shelf === shelf).map(ware);
  return { items: { heal: [...onShelf('heal'), ...bundles.map(bundle)], material: onShelf('material') } };
}

/** The figures of the first weapons on the shelf, each tried on in its own colour as the game tries it. */
function foreseenTries(account, offers) {
  return offers.slice(0, FORESEEN_TRIES).map((offer) => {
    const colorId = offer.default_color_id === undefined ? UNNAMED_COLOUR : Number(offer.default_color_id);
    return layerUrls('', fitting(account, [{ piece: goodsOf(offer.item_id_str), colorId }]).look).avatar_url;
  });
}

export default (server) => {
  const { api, ok, refuse } = server;
  const shopReply = (account, payload) => ok(account, payload);

  api('/api/equipment-shop', ({ account }) => {
    const inventory = storeInventory(server.origin, account);
    // A try draws the figure anew, which takes a while; drawn meanwhile, the first ones come at once.
    server.foreseePictures?.(foreseenTries(account, inventory.items.weapon));
    return shopReply(account, inventory);
  });

  api('/api/equipment-shop/try', ({ account, fields }) => {
    const piece = goodsOf(fields.item_id);
    if (!piece) return refuse(404, 'その品は扱っておりません。');
    const tried = fitting(account, [{ piece, colorId: Number(fields.color_id) }]);
    return ok(account, { result: tryStatus(tried, server.origin) });
  });

  api('/api/equipment-shop/try-set', ({ account, fields }) => {
    const set = setOf(fields.item_set_id);
    if (!set) return refuse(404, 'その品は扱っておりません。');
    const tried = fitting(account, set.pieces.map((piece) => ({ piece })));
    return ok(account, { result: tryStatus(tried, server.origin) });
  });

  api('/api/equipment-shop/buy', ({ account, fields }) => {
    const currency = CURRENCIES[fields.type];
    const set = fields.item_set_id !== undefined ? setOf(fields.item_set_id) : undefined;
    const piece = set ? undefined : goodsOf(fields.item_id);
    const offer = set ?? piece;
    if (!offer || fields.amount !== '1' || !currency) return refuse(400, 'その品は扱っておりません。');
    const price = priceIn(offer, currency);
    if (price <= 0) return refuse(400, 'その通貨では買えません。');
    if (account[currency] < price) return refuse(402, currency === 'zeni' ? 'ゼニが足りません。' : 'コバンが足りません。');
    account[currency] -= price;
    for (const bought of set ? set.pieces : [piece]) grant(account, bought.id);
    return shopReply(account, storeInventory(server.origin, account));
  });

  const sellList = (account) => ({ items: wardrobe(account).owned.map((owned) => webItem(server.origin, account, owned)) });

  api('/api/sell/', ({ account }) => ok(account, sellList(account)));

  api('/api/sell/sell', ({ account, fields }) => {
    const ids = readOwnedIds(fields.owned_item_ids);
    const amount = Number(fields.amount);
    if (!ids || ids.length === 0 || !Number.isInteger(amount) || amount < 1) return refuse(400, '売却する品が選ばれていません。');
    const sold = ownedForSale(account, ids, amount);
    if (!sold) return refuse(400, '装備中の品や手元にない品は売れません。');
    for (const copy of sold) {
      account.zeni += goodsOf(copy.itemId).sellPrice;
      discard(account, copy.ownedId);
    }
    return ok(account, sellList(account));
  });

  api('/api/item-shop', ({ account }) => ok(account, itemShopInventory(server.origin, account)));

  api('/api/item-shop/buy', ({ account, fields }) => {
    const repairSetId = Number(fields.repair_set_id ?? 0);
    const amount = Number(fields.amount);
    const single = wares.find(({ id }) => id === Number(fields.item_id));
    const bundle = repairSetId ? bundles.find((entry) => entry.repairSetId === repairSetId) : undefined;
    if (!single || (repairSetId && bundle?.item !== single) || !Number.isInteger(amount) || amount < 1 || amount > MOST_UNITS) {
      return refuse(400, 'その品は扱っておりません。');
    }
    const price = (bundle ?? single).koban * amount;
    if (account.koban < price) return refuse(402, 'コバンが足りません。');
    account.koban -= price;
    const { stock } = wardrobe(account);
    stock[single.id] = (stock[single.id] ?? 0) + amount * (bundle?.count ?? 1);
    return ok(account, itemShopInventory(server.origin, account));
  });
};

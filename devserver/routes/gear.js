// What all gear screens ask about an item, and the pages to which their pop-ups lead.
import { page } from '../core/page.js';
import { goods, goodsOf } from '../gear/catalogue.js';
import { marketBody, marketPrice, smithyBody, tunePrice, tuned } from '../gear/pages.js';
import { popupDetail, resonanceList } from '../gear/shapes.js';
import { equip, grant, ownedOf, sample } from '../gear/wardrobe.js';

const SMITHY = '/item-tune/select-parts/';
const MARKET = '/market/list-specific/';

function pay(account, price) {
  if (account.zeni < price) return false;
  account.zeni -= price;
  return true;
}

export default (server) => {
  const { api, pageRoute, ok, refuse, displaySettings } = server;
  const notFound = () => refuse(404, 'その装備は見つかりませんでした。');
  const detail = (account, owned) => (owned ? ok(account, { item_detail: popupDetail(server.origin, account, owned) }) : notFound());
  const frame = (account, path, title, body) => page({ title, body, display: displaySettings(account, { display_name: path }) });

  for (const path of ['/api/equipment/item-detail-popup', '/api/sell/item-detail-popup']) {
    api(path, ({ account, fields }) => detail(account, ownedOf(account, fields.owned_item_id)));
  }

  // Goods are asked for by their catalogue id; a set by that of its first piece.
  api('/api/equipment-shop/item-detail-popup', ({ account, fields }) => {
    const piece = goodsOf(fields.owned_item_id);
    return detail(account, piece && sample(piece));
  });

  api('/api/equip/resonance', ({ account, fields }) => {
    const owned = ownedOf(account, fields.owned_item_id);
    return owned ? ok(account, resonanceList(server.origin, account, goodsOf(owned.itemId))) : notFound();
  });

  pageRoute(SMITHY, ({ account, query, req }) => {
    const owned = ownedOf(account, query.owned_item_id);
    const isTuned = req.method === 'POST' && owned && tuned(owned) && pay(account, tunePrice(owned));
    if (isTuned) {
      Object.assign(owned, tuned(owned));
      equip(account);
    }
    return frame(account, SMITHY, '鍛冶場', smithyBody(server.origin, account, owned, isTuned && '見事に鍛え上がった！'));
  });

  // A part's pop-up sends an owned id under "id", a card's its name.
  pageRoute(MARKET, ({ account, query, req }) => {
    const wanted = query.name ?? query.id;
    const piece = goods.find(({ name }) => name === wanted) ?? goodsOf(ownedOf(account, wanted)?.itemId);
    const isBought = req.method === 'POST' && piece && pay(account, marketPrice(piece));
    if (isBought) grant(account, piece.id);
    return frame(account, MARKET, '楽市', marketBody(server.origin, account, piece && sample(piece), isBought && '毎度あり！'));
  });
};

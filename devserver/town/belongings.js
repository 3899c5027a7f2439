// What a player owns: the portrait, the worn gear, the list for the smith, and the consumable items.
import { formatAmount } from '../core/envelope.js';
import { html } from '../core/page.js';
import { itemUrl, items } from '../core/pictures.js';
import { LIMITS, goodsOf, positions } from '../gear/catalogue.js';
import { tunePrice, tuned } from '../gear/pages.js';
import { imageUrl } from '../gear/shapes.js';
import { equip, ownedOf, wardrobe, wornAt } from '../gear/wardrobe.js';
import { gainExperience } from '../match/results.js';
import { MUSIC, door, onLoad, purse, stage, statStrip } from './frame.js';
import { PLACES, openScene } from './places.js';

const SMITH_LIST_LENGTH = 24;
const SCROLL_EXPERIENCE = 400;

const picture = (origin, owned) => html`<img class="goods" alt="" src="${imageUrl(origin, goodsOf(owned.itemId), owned.colorId)}">`;
const smithyPath = (owned) => `/item-tune/select-parts/?owned_item_id=${owned.ownedId}`;
const levelOf = (owned) => `Lv ${owned.level}/${goodsOf(owned.itemId).maxLevel} ${'★'.repeat(owned.stars)}`;

/** `[{ position, owned }]`, each copy in the colour in which it is worn. */
function worn(account) {
  const { loadout } = wardrobe(account);
  return positions
    .filter(({ id }) => loadout[id])
    .map((position) => ({ position, owned: { ...ownedOf(account, loadout[position.id].ownedId), colorId: loadout[position.id].colorId } }));
}

const avatarPage = ({ origin, account }) => html`
  ${stage(origin, account, html`<p class="nameplate">${account.name}</p>`)}
  <button id="dress" class="button" data-send="${openScene('Equipment')}">着せ替える</button>
  <div class="columns">
    <button id="parts-buy" class="button quiet" data-send="${openScene('PartsBuy')}">装備を買う</button>
    <button id="parts-sell" class="button quiet" data-send="${openScene('PartsShop')}">装備を売る</button>
  </div>
  <section class="panel dark">
    <h2>身に着けている品</h2>
    <div class="gallery">
      ${worn(account).map(({ owned }) => html`<figure>${picture(origin, owned)}<figcaption>${goodsOf(owned.itemId).name}</figcaption></figure>`)}
    </div>
  </section>`;

const gearRow = (origin, owned, label, trailer) =>
  html`<li><a class="row" href="${smithyPath(owned)}">
    ${picture(origin, owned)}
    <span class="grow"><b>${goodsOf(owned.itemId).name}</b> ${label && html`<span class="badge">${label}</span>`}<small>${levelOf(owned)}</small></span>
    ${trailer}
  </a></li>`;

function equipmentPage({ origin, account }) {
  const gear = worn(account).filter(({ owned }) => goodsOf(owned.itemId).hasValues);
  return html`
    ${door({ id: 'equip', picture: 'equipment', name: '装備を変更する', note: '武具と札を選び、合戦に備える', send: openScene('Equipment') })}
    ${statStrip(account)}
    <section class="panel">
      <h2>いまの装備 <span class="note">コスト ${account.cost}/${LIMITS.cost}・札 ${account.cardCost}/${LIMITS.cardCost}</span></h2>
      <ul class="list">${gear.map(({ position, owned }) => gearRow(origin, owned, position.name))}</ul>
    </section>
    ${onLoad('loadEquipment')}`;
}

function smithPage({ origin, account }) {
  const { owned, loadout } = wardrobe(account);
  const isWorn = ({ ownedId }) => Boolean(wornAt(loadout, ownedId));
  const rarityOf = ({ itemId }) => goodsOf(itemId).rarity;
  const listed = owned.filter(tuned).sort((a, b) => isWorn(b) - isWorn(a) || rarityOf(b) - rarityOf(a));
  const row = (copy) => gearRow(origin, copy, isWorn(copy) && '装備中', html`<span class="price">${formatAmount(tunePrice(copy))}<small>ゼニ</small></span>`);
  return html`${purse('zeni', '所持金', account.zeni)}
    <section class="panel"><h2>鍛える品を選ぶ</h2><ul class="list">${listed.slice(0, SMITH_LIST_LENGTH).map(row)}</ul></section>`;
}

const restore = (name, maximum, amount, message) => ({ points }) => {
  if (points[name] >= points[maximum]) return undefined;
  points[name] = Math.min(points[maximum], points[name] + amount);
  return message;
};

// What the items that can be used in town do. One that would change nothing answers nothing, and is kept.
const USES = {
  riceball: restore('hp', 'maxHp', 300, '体力が回復した！'),
  dango: restore('ep', 'maxEp', 100, '気合が回復した！'),
  gourd: restore('hp', 'maxHp', Infinity, '体力がすべて回復した！'),
  scroll(account) {
    gainExperience(account, SCROLL_EXPERIENCE);
    return `経験値を ${SCROLL_EXPERIENCE} 得た！`;
  },
  hammer(account) {
    const damaged = wardrobe(account).owned.filter(({ breakRate }) => breakRate > 0);
    for (const owned of damaged) owned.breakRate = 0;
    equip(account);
    return damaged.length > 0 && '傷んだ装備を修理した！';
  },
};

function useItem({ account, fields }) {
  const { stock } = wardrobe(account);
  const item = items.find(({ id }) => String(id) === fields.item);
  const message = item && stock[item.id] > 0 && USES[item.key]?.(account);
  if (!message) return { message: 'いまは使えない。', sound: 'miss' };
  stock[item.id] -= 1;
  return { message, sound: 'item' };
}

function itemPage({ origin, account }) {
  const { stock } = wardrobe(account);
  const held = items.filter(({ id }) => stock[id] > 0);
  const row = ({ id, key, name, description }) => html`<li>
    <img class="goods" alt="" src="${itemUrl(origin, id)}">
    <span class="grow"><b>${name}</b> ×${stock[id]}<small>${description}</small></span>
    ${USES[key] && html`<button id="use-${key}" class="button small" name="item" value="${id}">使う</button>`}
  </li>`;
  return html`<form class="panel" method="post">
      <h2>手持ちの道具</h2>
      ${held.length > 0 ? html`<ul class="list">${held.map(row)}</ul>` : html`<p>道具袋は空っぽだ。</p>`}
    </form>
    ${door({ id: 'item-shop', picture: 'dango', name: '道具屋へ', note: '薬や兵糧を買い足す', send: openScene('ItemShop') })}`;
}

export const belongingsPages = [
  { path: PLACES.avatar.path, title: '姿絵', music: MUSIC.moon, body: avatarPage },
  { path: PLACES.equipment.path, title: '装備', sign: { scene: 'camp', greeting: '備えあれば憂いなし。' }, body: equipmentPage },
  { path: '/item-tune', title: '鍛冶場', music: MUSIC.smithy, sign: { scene: 'forge', greeting: 'どれを鍛えるんだい？' }, body: smithPage },
  { path: PLACES.item.path, title: '道具袋', music: MUSIC.highway, sign: { scene: 'teahouse', greeting: 'ひと休みしていきなされ。' }, body: itemPage, act: useItem },
];

// The shopping street, the koban counter and the lottery.
import { randomInt } from 'node:crypto';
import { formatAmount } from '../core/envelope.js';
import { command, html } from '../core/page.js';
import { cardUrl } from '../core/pictures.js';
import { goods, goodsOf } from '../gear/catalogue.js';
import { imageUrl } from '../gear/shapes.js';
import { canWear, grant } from '../gear/wardrobe.js';
import { PACKS } from './billing.js';
import { MUSIC, door, onLoad, purse } from './frame.js';
import { PLACES, icon, openScene } from './places.js';

const DRAW_PRICES = new Map([[1, 30], [8, 210]]);
const RARITIES = [['並', 50], ['上', 30], ['極上', 15], ['究極', 5]]; // With their chances in percent.
const FEATURED_CARDS = [3005, 3001, 3003];

const SHOPS = [
  { id: 'parts-buy', picture: 'equipment', name: '武具屋', note: '武器や装束を試着して買う', send: openScene('PartsBuy') },
  { id: 'item-shop', picture: 'dango', name: '道具屋', note: '薬、兵糧、鍛冶の素材', send: openScene('ItemShop') },
  { id: 'parts-sell', picture: 'zeni', name: '買取屋', note: '要らない装備をゼニに換える', send: openScene('PartsShop') },
  { id: 'go-koban', picture: 'koban', name: '両替商', note: 'コバンを手に入れる', href: PLACES.koban.path },
  { id: 'go-gacha', picture: 'gacha', name: '富くじ', note: '名品と武将の札が当たる', href: PLACES.gacha.path },
];

const packPicture = ({ koban }) => (koban >= 5000 ? 'hoard' : koban >= 1000 ? 'chest' : 'koban');

const packRow = (pack) => html`<li>
  ${icon(packPicture(pack))}
  <span class="grow"><b>コバン ${formatAmount(pack.koban)}枚</b><small>${pack.note}</small></span>
  <button id="buy-${pack.koban}" class="button small gold" data-send="${command('purchase', { o: 'a', i: pack.productId })}">¥${formatAmount(pack.yen)}</button>
</li>`;

const kobanPage = ({ account }) => html`
  ${purse('koban', '所持コバン', account.koban)}
  <section class="panel"><ul class="list">${PACKS.map(packRow)}</ul></section>
  <p class="note centre">テスト用のストアです。実際のお金はかかりません。</p>
  ${onLoad('adjustevent', { event: 'kobanv' })}`;

function drawPrize(account) {
  let roll = randomInt(100);
  const rarity = RARITIES.findIndex(([, chance]) => (roll -= chance) < 0);
  const pool = goods.filter((piece) => piece.hasValues && piece.rarity === rarity && canWear(account, piece));
  return grant(account, pool[randomInt(pool.length)].id).itemId;
}

function drawLots({ account, fields }) {
  const count = Number(fields.count);
  const price = DRAW_PRICES.get(count);
  if (!price || account.koban < price) return { message: 'コバンが足りない。', sound: 'miss' };
  account.koban -= price;
  const prizes = Array.from({ length: count }, () => drawPrize(account));
  return { prizes, sound: prizes.some((id) => goodsOf(id).rarity >= 2) ? 'fever' : 'item' };
}

const prize = (origin, piece, index) =>
  html`<figure class="prize rarity-${piece.rarity}" style="--turn: ${index}">
    <img class="goods" alt="" src="${imageUrl(origin, piece)}"><span class="badge">${RARITIES[piece.rarity][0]}</span>
    <figcaption>${piece.name}</figcaption>
  </figure>`;

function gachaPage({ origin, account, outcome }) {
  const display = outcome?.prizes
    ? html`<div id="prizes" class="prizes">${outcome.prizes.map((id, index) => prize(origin, goodsOf(id), index))}</div>
        ${onLoad('velbinevent', { event: 'lotter', cpn: 'tomikuji', pid: account.id })}`
    : html`<div class="fan">${FEATURED_CARDS.map((id) => html`<img alt="" src="${cardUrl(origin, id)}">`)}</div>`;
  const button = ([count, price]) =>
    html`<button id="draw-${count}" class="button ${count > 1 && 'gold'}" name="count" value="${count}">${count}回引く<small>コバン ${price}枚</small></button>`;
  return html`<section class="altar">${display}</section>
    <form class="columns" method="post">${[...DRAW_PRICES].map(button)}</form>
    ${purse('koban', '所持コバン', account.koban)}
    <p class="note centre">${RARITIES.map(([name, chance]) => `${name} ${chance}%`).reverse().join('　')}</p>`;
}

export const shopPages = [
  { path: PLACES.shop.path, title: '商店街', music: MUSIC.festival, sign: { scene: 'market', greeting: 'いらっしゃい、見ていって！' }, body: () => SHOPS.map(door) },
  { path: PLACES.koban.path, title: '両替商', music: MUSIC.festival, sign: { scene: 'treasury', greeting: 'コバンはいかほど入り用で？' }, body: kobanPage },
  { path: PLACES.gacha.path, title: '富くじ', music: MUSIC.shrine, sign: { scene: 'shrine', greeting: '良きご縁がありますように。' }, body: gachaPage, act: drawLots },
];

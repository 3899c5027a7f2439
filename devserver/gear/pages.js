// The smithy and the market, to which the information pop-ups lead.
import { formatAmount } from '../core/envelope.js';
import { command, html } from '../core/page.js';
import { goodsOf } from './catalogue.js';
import { imageUrl } from './shapes.js';
import { STATS, valuesOf } from './wardrobe.js';

const STAT_NAMES = { attack: '攻撃', defense: '防御', speed: '早さ', emotion: '気合い' };
const RARITY_NAMES = ['並', '上', '極上', '究極'];
const MAX_STARS = 5;

export const tunePrice = (owned) => 200 * owned.level + 5000 * owned.stars;
export const marketPrice = (piece) => 7 * piece.sellPrice;

/** The copy after one more tuning: a level, or at the top a star. Undefined when it can go no further. */
export function tuned(owned) {
  const piece = goodsOf(owned.itemId);
  if (!piece.hasValues || owned.stars === MAX_STARS) return undefined;
  const step = owned.level < piece.maxLevel ? { level: owned.level + 1 } : { stars: owned.stars + 1 };
  return { ...owned, ...step, exp: 0, breakRate: 0 };
}

const backToEquipment = html`<button id="equipment" class="button quiet" data-send="${command('scenechange', { scenename: 'Equipment' })}">装備へ</button>`;

const isStarStep = (owned, next) => Boolean(next) && next.stars > owned.stars;

// "27/30 → 28/30", or at the top level, where a tuning adds a star, "50/50 ★★ → ★★★".
function levelStep(owned, next) {
  const { maxLevel } = goodsOf(owned.itemId);
  const shown = ({ level, stars }) => `${level}/${maxLevel} ${'★'.repeat(stars)}`.trim();
  if (!next) return shown(owned);
  return `${shown(owned)} → ${isStarStep(owned, next) ? '★'.repeat(next.stars) : shown(next)}`;
}

function showcase(origin, owned, next) {
  const piece = goodsOf(owned.itemId);
  const value = (stat) => html`${valuesOf(owned).full[stat]}${next && ` → ${valuesOf(next).full[stat]}`}`;
  return html`<section class="panel">
    <h2>${piece.name} <span class="badge">${RARITY_NAMES[piece.rarity]}</span></h2>
    <div class="columns">
      <p class="centre"><img width="128" alt="" src="${imageUrl(origin, piece)}"></p>
      <dl class="facts">
        <dt>Lv</dt><dd>${levelStep(owned, next)}</dd>
        ${STATS.map((stat) => html`<dt>${STAT_NAMES[stat]}</dt><dd>${value(stat)}</dd>`)}
      </dl>
    </div>
    ${isStarStep(owned, next) && html`<p id="star-step" class="note">Lvは上限です。鍛えると★が一つ増え、能力が上がります。</p>`}
    <p class="note">${piece.description}</p>
  </section>`;
}

const till = (account, id, label, price, notice) =>
  html`<form class="panel dark" method="post">
    ${notice && html`<p class="centre">${notice}</p>`}
    <dl class="facts">
      <dt>代金</dt><dd>${formatAmount(price)} ゼニ</dd>
      <dt>所持金</dt><dd>${formatAmount(account.zeni)} ゼニ</dd>
    </dl>
    <button id="${id}" class="button" ${account.zeni < price && 'disabled'}>${label}</button>
  </form>`;

const remark = (text) => html`<section class="panel centre"><p>${text}</p></section>`;

export function smithyBody(origin, account, owned, notice) {
  if (!owned) return html`${remark('その装備は見当たらない。')}${backToEquipment}`;
  const next = tuned(owned);
  const offer = next ? till(account, 'tune', '鍛える', tunePrice(owned), notice) : remark('これ以上は鍛えられない。');
  return html`${showcase(origin, owned, next)}${offer}${backToEquipment}`;
}

export function marketBody(origin, account, offered, notice) {
  if (!offered) return html`${remark('その品は出回っていない。')}${backToEquipment}`;
  const offer = till(account, 'buy', '買い取る', marketPrice(goodsOf(offered.itemId)), notice);
  return html`${showcase(origin, offered)}${offer}${backToEquipment}`;
}

// Where a player can go, and the tiles that lead there.
import { command, html } from '../core/page.js';
import { iconUrl } from './art.js';

export const PLACES = {
  home: { name: 'マイページ', path: '/my/my' },
  battle: { name: '合戦', path: '/group-battle/' },
  equipment: { name: '装備', path: '/equipment/equipment' },
  shop: { name: '商店', path: '/shop/shop-home' },
  general: { name: '武将', path: '/general' },
  gacha: { name: '富くじ', path: '/gacha' },
  scenario: { name: '物語', path: '/scenario' },
  tutorial: { name: '指南', path: '/tutorial2' },
  tune: { name: '鍛冶', path: '/item-tune/' },
  team: { name: '一門', path: '/team/team-top' },
  avatar: { name: '姿絵', path: '/avatar/avatar' },
  item: { name: '道具', path: '/item' },
  koban: { name: 'コバン', path: '/koban' },
  notices: { name: 'お知らせ', path: '/notices' },
  settings: { name: '設定', path: '/settings' },
};

export const icon = (name) => html`<img class="icon" alt="" src="${iconUrl(name)}">`;

/** Its id is `prefix` and the place's key. */
export const tile = (key, prefix = 'go') =>
  html`<a id="${prefix}-${key}" class="place ${key}" href="${PLACES[key].path}">${icon(key)}<b>${PLACES[key].name}</b></a>`;

export const openScene = (name) => command('scenechange', { scenename: name });

/** What the footer's menu button opens. */
export const menu = () => html`<h2>城下案内</h2>
  <nav class="places">${Object.keys(PLACES).map((key) => tile(key, 'menu'))}
    <button id="menu-close" class="place" data-close>${icon('close')}<b>閉じる</b></button>
  </nav>`;

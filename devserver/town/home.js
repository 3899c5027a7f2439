// My page, the notices, and the generals' hall.
import { notices } from '../core/notices.js';
import { html } from '../core/page.js';
import { byId, cardUrl, generals, jobUrl, jobs } from '../core/pictures.js';
import { wardrobe } from '../gear/wardrobe.js';
import { MUSIC, door, onLoad, stage, statStrip } from './frame.js';
import { PLACES, icon, openScene, tile } from './places.js';

const SHORTCUTS = ['equipment', 'shop', 'general', 'gacha', 'scenario', 'tutorial', 'tune', 'team'];

const charm = (key) => html`<a id="go-${key}" href="${PLACES[key].path}">${icon(key)}<b>${PLACES[key].name}</b></a>`;

function myPage({ origin, account }) {
  wardrobe(account); // Its first use settles the account's values.
  const overlay = html`
    <p class="nameplate">${account.name}</p>
    <p class="calling"><img alt="" src="${jobUrl(origin, account.jobId)}">${byId(jobs, account.jobId).name}<br>${account.wins}勝 ${account.losses}敗</p>
    <nav class="charms">${['notices', 'item', 'koban', 'settings'].map(charm)}</nav>
    ${statStrip(account)}`;
  return html`${stage(origin, account, overlay)}
    <a id="go-battle" class="button sortie" href="${PLACES.battle.path}">${icon('battle')}いざ合戦へ</a>
    <nav class="places">${SHORTCUTS.map((key) => tile(key))}</nav>
    <a class="ticker" href="${PLACES.notices.path}"><span class="badge">新着</span>${notices()[0].title}</a>
    ${onLoad('webview')}`;
}

const notice = ({ title, published, paragraphs }, index) =>
  html`<details class="panel" ${index === 0 && 'open'}>
    <summary><span class="note">${published}</span><b>${title}</b></summary>
    ${paragraphs.map((paragraph) => html`<p>${paragraph}</p>`)}
  </details>`;

const hall = ({ origin }) => html`
  ${door({ id: 'stone-grant', picture: 'stone', name: '武将と絆を結ぶ', note: '勾玉を捧げて、武将の物語を紐解く', send: openScene('General') })}
  <section class="panel dark">
    <h2>武将名鑑</h2>
    <div class="gallery">
      ${generals.map(({ id, name, title }) => html`<figure><img width="160" height="200" alt="${name}" src="${cardUrl(origin, id)}"><figcaption>${title}</figcaption></figure>`)}
    </div>
  </section>`;

export const homePages = [
  { path: PLACES.home.path, title: 'マイページ', display: { reload_display: true }, body: myPage },
  {
    path: PLACES.notices.path,
    title: 'お知らせ',
    sign: { scene: 'castle', greeting: '城からのお触れだよ。' },
    body: () => [notices().map(notice), onLoad('resetbadge', { number: 0 })],
  },
  { path: PLACES.general.path, title: '武将', music: MUSIC.procession, sign: { scene: 'hall', greeting: '天下の英傑、ここに集う。' }, body: hall },
];

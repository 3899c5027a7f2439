// The player's clan: its page and its chat.
import { slice } from '../core/accounts.js';
import { html } from '../core/page.js';
import { byId, cast, jobs, lookOf, profileUrl } from '../core/pictures.js';
import { MUSIC } from './frame.js';
import { PLACES, icon } from './places.js';

const LONGEST_MESSAGE = 140;
const KEPT_MESSAGES = 40;

const MEMBERS = [[1, '当主', 48], [2, '軍師', 41], [3, '侍大将', 36], [4, '物見', 30], [6, '足軽', 17]].map(([id, post, level]) => ({ ...byId(cast, id), post, level }));
const REPLIES = ['心得た！', 'さすがですね。', 'よし、次の合戦も頼むぞ。', 'ふふ、面白いことを言う。', 'あたしも頑張る！'];

// `from` is a place in MEMBERS; the player's own messages have none.
const board = slice('teamChat', () => ({
  sent: 0,
  messages: [
    { from: 0, text: '今宵の合戦、皆で城を落とすぞ！' },
    { from: 1, text: '回復はお任せください。' },
    { from: 2, text: '鍛冶場で槍を鍛えてきた。腕が鳴るぜ。' },
  ],
}));

/** Adds the player's message and a clanmate's answer. */
export function say(account, text = '') {
  if (text.trim() === '') return;
  const chat = board(account);
  const from = chat.sent++ % MEMBERS.length;
  chat.messages = [...chat.messages, { text: text.slice(0, LONGEST_MESSAGE) }, { from, text: REPLIES[from] }].slice(-KEPT_MESSAGES);
}

const speakerOf = (account, from) => MEMBERS[from] ?? { name: account.name, look: lookOf(account) };

function speech(origin, account, { from, text }) {
  const { name, look } = speakerOf(account, from);
  return html`<li class="${from === undefined && 'own'}"><img alt="" src="${profileUrl(origin, look)}"><div><small>${name}</small><p>${text}</p></div></li>`;
}

/** What the footer's chat button opens. */
export const chatDrawer = (origin, account) => html`
  <h2>${account.teamName}の陣中 <button id="chat-close" class="button small quiet" data-close>閉じる</button></h2>
  <ol class="speeches">${board(account).messages.map((message) => speech(origin, account, message))}</ol>
  <div class="composer">
    <button id="chat-draft" data-placeholder="ここを押して書く"></button><button id="chat-send" class="button small">送る</button>
  </div>`;

const memberRow = (origin, { name, look, jobId, post, level }) =>
  html`<li>
    <img class="face" alt="" src="${profileUrl(origin, look)}">
    <span class="grow"><b>${name}</b><small>Lv ${level}・${byId(jobs, jobId).name}</small></span><span class="badge">${post}</span>
  </li>`;

function teamPage({ origin, account }) {
  const self = { ...account, look: lookOf(account), post: 'あなた' };
  const members = [...MEMBERS, self].sort((a, b) => b.level - a.level);
  return html`
    <button id="team-chat" class="door" data-chat>${icon('chat')}<span class="grow"><b>陣中で語らう</b><small>${board(account).messages.at(-1).text}</small></span></button>
    <section class="panel">
      <h2>${account.teamName} <span class="note">${members.length}名・${account.wins}勝 ${account.losses}敗</span></h2>
      <ul class="list">${members.map((member) => memberRow(origin, member))}</ul>
    </section>
    <a class="button" href="${PLACES.battle.path}">一門で出陣する</a>`;
}

export const teamPages = [
  { path: PLACES.team.path, title: '一門', music: MUSIC.procession, sign: { scene: 'camp', greeting: '生きるも死ぬも、皆ともに。' }, body: teamPage },
];

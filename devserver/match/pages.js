// The page from which a match is entered, and the one that it returns to.
import { randomBytes } from 'node:crypto';
import { formatAmount } from '../core/envelope.js';
import { command, html } from '../core/page.js';
import { avatarUrl, lookOf, profileUrl } from '../core/pictures.js';
import { job, people, warrior } from './masters.js';
import { warRecord } from './results.js';
import { RESULT_PAGE } from './room.js';

export const LOBBY_PAGE = '/group-battle/';

const freshHash = (prefix) => `${prefix}-${randomBytes(6).toString('hex')}`;

const enterButton = (id, hash, label, style = '') =>
  html`<button id="${id}" class="button ${style}" data-send="${command('enterroom', { hash })}">${label}</button>`;

const faceOff = (origin, account) =>
  html`<section class="field face-off">
    <img class="west" alt="" src="${avatarUrl(origin, lookOf(account))}">
    <img class="east" alt="" src="${avatarUrl(origin, warrior(people.lineUps[2][0]).look)}">
    <b>対</b>
    <p>${account.name}・${job(account.jobId).name}<span>${account.wins}勝 ${account.losses}敗</span></p>
  </section>`;

/** `running` is the hash of a match that the player has left unfinished. */
export const lobbyBody = (origin, account, running) => html`
  ${faceOff(origin, account)}
  ${running && enterButton('rejoin', running, '合戦に戻る', 'gold')}
  ${enterButton('enter', freshHash('solo'), '出陣する', 'march')}
  <section class="panel">
    <h2>合戦の心得</h2>
    <p>五対五で戦い、敵の城を落とせば勝ち。時間切れなら城の堅い側が勝つ。</p>
    <dl class="facts lore">
      <dt>進軍</dt><dd>光るマスをタップして動く</dd>
      <dt>攻撃</dt><dd>フリックで技を選ぶ<br>← 攻撃　↓ スキル　→ 奥義<br>↑ 左手のスキル・特殊</dd>
    </dl>
  </section>
  <section class="panel dark">
    <h2>仲間と戦う</h2>
    <p class="note">同じ場を選んだ者が集う。空席は援軍が埋める。</p>
    <div class="columns">
      ${enterButton('shared', 'shared', '共闘する', 'quiet')} ${enterButton('versus', 'versus', '対決する', 'quiet')}
    </div>
  </section>
  <section class="panel dark">
    <h2>演武を見る</h2>
    <p class="note">あらゆる技と状態変化を、筋書きどおりに披露する。</p>
    <div class="columns">
      ${enterButton('showcase', freshHash('showcase'), '演武・壱', 'quiet')}
      ${enterButton('showcase2', freshHash('showcase2'), '演武・弐', 'quiet')}
    </div>
  </section>
  ${warRecord(account).last && html`<a class="button quiet" href="${RESULT_PAGE}">前回の戦果</a>`}`;

const castleGauge = ({ groupId, hp, maxHp }) =>
  html`<div class="army-${groupId}">
    <p class="spread"><b>${people.armies[groupId]}の城</b>${hp > 0 ? formatAmount(hp) : '落城'}</p>
    <span class="gauge"><i style="width: ${Math.round((100 * hp) / maxHp)}%"></i></span>
  </div>`;

const meritRow = (origin, fighter, rank) =>
  html`<li class="army-${fighter.groupId} ${fighter.isUser && 'user'}">
    <span class="rank">${rank}</span>
    <img alt="" src="${profileUrl(origin, fighter.look)}">
    <div class="grow">
      <b>${fighter.name}</b> ${rank === 1 && html`<span class="badge">殊勲</span>`}
      <div class="note">${fighter.jobName}・撃破 ${fighter.defeats}・城 ${formatAmount(fighter.castleDamage)}</div>
    </div>
    <b>${formatAmount(fighter.merit)}</b>
  </li>`;

const onward = html`<div class="columns">
  <a id="again" class="button" href="${LOBBY_PAGE}">合戦場へ</a><a id="home" class="button quiet" href="/my/my">マイページ</a>
</div>`;

export function resultBody(origin, account) {
  const { last } = warRecord(account);
  if (!last) return html`<section class="panel centre"><p>まだ合戦の記録がありません。</p></section>${onward}`;
  return html`
    <section class="field verdict ${last.hasWon ? 'won' : 'lost'}">
      <img class="west" alt="" src="${avatarUrl(origin, lookOf(account))}">
      <b id="verdict">${last.hasWon ? '勝利' : '敗北'}</b>
      <p>${last.rounds}合の戦い<span>通算 ${account.wins}勝 ${account.losses}敗</span></p>
    </section>
    <section class="panel">
      <div class="columns">${last.castles.map(castleGauge)}</div>
      <dl class="facts rewards">
        <dt>褒賞</dt><dd>${formatAmount(last.reward.zeni)} ゼニ</dd>
        <dt>経験値</dt><dd>+${last.reward.exp}</dd>
      </dl>
    </section>
    ${onward}
    <section class="panel dark">
      <h2>武功</h2>
      <ol class="list merits">${last.fighters.map((fighter, index) => meritRow(origin, fighter, index + 1))}</ol>
    </section>`;
}

// The settings, the page that tries the remaining commands, and the guide on another host.
import { command, html, page } from '../core/page.js';
import { sceneUrl } from './art.js';
import { MUSIC, onLoad } from './frame.js';
import { PLACES } from './places.js';

export const GUIDE_PATH = '/guide';
const CHECKS_PATH = '/settings/checks';

const TRACKS = { town: '城下町', skirmish: '小競り合い', warlord: '大将', festival: '祭り', smithy: '鍛冶場', moon: '月見', highway: '街道', shrine: '社', procession: '行列' };

/** This same server under its other name, which the game takes for a foreign site. */
const guideUrl = (req) => `http://${req.hostname === 'localhost' ? '127.0.0.1' : 'localhost'}:${req.socket.localPort}${GUIDE_PATH}`;

const action = (id, name, note, label, send) =>
  html`<li><span class="grow"><b>${name}</b><small>${note}</small></span><button id="${id}" class="button small quiet" data-send="${send}">${label}</button></li>`;

// The game keeps the sound setting, and tells it through setSound.
const soundChoice = (value, label) =>
  html`<button id="sound-${value}" data-sound="${value}" data-send="${command('setting', { bgm: value })}">${label}</button>`;

// The server keeps the choice of bars, since every page's display settings carry it.
const barsChoice = (value, label, isChosen) =>
  html`<button id="bars-${value}" name="bars" value="${value}" aria-pressed="${String(isChosen)}" data-send="${command('setting', { changenewui: value })}">${label}</button>`;

function chooseBars({ account, fields }) {
  account.display.is_ui_change = fields.bars !== 'off';
}

function settingsPage({ account, req }) {
  const hasNewBars = account.display.is_ui_change !== false;
  return html`
    <section class="panel"><ul class="list">
      <li><span class="grow"><b>音</b><small>音楽と効果音</small></span><span class="choice">${soundChoice('on', '入')}${soundChoice('off', '切')}</span></li>
      <li><span class="grow"><b>画面の意匠</b><small>上下の帯の見た目</small></span>
        <form class="choice" method="post">${barsChoice('on', '新', hasNewBars)}${barsChoice('off', '旧', !hasNewBars)}</form></li>
    </ul></section>
    <section class="panel dark">
      <h2>楽曲を聴く</h2>
      <div class="tracks">
        ${Object.entries(TRACKS).map(([key, name]) => html`<button id="track-${key}" class="button small quiet" data-send="${command('bgm', { audioName: MUSIC[key] })}">${name}</button>`)}
      </div>
    </section>
    <section class="panel"><h2>手引きとデータ</h2><ul class="list">
      ${action('guide', '戦国かわら版', '外部の手引きを読む', '読む', command('externalurl', { url: guideUrl(req) }))}
      ${action('guide-browser', 'ブラウザで開く', '同じ手引きを別の窓で', '開く', command('externalbrowser', { url: guideUrl(req) }))}
      ${action('clear-cache', 'キャッシュの整理', 'ページの一時ファイルを消す', '消す', command('clearCache'))}
      ${action('clear-all', 'データの取り直し', 'すべて消してタイトルへ戻る', '消す', command('alltop'))}
      ${action('checks', '動作の確認', 'ページと本体のやりとりを試す', '進む', command('url', { url: CHECKS_PATH }))}
      ${action('title', 'タイトルへ', '最初の画面に戻る', '戻る', command('scenechange', { scenename: 'root' }))}
      ${action('quit', 'ゲームを終える', 'またのお越しを', '終える', command('AlertDialog', { decision: 'OK' }))}
    </ul></section>
    ${onLoad('soundcheck')}`;
}

const checksPage = (displaySettings) => ({ account, req }) => {
  const withoutHeader = JSON.stringify(displaySettings(account, { display_name: CHECKS_PATH, header_display: false }));
  return html`<section class="panel"><ul class="list">
      ${action('auth', 'ログインし直す', '終わると設定へ戻る', '試す', command('auth', { redirect_url: PLACES.settings.path }))}
      ${action('headerasset', '上の帯を隠す', '次のページで元に戻る', '試す', command('headerasset', { displaySettingInfo: withoutHeader }))}
      ${action('javascript', 'スクリプトの往復', '本体から城下案内を開く', '試す', command('javascript', { javascript: 'switchMenuDisplay();' }))}
      ${action('sound', '効果音', '勝ち鬨を鳴らす', '試す', command('sound', { audioName: 'jingle_01_win' }))}
      ${action('tutorial', '指南の合戦', '案内を飛ばして始める', '試す', command('groupbattletutorial'))}
      ${action('scenario', '物語の第一章', '目次を飛ばして始める', '試す', command('scenariostart', { scenario_id: 1 }))}
      ${action('agent', 'ブラウザの名乗り', '本体に伝え直す', '試す', command('UserAgent', { value: req.get('User-Agent') ?? '' }))}
      ${action('console', 'ログ', '本体のログに一行書く', '試す', command('console', { log: '動作の確認' }))}
      ${['assetdownload', 'showhubraplay', 'cookie'].map((name) => action(name, name, '何も起きなければ正常', '試す', command(name)))}
    </ul></section>
    <a class="button quiet" href="${PLACES.settings.path}">設定へ戻る</a>`;
};

/** Its purchase button shows that the game does not obey a foreign site. */
export const guidePage = () =>
  page({
    title: '戦国かわら版',
    styles: ['town.css'],
    body: html`<img class="plate" alt="" src="${sceneUrl('castle')}">
      <section class="panel">
        <h2>勝ち戦の三か条</h2>
        <p>一、ひとりで突っ込まぬこと。仲間と同じ敵を狙えば連携になる。</p>
        <p>二、城を空けぬこと。傷を負ったら泉へ退く。</p>
        <p>三、鍛冶場へ通うこと。札と縁のある装備は共鳴する。</p>
        <p class="note">ここはゲームの外のサイトです。ゲームは「戻る」以外の指示を受け付けません。</p>
      </section>
      <div class="columns">
        <button id="foreign-purchase" class="button quiet" data-send="${command('purchase', { o: 'a', i: '100koban' })}">購入を試す</button>
        <button id="back" class="button" data-send="${command('url', { url: PLACES.settings.path })}">ゲームに戻る</button>
      </div>`,
  });

export const settingsPages = ({ displaySettings }) => [
  { path: PLACES.settings.path, title: '設定', sign: { scene: 'castle', greeting: '好みに合わせて整えな。' }, body: settingsPage, act: chooseBars },
  { path: CHECKS_PATH, title: '動作の確認', sign: { scene: 'forge', greeting: 'からくりの点検だ。' }, body: checksPage(displaySettings) },
];

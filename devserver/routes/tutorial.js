// The first battle: the page that offers it, the player's data that the game plays it with, and the page after it.
import { slice } from '../core/accounts.js';
import { formatAmount } from '../core/envelope.js';
import { command, html, page } from '../core/page.js';
import { avatarUrl, cardUrl, dress, guideLook, lookOf, profileUrl } from '../core/pictures.js';

const OFFER_PAGE = '/tutorial2';
const RESULT_PAGE = '/tutorial2/result-group-battle';
const REWARD = { koban: 50, zeni: 3000 };
const CARD_ID = 3016;

// What the guide lends the player for the battle: her best armour over the player's own face and hair.
const lentLook = (look) => ({ ...look, ...dress(look.sex, 'kuwagata oyoroi:5 banner nodachi blaze') });

// The guide may step anywhere within two cells; the server names the offsets its own way.
const GUIDE_STEPS = [
  [-1, 0],
  [0, -1],
  [0, 1],
  [1, 0],
  [-2, 0],
  [2, 0],
];
const guideSteps = () => JSON.stringify(GUIDE_STEPS.map(([x, y]) => ({ x_coordinate: x, y_coordinate: y })));

// A field of the server's own for the first battle, a row to each y: the castles at both ends of the middle row, and a
// spring where the first move lands.
const FIELD = {
  background: 'AutumnPlain',
  rows: [
    '..o.....o..',
    '.....p.....',
    '..RR...RR..',
    '..RR...RR..',
    '...........',
    'A......+..B',
    '...........',
    '..RR...RR..',
    '..RR...RR..',
    '.....p.....',
    '..o.....o..',
  ],
  terrain: {
    A: { code: 'group1_castle_normal', name: '西軍の城', typeCode: 'gate_group1', typeName: '門', groupId: 1, isCollision: true },
    B: { code: 'group2_castle_normal', name: '東軍の城', typeCode: 'gate_group2', typeName: '門', groupId: 2, isCollision: true },
    R: { code: 'stone_normal', name: '大岩', typeCode: 'obstacle', typeName: '障害物', size: 2, isCollision: true },
    o: { code: 'stone_small', name: '岩', typeCode: 'obstacle', typeName: '障害物', isCollision: true },
    p: { code: 'swamp_poison', name: '毒沼', typeCode: 'damage', typeName: 'ダメージ', damageRate: 0.15 },
    '+': { code: 'spring_recovery', name: '癒しの泉', typeCode: 'recovery', typeName: '回復', recoveryRate: 0.2 },
  },
};

// The field as a map record: panel ids by [x][y], each panel once, at its first cell.
function fieldRecord() {
  const width = FIELD.rows[0].length;
  const height = FIELD.rows.length;
  const panelIds = Array.from({ length: width }, () => Array(height).fill(0));
  const panels = [];
  for (let x = 0; x < width; x++) {
    for (let y = 0; y < height; y++) {
      const terrain = FIELD.terrain[FIELD.rows[y][x]];
      if (!terrain || panelIds[x][y]) continue;
      const { size = 1, ...kind } = terrain;
      const defaults = { groupId: 0, isCollision: false, damageRate: 0, recoveryRate: 0 };
      const panel = { id: panels.length + 1, x, y, width: size, height: size, ...defaults, ...kind };
      panels.push(panel);
      for (let dx = 0; dx < size; dx++) panelIds[x + dx].fill(panel.id, y, y + size);
    }
  }
  return { width, height, backgroundUrl: FIELD.background, panelIds, panels };
}

const progress = slice('tutorial', () => ({ finished: false, rewarded: false }));

export default ({ api, pageRoute, displaySettings, origin, switches }) => {
  // Switches that let a test take the reply apart: no name, a map of the server's own, or a broken reply.
  const leaveOutName = switches.define('tutorialWithoutName', false);
  const sendsField = switches.define('tutorialServerMap', false);
  const brokenReply = switches.define('tutorialBrokenReply', false);

  api('/internal/tutorial2/api-group-battle/', ({ account }) => {
    if (brokenReply()) return { name: account.name };
    const look = lookOf(account);
    const reply = {
      level: account.level,
      job_code: 'bushi',
      job_name: '武士',
      avatar1_url: avatarUrl(origin, look),
      avatar2_url: avatarUrl(origin, lentLook(look)),
      thum1_url: profileUrl(origin, look),
      card_url: cardUrl(origin, CARD_ID),
      moveablePositions: guideSteps(),
      ...(sendsField() && { map: fieldRecord() }),
    };
    return leaveOutName() ? reply : { name: account.name, ...reply };
  });

  pageRoute(OFFER_PAGE, ({ account }) =>
    page({
      title: '指南',
      display: displaySettings(account, { display_name: OFFER_PAGE }),
      styles: ['match.css'],
      body: html`<section class="field face-off">
          <img class="west" alt="" src="${avatarUrl(origin, lookOf(account))}">
          <img class="east" alt="" src="${avatarUrl(origin, guideLook)}">
          <b>初陣</b>
          <p>${account.name}<span>手合わせ クロヴァネ</span></p>
        </section>
        <section class="panel centre">
          <h2>初陣の手ほどき</h2>
          <p>軍師ヴォザレドの手ほどきで、クロヴァネと一戦交える。移動、攻撃、スキル、そして城攻め。</p>
        </section>
        <button id="start-tutorial" class="button gold" data-send="${command('groupbattletutorial')}">指南を受ける</button>
        <a class="button quiet" href="/my/my">マイページ</a>`,
    }),
  );

  pageRoute(RESULT_PAGE, ({ account }) => {
    const state = progress(account);
    const isFirst = !state.rewarded;
    if (isFirst) {
      account.koban += REWARD.koban;
      account.zeni += REWARD.zeni;
    }
    state.finished = state.rewarded = true;
    return page({
      title: '指南の結果',
      display: displaySettings(account, { display_name: RESULT_PAGE }),
      styles: ['match.css'],
      body: html`<section class="field verdict won">
          <img class="west" alt="" src="${avatarUrl(origin, lentLook(lookOf(account)))}">
          <b>勝利</b>
        </section>
        <section class="panel centre">
          <h2>初陣、勝利！</h2>
          <p>東軍の城を見事に落とした。これで合戦の心得は十分だ。</p>
          ${isFirst && html`<p class="note">褒美としてコバン ${REWARD.koban} 枚と ${formatAmount(REWARD.zeni)} ゼニを授かった。</p>`}
        </section>
        <div class="columns"><a id="to-battle" class="button" href="/group-battle/">合戦場へ</a><a id="home" class="button quiet" href="/my/my">マイページ</a></div>`,
    });
  });
};

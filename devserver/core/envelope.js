// The common part that every API reply carries, and the record behind the native header and footer.

export const RECOVERY = {
  hp_interval: 10,
  hp_cure_volume: 12,
  ep_interval: 15,
  ep_cure_volume: 3,
  gasoline_interval: 30,
  gasoline_cure_volume: 1,
};
const MY_PAGE_MUSIC = 1;

/** Local time as "2026-04-01 09:30:00". */
export function formatTime(date = new Date()) {
  const local = new Date(date.getTime() - date.getTimezoneOffset() * 60_000);
  return local.toISOString().slice(0, 19).replace('T', ' ');
}

export const formatAmount = (amount) => amount.toLocaleString('en-US');

/** A reply that makes the client show its error pop-up. */
export function refuse(code, message) {
  const error = { error_code: String(code), error_message: message, jump_flg: '0' };
  return { success: false, error_data: error, common: { success: false, error_data: error } };
}

function playerStatus({ id, points, stats, cost, cardCost, zeni, exp, wins, losses }) {
  return {
    player_id: String(id),
    hp: String(points.hp),
    max_hp: String(points.maxHp),
    ep: String(points.ep),
    max_ep: String(points.maxEp),
    gasoline: String(points.stamina),
    max_gasoline: String(points.maxStamina),
    cost,
    cost_card: String(cardCost),
    ...stats,
    gold: String(zeni),
    exp: String(exp),
    win: String(wins),
    lose: String(losses),
  };
}

export function webPlayer(account) {
  return {
    ...playerStatus(account),
    player_name: account.name,
    job_id: String(account.jobId),
    level: String(account.level),
    cost_card: account.cardCost,
  };
}

function accountDisplay(account) {
  const { points, zeni, koban } = account;
  return {
    player_name: account.name,
    player_job: account.jobId,
    team_name: account.teamName,
    team_rank_id: account.teamRank,
    level: account.level,
    exp: account.exp,
    next_exp: account.nextExp,
    hp: points.hp,
    max_hp: points.maxHp,
    ep: points.ep,
    max_ep: points.maxEp,
    gasoline: points.stamina,
    max_gasoline: points.maxStamina,
    gold: zeni,
    gold_str: String(zeni),
    gold_format: formatAmount(zeni),
    koban,
    koban_str: String(koban),
    koban_format: formatAmount(koban),
  };
}

export function createEnvelope(switches) {
  const assetVersion = switches.define('assetVersion', 1);
  const mustUpdateVersion = switches.define('mustUpdateVersion', '');

  /** `overrides` are the page's own settings; `account.display` wins over them so that a test can force any. */
  function displaySettings(account, overrides = {}) {
    const now = formatTime();
    return {
      display_name: '/my/my',
      header_display: true,
      footer_display: true,
      reload_display: false,
      is_ui_change: true,
      bgm_type: MY_PAGE_MUSIC,
      is_war: false,
      fightable: 'yes',
      is_gmteam_player: false,
      gacha_slot_url: '/gacha',
      gacha_slot_status: 1,
      new_team_message: false,
      ...accountDisplay(account),
      ...RECOVERY,
      format_recover_time: now,
      format_gasoline_lastupdate: now,
      request_time: now,
      asset_version: assetVersion(),
      must_update_version: mustUpdateVersion(),
      ...overrides,
      ...account.display,
    };
  }

  /** A successful reply. `display` holds display-setting overrides, or is false for a reply without settings. */
  function ok(account, payload = {}, display = {}) {
    const common = {
      success: true,
      unread_scenario_id: account.unreadScenarioId,
      koban: account.koban,
      player: webPlayer(account),
      player_status: playerStatus(account),
      display_setting_info: display ? displaySettings(account, display) : undefined,
    };
    return { success: true, ...payload, common };
  }

  return { ok, refuse, displaySettings, assetVersion };
}

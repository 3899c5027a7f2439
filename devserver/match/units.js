// Fighters and castles: what can be hit and carry statuses.
import { gear, job, map } from './masters.js';

export const FULL_KETSUJIN = 100;
/** Counted down as each turn starts, so the client shows "x2", then "x1". */
const REBIRTH_TURNS = 3;
const STATUS_FACTOR = 1.3;

/** The named fields of a unit, as a record. */
export const pick = (source, fields) => Object.fromEntries(fields.map((field) => [field, source[field]]));

class Unit {
  /** `{type, turns, value1, value2}`; `turns` counts the rounds that it lasts beyond the one it came in. */
  statuses = [];

  status(type) {
    return this.statuses.find((status) => status.type === type);
  }

  has(type) {
    return this.status(type) !== undefined;
  }

  add(status) {
    this.remove(status.type);
    this.statuses.push({ ...status });
  }

  remove(type) {
    this.statuses = this.statuses.filter((status) => status.type !== type);
  }

  ageStatuses() {
    this.statuses = this.statuses.filter((status) => status.turns-- > 0);
  }

  /** Changes the hit points within their bounds and returns by how much. */
  changeHp(change) {
    const before = this.hp;
    this.hp = Math.max(0, Math.min(this.ceiling, before + change));
    return this.hp - before;
  }

  passives() {
    return this.statuses.map(({ type, turns, value1 = 0, value2 = 0 }) => {
      return { type, turn: turns + 1, value1, value2, enabled: true };
    });
  }
}

export class Castle extends Unit {
  penalty = 0;
  #unreported = { damage: 0, penaltyDamage: 0 };

  constructor(groupId, maxHp, field) {
    super();
    this.groupId = groupId;
    this.hp = this.maxHp = maxHp;
    this.cells = field.cellsWith((panel) => panel.typeCode === `gate_group${groupId}`);
    this.gateId = field.at(this.cells[0]).id;
  }

  get ceiling() {
    return this.maxHp - this.penalty;
  }

  /** A fallen castle under a ward rises once; the client plays this by itself. */
  riseIfWarded() {
    if (this.hp > 0 || !this.has('reraise')) return;
    this.changeHp(this.status('reraise').value1);
    this.statuses = [];
  }

  /** Damage without an attacker, which the header plays. */
  burn(damage) {
    this.changeHp(-damage);
    this.#unreported.damage += damage;
    this.riseIfWarded();
  }

  penalise(damage) {
    this.changeHp(-damage);
    this.penalty += damage;
    this.#unreported.penaltyDamage += damage;
  }

  /** The client replays damage whenever an event carries it, so each amount is reported once. */
  report() {
    const news = this.#unreported;
    this.#unreported = { damage: 0, penaltyDamage: 0 };
    return { id: this.groupId, hp: this.hp, maxHp: this.maxHp, ...news, isPenaltyDamage: news.penaltyDamage > 0 };
  }
}

export class Fighter extends Unit {
  ketsujin = 0;
  plusHp = 0;
  maxPlusHp = 0;
  deadlyReady = true;
  isKibaAwake = false;
  isReady = false;
  rebirthTurns = 0;
  tally = { damage: 0, castleDamage: 0, healing: 0, defeats: 0 };

  /** `order` counts from 1 within the group; `bonus` is what a player's equipment adds. */
  constructor(groupId, order, profile) {
    super();
    const { name, look, jobId, account, level = 20 + order, bonus = {}, hasBuddy = order === 2 } = profile;
    Object.assign(this, { id: groupId * 100 + order, groupId, order, name, look, level, account, job: job(jobId) });
    const [x, y] = profile.start ?? map.starts[groupId][order - 1];
    this.home = { x, y };
    this.place(this.home);
    this.hp = this.maxHp = this.job.hp + (bonus.hp ?? 0);
    this.ep = this.maxEp = this.job.ep;
    for (const stat of ['attack', 'defense', 'speed']) this[stat] = this.job[stat] + (bonus[stat] ?? 0);

    const { weapons, dualWield } = this.job;
    this.rightWeapon = dualWield ? weapons[0] : weapons[(groupId + order) % weapons.length];
    this.leftWeapon = dualWield ? weapons[1] : undefined;
    this.buddy = hasBuddy ? gear.buddies[(order - 1) % gear.buddies.length] : undefined;
  }

  get ceiling() {
    return this.maxHp;
  }

  get alive() {
    return this.hp > 0;
  }

  place({ x, y }) {
    Object.assign(this, { x, y });
  }

  /** "attack", "defense" or "speed" under the present statuses. */
  effective(stat) {
    return this[stat] * STATUS_FACTOR ** (this.has(`${stat}Up`) - this.has(`${stat}Down`));
  }

  changeHp(change) {
    const changed = super.changeHp(change);
    if (changed < 0 && !this.alive) {
      this.statuses = [];
      this.rebirthTurns = REBIRTH_TURNS;
    }
    return changed;
  }

  changeEp(change) {
    this.ep = Math.max(0, Math.min(this.maxEp, this.ep + change));
  }

  chargeKetsujin(amount) {
    if (this.job.special?.spendsKetsujin) this.ketsujin = Math.min(FULL_KETSUJIN, this.ketsujin + amount);
  }

  revive(cell) {
    this.place(cell);
    Object.assign(this, { hp: this.maxHp, rebirthTurns: 0, deadlyReady: true });
  }

  passives() {
    return this.alive ? super.passives() : [{ type: 'reborn', turn: this.rebirthTurns, enabled: true }];
  }
}

// What fighters do in an action turn. The rules and the showcase both act through this, so state and records agree.

const AP_PER_HIT = 30;
const KETSUJIN_PER_HIT = 25;

const typesOf = (statuses) => statuses.map(({ type }) => type);

/** One fighter's action: each step changes the battle and adds to the record. */
class Deed {
  #battle;
  #record;

  constructor(battle, actor, action, fields) {
    this.#battle = battle;
    this.actor = actor;
    this.#record = { action, deadlyActivated: action === 'D', changedEmotion: 0, actionOrder: 0, ...fields };
    Object.assign(this.#record, { attackablePlayers: [], attackableGates: [], changeMass: [] });
  }

  spend(ep) {
    this.actor.changeEp(-ep);
    this.#record.changedEmotion -= ep;
    return this;
  }

  /** Gives the actor hit points that no hit of the record accounts for. */
  drain(amount) {
    this.#record.changedHp = this.actor.changeHp(amount);
    return this;
  }

  /**
   * Damages a fighter. `damage` includes any `additionalDamage` and `dualWieldDamage`. Of `details`, `gives` and
   * `lifts` are statuses and their types, `to` is a cell to land on, and the rest goes into the record as it is.
   */
  strike(target, damage, details = {}) {
    const absorbed = Math.min(target.plusHp, damage);
    const wound = damage - absorbed;
    const survives = wound >= target.hp && target.has('survive');
    target.plusHp -= absorbed;
    target.changeHp(survives ? 1 - target.hp : -wound);
    if (target.alive) target.changeHp(details.passiveRecoverValue ?? 0);
    if (survives) target.remove('survive');

    for (const fighter of [target, this.actor]) fighter.chargeKetsujin(KETSUJIN_PER_HIT);
    this.#battle.gainActionPoints(this.actor.groupId, AP_PER_HIT);
    this.actor.tally.damage += damage;
    if (!target.alive) this.actor.tally.defeats += 1;

    const hit = this.#touch(target, { changedHp: -wound, changedPlusHp: absorbed, ...details });
    if (survives) hit.statusEffects.push('survive');
    return this;
  }

  heal(target, amount, details = {}) {
    const changedHp = target.has('unrecovery') ? 0 : amount;
    this.actor.tally.healing += target.changeHp(changedHp);
    return this.affect(target, { changedHp, ...details });
  }

  /** Reaches a fighter without changing its hit points. */
  affect(target, details) {
    this.#touch(target, details);
    return this;
  }

  #touch(target, { gives = [], lifts = [], to, ...fields }) {
    const given = target.alive ? gives : [];
    for (const status of given) target.add(status);
    for (const type of lifts) target.remove(type);
    if (to) target.place(to);
    target.changeEp(fields.changedEp ?? 0);
    const hit = {
      id: target.id,
      changedHp: 0,
      changedEp: 0,
      statusEffects: typesOf(given),
      unsetStatusEffects: lifts,
      isPosChanged: Boolean(to),
      x: target.x,
      y: target.y,
      plusHp: target.plusHp,
      maxPlusHp: target.maxPlusHp,
      ketsujinValue: target.ketsujin,
      myGroupActionPoint: this.#battle.actionPoints[target.groupId],
      ...fields,
    };
    this.#record.attackablePlayers.push(hit);
    return hit;
  }

  /** Damages a castle, or with a negative amount repairs it. */
  besiege(castle, damage, { gives = [], lifts = [], ...fields } = {}) {
    castle.changeHp(-damage);
    for (const status of gives) castle.add(status);
    for (const type of lifts) castle.remove(type);
    if (damage > 0) {
      this.actor.tally.castleDamage += damage;
      this.#battle.gainActionPoints(this.actor.groupId, AP_PER_HIT);
    }
    this.#record.attackableGates.push({
      id: castle.gateId,
      changedHp: -damage,
      statusEffects: typesOf(gives),
      unsetStatusEffects: lifts,
      passives: castle.passives(),
      ...fields,
    });
    castle.riseIfWarded();
    return this;
  }

  reshape(cell, code, extra) {
    this.#record.changeMass.push(this.#battle.field.change(cell, code, extra));
    return this;
  }

  close() {
    return { ...this.#battle.syncRecord(this.actor), ...this.#record };
  }
}

/** Collects the deeds of one turn, in the order in which the client replays them. */
export class ActionTurn {
  #battle;
  #records = [];
  #open;

  constructor(battle) {
    this.#battle = battle;
  }

  /** Begins a fighter's deed, which ends the one before. */
  act(actor, action, fields) {
    this.#closeDeed();
    this.#open = new Deed(this.#battle, actor, action, fields);
    return this.#open;
  }

  hasActed(fighter) {
    return this.#open?.actor === fighter || this.#records.some(({ id }) => id === fighter.id);
  }

  #closeDeed() {
    if (this.#open) this.#records.push(this.#open.close());
    this.#open = undefined;
  }

  /** The "action" event: a record for everyone, each with the values that stand at the turn's end. */
  finish() {
    for (const fighter of this.#battle.fighters) if (!this.hasActed(fighter)) this.act(fighter, 'W');
    this.#closeDeed();
    const actionPlayers = this.#records.map((record) => {
      const { hp, ep, ketsujin } = this.#battle.fighter(record.id);
      return { ...record, hp, emotion: ep, ketsujinValue: ketsujin };
    });
    return { ...this.#battle.turnRecord(), actionPlayers };
  }
}

// The rules of an action turn. Whatever an action code stands for is a technique:
//   range, power   where it lands and its multiple of the attack value;  aim "allies" makes it heal
//   cost, useAp    the emotion points and the group's action points that it takes
//   gives, gains   statuses for its targets and for its user
//   stance         a status that the first use takes up and the second use releases
//   push, breaksRocks, laysFlames, spendsFlames, fillsKetsujin, spendsKetsujin, arrowStorm, wardsCastle, hastensRebirth
import { ActionTurn } from './deed.js';
import { FLAME, PLAIN } from './field.js';
import { arrows } from './masters.js';
import { cellsAround, sameCell } from './ranges.js';
import { FULL_KETSUJIN } from './units.js';

const HUNTER_JOB = 33;
const EVEN_DEFENSE = 250;
const CRITICAL = { chance: 0.12, factor: 1.5 };
const GUARD = { chance: 0.08, factor: 0.5 };
const SHADOW_FACTOR = 1.5;
const COMBO_BONUS = 0.1;
const FOLLOW_UP_SHARE = 0.35;
const WARD = { turns: 3, share: 0.15 };

function weaponSkill(fighter, weapon, arrow) {
  if (!weapon || fighter.has('skillUnavailable')) return undefined;
  const skill = { ...weapon, ...(fighter.job.id === HUNTER_JOB && arrows[arrow]) };
  return fighter.has('emotion_cost_zero') ? { ...skill, cost: 0 } : skill;
}

function special({ field }, { job, ketsujin, groupId }) {
  if (job.special?.spendsKetsujin && ketsujin < FULL_KETSUJIN) return undefined;
  if (job.special?.spendsFlames && field.flamesOf(groupId).length === 0) return undefined;
  return job.special;
}

/** What an action code stands for, or nothing when the fighter cannot use it now. */
export function techniqueFor(battle, fighter, action, arrow) {
  const { job } = fighter;
  const lookUp = new Map([
    ['A', () => ({ range: job.reach, power: 1, aim: job.heals ? 'allies' : 'enemies' })],
    ['RS', () => weaponSkill(fighter, fighter.rightWeapon, arrow)],
    ['LS', () => weaponSkill(fighter, fighter.leftWeapon, arrow)],
    ['D', () => (fighter.deadlyReady ? job.deadly : undefined)],
    ['SP_D', () => special(battle, fighter)],
    ['B', () => fighter.buddy],
  ]);
  const technique = lookUp.get(action)?.();
  const { cost = 0, useAp = 0 } = technique ?? {};
  return cost <= fighter.ep && useAp <= battle.actionPoints[fighter.groupId] ? technique : undefined;
}

/** Whom and what a technique reaches when the fighter uses it from a cell. */
export function targetsOf(battle, fighter, technique, from = fighter) {
  const cells = [technique.range, technique.extraRange].flatMap((range) => (range ? cellsAround(from, range) : []));
  const isCovered = (cell) => cells.some((covered) => sameCell(covered, cell));
  const reached = battle.living().filter((other) => other !== fighter && isCovered(other) && !other.has('eagle'));
  if (technique.aim === 'allies') {
    return { fighters: [...reached.filter(({ groupId }) => groupId === fighter.groupId), fighter], rocks: [] };
  }
  const castle = battle.enemyCastle(fighter);
  return {
    fighters: reached.filter(({ groupId }) => groupId !== fighter.groupId),
    castle: castle.cells.some(isCovered) ? castle : undefined,
    rocks: technique.breaksRocks ? cells.filter((cell) => battle.field.at(cell)?.code === 'stone_small') : [],
  };
}

class Referee {
  #battle;
  #turn;
  #hitsTaken = new Map();

  constructor(battle) {
    this.#battle = battle;
    this.#turn = new ActionTurn(battle);
  }

  play(choices, script) {
    script?.(this.#turn);
    for (const fighter of this.#battle.bySpeed()) {
      const mayAct = fighter.alive && !this.#turn.hasActed(fighter) && !this.#battle.hasFallenCastle();
      if (mayAct && choices.has(fighter)) this.#judge(fighter, choices.get(fighter));
    }
    return this.#turn.finish();
  }

  /** A choice that is not open becomes a plain attack; a flier can only dive. */
  #judge(fighter, { action: chosen = 'W', selectArrow }) {
    const wanted = fighter.has('eagle') ? 'D' : chosen;
    if (wanted === 'W' || wanted === 'I') return;
    const action = techniqueFor(this.#battle, fighter, wanted, selectArrow) ? wanted : 'A';
    const technique = techniqueFor(this.#battle, fighter, action, selectArrow);
    const deed = this.#turn.act(fighter, action, { actionOrder: technique.arrowStorm ? 1 : 0 });
    if (technique.stance && !fighter.has(technique.stance.type)) {
      deed.affect(fighter, { gives: [technique.stance] });
      return;
    }

    const targets = targetsOf(this.#battle, fighter, technique);
    if (action === 'A' && technique.aim === 'allies') targets.fighters = targets.fighters.filter((f) => f.hp < f.maxHp);
    // The client shows nothing for a skill that reaches nothing, so it costs nothing.
    if (action !== 'D' && !targets.castle && targets.fighters.length + targets.rocks.length === 0) return;
    this.#land(deed, technique, targets);
    this.#applySideEffects(deed, technique);
    this.#pay(deed, technique, action);
  }

  #land(deed, technique, { fighters, castle, rocks }) {
    for (const target of fighters) {
      if (technique.aim !== 'allies') this.#strike(deed, technique, target);
      else deed.heal(target, Math.round(this.#force(deed.actor, technique)), { gives: technique.gives });
    }
    if (castle) {
      const { damage, ...details } = this.#blow(deed.actor, technique, castle, 1);
      deed.besiege(castle, damage, details);
    }
    for (const rock of rocks) deed.reshape(rock, PLAIN);
  }

  #force(actor, technique) {
    return actor.effective('attack') * technique.power * this.#battle.random.between(0.9, 1.1);
  }

  /** The damage of one hit and the read-outs that go with it. */
  #blow(actor, technique, target, softening) {
    const combo = (this.#hitsTaken.get(target) ?? 0) + 1;
    this.#hitsTaken.set(target, combo);
    const isCritical = this.#battle.random.chance(CRITICAL.chance);
    const isShadow = actor.has('shadow');
    const comboFactor = 1 + COMBO_BONUS * (combo - 1);
    const factor = (isCritical ? CRITICAL.factor : 1) * (isShadow ? SHADOW_FACTOR : 1) * comboFactor;
    const base = Math.round(this.#force(actor, technique) * factor * softening);
    const followUp = (type) => (actor.has(type) ? Math.round(base * FOLLOW_UP_SHARE) : 0);
    const [dualWieldDamage, additionalDamage] = [followUp('dualWield'), followUp('additionalAttack')];
    const damage = base + dualWieldDamage + additionalDamage;
    return { damage, combo, isCritical, isShadow, dualWieldDamage, additionalDamage };
  }

  #strike(deed, technique, target) {
    if (target.has('foresight')) {
      deed.affect(target, { isForesight: true, lifts: ['foresight'] });
      return;
    }
    const isCut = this.#battle.random.chance(GUARD.chance);
    const softening = ((2 * EVEN_DEFENSE) / (EVEN_DEFENSE + target.effective('defense'))) * (isCut ? GUARD.factor : 1);
    const { damage, ...details } = this.#blow(deed.actor, technique, target, softening);
    const to = this.#landing(deed.actor, target, technique.push ?? 0);
    deed.strike(target, damage, { ...details, isCut, to, gives: technique.gives });
  }

  /** The farthest free cell up to `steps` straight away from the actor. */
  #landing(actor, target, steps) {
    const [dx, dy] = [Math.sign(target.x - actor.x), Math.sign(target.y - actor.y)];
    for (let step = steps; step > 0; step--) {
      const cell = { x: target.x + dx * step, y: target.y + dy * step };
      if (this.#battle.isFree(cell)) return cell;
    }
    return undefined;
  }

  #applySideEffects(deed, technique) {
    const { actor } = deed;
    const { field, fighters } = this.#battle;
    if (technique.gains) deed.affect(actor, { gives: technique.gains });
    if (technique.stance) deed.affect(actor, { lifts: [technique.stance.type] });
    if (technique.fillsKetsujin) actor.chargeKetsujin(FULL_KETSUJIN);
    if (technique.laysFlames) {
      const cells = cellsAround(actor, technique.laysFlames).filter((cell) => field.contains(cell) && !field.at(cell));
      for (const cell of cells) deed.reshape(cell, FLAME, { groupId: actor.groupId });
    }
    if (technique.wardsCastle) {
      const castle = this.#battle.castle(actor.groupId);
      const ward = { type: 'reraise', turns: WARD.turns, value1: Math.round(castle.maxHp * WARD.share) };
      deed.besiege(castle, 0, { gives: [ward] });
    }
    if (technique.hastensRebirth) {
      for (const ally of fighters) if (ally.groupId === actor.groupId && !ally.alive) ally.rebirthTurns = 1;
    }
  }

  #pay(deed, { cost = 0, useAp = 0, spendsKetsujin, spendsFlames }, action) {
    const { actor } = deed;
    deed.spend(cost);
    this.#battle.gainActionPoints(actor.groupId, -useAp);
    // A deadly without a price comes once in a life.
    if (action === 'D' && cost === 0) actor.deadlyReady = false;
    if (spendsKetsujin) actor.ketsujin = 0;
    if (spendsFlames) for (const cell of this.#battle.field.flamesOf(actor.groupId)) deed.reshape(cell, PLAIN);
  }
}

/**
 * Plays an action turn and returns the "action" event. `choices` maps fighters to `{action, selectArrow}`; `script`
 * gets the `ActionTurn` first, for deeds that the rules do not judge.
 */
export const playActions = (battle, choices, script) => new Referee(battle).play(choices, script);

import { Field } from './field.js';
import { GROUP_IDS, otherGroup, people } from './masters.js';
import { distance, sameCell } from './ranges.js';
import { Castle } from './units.js';

const MAX_ACTION_POINTS = 1000;

/** The state of one match, and the records that describe it to the client. */
export class Battle {
  field = new Field();
  fighters = [];
  actionPoints = { 1: 0, 2: 0 };
  turn = '';
  turnNumber = 0;
  round = 0;

  constructor(castleHp, random) {
    this.random = random;
    this.castles = GROUP_IDS.map((groupId) => new Castle(groupId, castleHp, this.field));
  }

  /** Adds a fighter, in place of the one with its id if there is one. */
  enlist(fighter) {
    this.fighters = [...this.fighters.filter(({ id }) => id !== fighter.id), fighter].sort((a, b) => a.id - b.id);
    return fighter;
  }

  fighter(id) {
    return this.fighters.find((fighter) => fighter.id === id);
  }

  castle(groupId) {
    return this.castles[groupId - 1];
  }

  enemyCastle({ groupId }) {
    return this.castle(otherGroup(groupId));
  }

  living() {
    return this.fighters.filter((fighter) => fighter.alive);
  }

  bySpeed() {
    return [...this.fighters].sort((a, b) => b.effective('speed') - a.effective('speed'));
  }

  occupant(cell) {
    return this.fighters.find((fighter) => fighter.alive && sameCell(fighter, cell));
  }

  isFree(cell, floats) {
    return this.field.canStand(cell, floats) && !this.occupant(cell);
  }

  gainActionPoints(groupId, amount) {
    this.actionPoints[groupId] = Math.max(0, Math.min(MAX_ACTION_POINTS, this.actionPoints[groupId] + amount));
  }

  /** Move turns ("M") and action turns ("A") alternate; a round is one of each. */
  beginTurn() {
    this.turn = this.turn === 'M' ? 'A' : 'M';
    this.turnNumber += 1;
    if (this.turn === 'M') {
      this.round += 1;
      for (const unit of [...this.fighters, ...this.castles]) unit.ageStatuses();
    }
    for (const fighter of this.fighters) {
      fighter.plusHp = fighter.maxPlusHp = 0;
      if (!fighter.alive && --fighter.rebirthTurns <= 0) fighter.revive(this.#freeCellNear(fighter.home));
    }
  }

  #freeCellNear(home) {
    const free = this.field.cells.filter((cell) => this.isFree(cell));
    return free.sort((a, b) => distance(a, home) - distance(b, home))[0];
  }

  /** The group with the sounder castle; between equals, the one that dealt more damage. */
  leader() {
    const dealt = (groupId) => this.fighters.reduce((sum, f) => sum + (f.groupId === groupId ? f.tally.damage : 0), 0);
    return (this.castle(1).hp - this.castle(2).hp || dealt(1) - dealt(2)) >= 0 ? 1 : 2;
  }

  hasFallenCastle() {
    return this.castles.some((castle) => castle.hp === 0);
  }

  initGroups() {
    return this.castles.map(({ groupId, maxHp }) => ({ groupId, name: people.armies[groupId], maxHp }));
  }

  /** The fields that every event of a turn carries. */
  turnRecord() {
    return { turn: this.turn, turnNumber: this.turnNumber, actionGroups: this.castles.map((c) => c.report()) };
  }

  syncRecord(fighter) {
    return {
      id: fighter.id,
      gateId: this.castle(fighter.groupId).gateId,
      x: fighter.x,
      y: fighter.y,
      hp: fighter.hp,
      emotion: fighter.ep,
      ketsujinValue: fighter.ketsujin,
      myGroupActionPoint: this.actionPoints[fighter.groupId],
      isKibaAwake: fighter.isKibaAwake,
      passives: fighter.passives(),
      canUseDeadly: fighter.deadlyReady,
      canUseSuperDeadly: Boolean(fighter.job.special?.spendsFlames) && this.field.flamesOf(fighter.groupId).length > 0,
    };
  }

  /** `extras` adds fields to the records of the fighters whose ids are its keys. */
  phaseRecord(extras = {}) {
    return {
      ...this.turnRecord(),
      syncPlayers: this.fighters.map((fighter) => ({ ...this.syncRecord(fighter), ...extras[fighter.id] })),
      syncGroups: this.castles.map(({ groupId, hp }) => ({ groupId, hp })),
      attackableGates: this.castles.map((castle) => ({ id: castle.gateId, passives: castle.passives() })),
    };
  }
}

// Plays a match as the game does, and keeps the hit points that a screen would show.
import assert from 'node:assert/strict';
import { serve } from './support.js';

export const FAST = { matchPace: 0, matchSeed: 7 };

export async function serveMatches(t, switches, options) {
  const dev = await serve(t, options);
  await dev.control('switches', { ...FAST, ...switches });
  return dev;
}

const has = (record, type) => record.passives.some((passive) => passive.type === type);

/** Adds up the changes that the events report, as a replay does, and notes where a final value then differs. */
class Screen {
  fighters = new Map();
  castles = new Map();
  jumps = [];

  endMatchmaking({ initPlayers, initGroups }) {
    for (const { id, maxHp } of initPlayers) this.fighters.set(id, { hp: maxHp, maxHp });
    for (const { groupId, maxHp } of initGroups) this.castles.set(groupId, { hp: maxHp, maxHp });
  }

  startPhase({ syncPlayers, attackableGates, actionGroups }) {
    for (const record of syncPlayers) {
      const fighter = this.fighters.get(record.id);
      if (fighter.hp === 0 && !has(record, 'reborn')) fighter.hp = fighter.maxHp;
      this.#change(fighter, record.changedHp);
      this.#settle(fighter, record);
      this.castles.get(Math.trunc(record.id / 100)).gateId = record.gateId;
    }
    for (const gate of attackableGates) this.#noteWard(gate);
    this.#settleCastles(actionGroups);
  }

  move({ movePlayers, actionGroups }) {
    for (const record of movePlayers) {
      const fighter = this.fighters.get(record.id);
      const { recoveryValue = 0, damageValue = 0, flameDamage = 0, lacerationDamage = 0 } = record;
      this.#change(fighter, recoveryValue + damageValue + flameDamage + lacerationDamage);
      if (has(record, 'survive')) fighter.hp ||= 1;
      this.#settle(fighter, record);
      this.#change(fighter, record.passives.find(({ type }) => type === 'regen')?.value1);
    }
    this.#settleCastles(actionGroups);
  }

  action({ actionPlayers, actionGroups }) {
    for (const record of actionPlayers) {
      for (const hit of record.attackablePlayers) {
        const target = this.fighters.get(hit.id);
        this.#change(target, hit.changedHp);
        if (hit.statusEffects.includes('survive')) target.hp ||= 1;
        this.#change(target, hit.passiveRecoverValue);
      }
      this.#change(this.fighters.get(record.id), record.changedHp);
      for (const hit of record.attackableGates) {
        const castle = this.#noteWard(hit);
        this.#change(castle, hit.changedHp);
        castle.hp ||= castle.ward;
      }
    }
    for (const record of actionPlayers) this.#settle(this.fighters.get(record.id), record);
    this.#settleCastles(actionGroups);
  }

  #noteWard({ id, passives }) {
    const castle = [...this.castles.values()].find(({ gateId }) => gateId === id);
    castle.ward = passives.find(({ type }) => type === 'reraise')?.value1 ?? 0;
    return castle;
  }

  #change(unit, change = 0) {
    unit.hp = Math.max(0, Math.min(unit.maxHp, unit.hp + change));
  }

  #settle(unit, { id, hp }) {
    if (unit.hp !== hp) this.jumps.push(`${id} shows ${unit.hp} and is then set to ${hp}`);
    unit.hp = hp;
  }

  #settleCastles(groups) {
    assert.deepEqual(groups.map(({ id }) => id), [1, 2]);
    for (const group of groups) {
      const castle = this.castles.get(group.id);
      this.#change(castle, -group.damage - group.penaltyDamage);
      this.#settle(castle, group);
    }
  }
}

/** Enters a room and answers every event at once. `choose.move` and `choose.action` give the fields of those replies. */
export async function enter(dev, hash, deviceId, choose = {}) {
  const client = await dev.connect('game');
  const { socket } = client;
  let turn = { turnNumber: 0, turn: '' };
  let me;
  const send = (event, fields) => socket.emit(event, { playerId: client.playerId, ...turn, ...fields });
  const replies = {
    roomStatus({ status, playerId, statusCode }) {
      client.playerId = playerId;
      if (status) socket.emit(statusCode === 'room_waiting' ? 'matchmaking' : 'join', {});
    },
    endMatchmaking: () => socket.emit('startGame', { playerId: client.playerId }),
    endGameCountdown: () => send('startPhase'),
    startPhase(data) {
      turn = { turnNumber: data.turnNumber, turn: data.turn };
      me = data.syncPlayers.find(({ id }) => id === client.playerId);
      send('startCountdown');
    },
    endCountdown() {
      if (turn.turn === 'M') send('move', choose.move?.(me) ?? { x: me.x, y: me.y });
      else send('action', choose.action?.(me) ?? { action: 'A', selectArrow: -1 });
    },
    move: () => choose.isSlow || send('startPhase'),
    action: () => choose.isSlow || send('startPhase'),
  };
  Object.assign(client, { send, screen: new Screen() });
  socket.onAny((event, data) => {
    client.screen[event]?.(data);
    replies[event]?.(data);
  });
  socket.emit('roomStatus', { matchIdDigest: hash, deviceId });
  client.status = await client.next('roomStatus');
  return client;
}

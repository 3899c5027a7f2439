// The routes under /control/match through which a test watches and steers a room.
import { BadRequest } from '../core/http.js';
import { pick } from './units.js';

const FIGHTER_FIELDS = ['x', 'y', 'hp', 'ep', 'ketsujin', 'statuses'];
const CASTLE_FIELDS = ['hp', 'statuses'];

function stateOf({ hash, stage, tempo, battle }) {
  return {
    hash,
    stage,
    heldAt: tempo.heldAt ?? '',
    ...pick(battle, ['turn', 'turnNumber', 'round', 'actionPoints']),
    fighters: Object.fromEntries(battle.fighters.map((f) => [f.id, pick(f, ['name', 'maxHp', ...FIGHTER_FIELDS])])),
    castles: Object.fromEntries(battle.castles.map((c) => [c.groupId, pick(c, ['gateId', 'maxHp', ...CASTLE_FIELDS])])),
  };
}

function assign(unit, id, values, fields) {
  if (!unit) throw new BadRequest(`the room has no ${id}`);
  const unknown = Object.keys(values).find((field) => !fields.includes(field));
  if (unknown) throw new BadRequest(`"${unknown}" is not one of ${fields.join(', ')}`);
  Object.assign(unit, values);
}

function arrange({ battle }, { fighters = {}, castles = {}, actionPoints }) {
  for (const [id, values] of Object.entries(fighters)) assign(battle.fighter(Number(id)), id, values, FIGHTER_FIELDS);
  for (const [id, values] of Object.entries(castles)) assign(battle.castle(Number(id)), id, values, CASTLE_FIELDS);
  Object.assign(battle.actionPoints, actionPoints);
}

function kill(room, { playerId = room.seats.all[0].fighter.id }) {
  const victim = room.battle.fighter(playerId);
  if (!victim) throw new BadRequest(`the room has no ${playerId}`);
  room.director.doom(victim);
}

function end(room, { outcome }) {
  const winnerId = room.groupWith(outcome);
  if (!winnerId) throw new BadRequest('outcome is "win" or "loss"');
  room.finish(winnerId);
}

export function addMatchControls(control, lobby) {
  function roomOf({ hash }) {
    const room = lobby.rooms().findLast((open) => hash === undefined || open.hash === hash);
    if (!room) throw new BadRequest('no such room is open');
    return room;
  }

  control.get('/match', ({ query }, res) => res.json(stateOf(roomOf(query))));
  for (const [name, act] of Object.entries({ advance: (room) => room.tempo.advance(), arrange, kill, end })) {
    control.post(`/match/${name}`, ({ body }, res) => {
      act(roomOf(body), body);
      res.json({});
    });
  }
}

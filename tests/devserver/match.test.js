import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { enter, serveMatches } from './match_client.js';

const HELD = { matchHolds: ['matching', 'input'], matchBotsIdle: true };
const recordOf = (records, id) => records.find((record) => record.id === id);
const hitPoints = ({ screen }) => [...screen.fighters.values(), ...screen.castles.values()].map(({ hp }) => hp);

async function heldAt(dev, point) {
  while ((await dev.control('match')).heldAt !== point) await sleep(5);
}

/** Lets the turn whose input is open, or opens next, be played. */
async function playTurn(dev, client, event) {
  await dev.control('match/advance', {});
  return client.next(event);
}

async function startHeld(t, choose, arrangement = {}) {
  const dev = await serveMatches(t, HELD);
  const client = await enter(dev, 'room', 'a', choose);
  await heldAt(dev, 'matching');
  await dev.control('match/arrange', arrangement);
  await dev.control('match/advance', {});
  await client.next('startCountdown');
  return { dev, client };
}

test('matches run in order to their end, and what a replay adds up is what the server holds', async (t) => {
  const dev = await serveMatches(t);
  const winners = new Set();
  for (const [index, jobId] of [12, 13, 23, 32, 33, 41, 42, 53, 61, 63].entries()) {
    await dev.control('switches', { matchSeed: index + 1 });
    await dev.control('accounts', { jobId });
    const codes = ['D', 'RS', 'SP_D', 'B', 'LS', 'A'];
    let count = 0;
    const action = () => ({ action: codes[count++ % codes.length] });
    const client = await enter(dev, 'room', `device${index}`, { action });
    winners.add((await client.next('endGame')).winnerId);

    const events = client.log.slice(1).filter(({ event }) => event !== 'preMove' && event !== 'ready');
    const turn = (result) => `startPhase startCountdown endCountdown ${result} `;
    const opening = 'roomStatus (startMatchmaking )+endMatchmaking startGameCountdown endGameCountdown';
    const order = `^${opening} (${turn('move')}${turn('action')})+endGame$`;
    assert.match(events.map(({ event }) => event).join(' '), new RegExp(order));
    assert.ok(client.log.slice(1).every(({ data }) => data.status === true));
    assert.deepEqual(client.screen.jumps, []);
    for (const { syncPlayers } of client.all('startPhase')) {
      const cells = syncPlayers.filter(({ hp }) => hp > 0).map(({ x, y }) => `${x},${y}`);
      assert.equal(new Set(cells).size, cells.length, 'two fighters share a cell');
    }
  }
  assert.deepEqual([...winners].sort(), [1, 2]);
});

test('a seed gives the same match again', async (t) => {
  const dev = await serveMatches(t);
  const play = async (deviceId) => {
    const client = await enter(dev, 'room', deviceId);
    await client.next('endGame');
    return client.all('action');
  };
  assert.deepEqual(await play('a'), await play('b'));
});

test('ready ends the matching early, and the roster names the bundles that exist', async (t) => {
  const contentDir = mkdtempSync(join(tmpdir(), 'vexa-match-'));
  t.after(() => rmSync(contentDir, { recursive: true }));
  mkdirSync(join(contentDir, 'bundles'));
  writeFileSync(join(contentDir, 'bundles/manifest.json'), JSON.stringify([{ name: 'skill_slash', assetId: 77 }]));
  const dev = await serveMatches(t, { matchPace: 1 }, { contentDir, richAccounts: true });
  const client = await enter(dev, 'room', 'a');
  assert.equal((await client.next('startMatchmaking')).initPlayers.length, 1);
  client.send('ready');
  const { initPlayers } = await client.next('endMatchmaking');
  assert.equal(initPlayers.filter(({ isReady }) => isReady).length, 10);
  const user = recordOf(initPlayers, client.playerId);
  assert.deepEqual([user.rightSkillWeapon.assetId, user.leftSkillWeapon.assetId], [77, 0]);
});

test('only an open cell is previewed and moved to, and poison hurts', async (t) => {
  const goals = [{ x: 10, y: 0 }, { x: 4, y: 7 }];
  const { dev, client } = await startHeld(t, { move: () => goals.shift() }, { fighters: { 101: { x: 4, y: 6 } } });
  client.send('preMove', { x: 6, y: 6 });
  client.send('preMove', { x: 4, y: 7 });
  assert.deepEqual(await client.next('preMove'), { status: true, playerId: 101, x: 4, y: 7 });

  const refused = recordOf((await playTurn(dev, client, 'move')).movePlayers, 101);
  assert.deepEqual([refused.x, refused.y], [4, 6]);
  await playTurn(dev, client, 'action');
  const moved = recordOf((await playTurn(dev, client, 'move')).movePlayers, 101);
  assert.deepEqual([moved.x, moved.y, moved.warpPositionX, moved.warpPositionY], [4, 7, 4, 7]);
  assert.ok(moved.damageValue < 0);
});

test('a skill breaks a rock and costs emotion; without enough it is a plain attack', async (t) => {
  const fighters = { 101: { x: 5, y: 3, ep: 100 }, 201: { x: 6, y: 3 } };
  const { dev, client } = await startHeld(t, { action: () => ({ action: 'RS' }) }, { fighters });
  const round = async () => {
    await playTurn(dev, client, 'move');
    return recordOf((await playTurn(dev, client, 'action')).actionPlayers, 101);
  };
  const skill = await round();
  assert.deepEqual([skill.action, skill.changedEmotion, skill.emotion], ['RS', -120, 10]);
  assert.deepEqual(skill.changeMass.map(({ x, y, typeCode }) => [x, y, typeCode]), [[4, 3, 'square_normal']]);
  assert.equal((await round()).action, 'A');
});

test('a killed player waits two turns and returns whole', async (t) => {
  const { dev, client } = await startHeld(t);
  await dev.control('match/kill', {});
  for (const event of ['move', 'action', 'move', 'action', 'move']) await playTurn(dev, client, event);
  const states = client.all('startPhase').slice(0, 5).map(({ syncPlayers }) => recordOf(syncPlayers, 101));
  assert.deepEqual(states.map(({ passives }) => passives[0]?.turn), [undefined, undefined, 2, 1, undefined]);
  assert.equal(states[4].hp, states[0].hp);
});

test('two players share a room, see each other and end alike', async (t) => {
  const dev = await serveMatches(t, { matchHolds: ['matching', 'input'] });
  const [a, b] = [await enter(dev, 'shared', 'a'), await enter(dev, 'shared', 'b')];
  assert.deepEqual([a.playerId, b.playerId], [101, 102]);
  await b.next('startMatchmaking');
  await dev.control('match/advance', {});
  await b.next('startCountdown');
  b.send('preMove', { playerId: 101, x: 3, y: 5 });
  while ((await a.next('preMove')).playerId !== 102);

  await dev.control('switches', { matchHolds: [] });
  await dev.control('match/advance', {});
  assert.deepEqual(await a.next('endGame'), await b.next('endGame'));
  assert.deepEqual(hitPoints(a), hitPoints(b));
});

test('a silent player holds the others up only for the patience', async (t) => {
  const dev = await serveMatches(t, { matchHolds: ['matching'], matchPatience: 0.02, matchRounds: 1 });
  const [a, b] = [await enter(dev, 'versus', 'a'), await enter(dev, 'versus', 'b', { isSlow: true })];
  assert.equal(b.playerId, 201);
  await b.next('startMatchmaking');
  await dev.control('match/advance', {});
  await a.next('endGame');
});

test('a player who lost the connection returns to the match as it stands', async (t) => {
  const { dev, client } = await startHeld(t, { move: () => ({ x: 3, y: 4 }) });
  await playTurn(dev, client, 'move');
  await client.next('startCountdown');
  client.socket.close();
  assert.match(await (await dev.request('/group-battle/', dev.signIn('a'))).text(), /id="rejoin"[^>]*hash=room"/);

  const back = await enter(dev, 'room', 'a');
  assert.deepEqual([back.status.statusCode, back.playerId], ['ingame_playing', 101]);
  assert.equal(recordOf((await back.next('endMatchmaking')).initPlayers, 101).x, 3);
  assert.equal((await playTurn(dev, back, 'startPhase')).turnNumber, 3);
  assert.equal(back.all('endCountdown').length, 0);
});

test('running ahead does not wait for the end of a replay', async (t) => {
  const dev = await serveMatches(t, { matchRunAhead: true, matchRounds: 2, matchOutcome: 'loss' });
  const client = await enter(dev, 'room', 'a', { isSlow: true });
  assert.equal((await client.next('endGame')).winnerId, 2);
});

test('a forced win is paid once and shown on the result page', async (t) => {
  const { dev, client } = await startHeld(t);
  await dev.control('match/end', { outcome: 'win' });
  const { winnerId, redirectUri } = await client.next('endGame');
  assert.equal(winnerId, 1);
  assert.match(await (await dev.request(redirectUri, dev.signIn('a'))).text(), /勝利[^]*1勝 0敗/);
  await assert.rejects(dev.control('match/end', { outcome: 'win' }), /no such room/);
});

test('malformed and untimely events are refused or ignored', async (t) => {
  const { dev, client } = await startHeld(t, { move: () => ({ x: 'far' }), action: () => ({ action: 'constructor' }) });
  for (const event of ['preMove', 'move', 'action', 'ready', 'join']) {
    for (const data of [null, 5, 'x']) client.socket.emit(event, data);
  }
  await playTurn(dev, client, 'move');
  await playTurn(dev, client, 'action');
  assert.equal((await enter(dev, '', 'b')).status.status, false);
});

/** Chat sockets in the rooms of those hashes, joined. */
async function chatsIn(dev, ...hashes) {
  return Promise.all(
    hashes.map(async (roomId) => {
      const chat = await dev.connect('chat');
      chat.socket.emit('join', { roomId });
      await chat.next('join');
      return chat;
    }),
  );
}

/** Sends a line and waits until the server has had it, relayed or not. */
async function say(dev, chat, line) {
  const heard = async () => (await dev.control('events?event=sendMessage')).filter(({ client }) => client === chat.socket.id);
  const before = (await heard()).length;
  chat.socket.emit('sendMessage', line);
  while ((await heard()).length === before) await sleep(5);
}

const groupOf = (playerId) => Math.trunc(playerId / 100);
const worldLine = (playerId, message) => ({ playerId, message, free: true, roomId: 'shared', groupId: 0 });
const teamLine = (playerId, message) => ({ playerId, message, free: true, roomId: groupOf(playerId), groupId: groupOf(playerId) });

test('chat goes to the room of its sender, the whole room or the sender\'s group, and comes back to the sender', async (t) => {
  const dev = await serveMatches(t, HELD);
  const { playerId } = await enter(dev, 'shared', 'a');
  const [own, other, stranger] = await chatsIn(dev, 'shared', 'shared', 'elsewhere');
  for (const line of [teamLine(playerId, 'いざ'), worldLine(playerId, 'よろしく')]) {
    own.socket.emit('sendMessage', line);
    for (const chat of [own, other]) assert.deepEqual(await chat.next('sendMessage'), { ...line, roomId: String(line.roomId) });
  }
  assert.deepEqual(stranger.all('sendMessage'), []);

  const phrases = await dev.post('/internal/group-battle/api-get-group-battle-free-messages', { device_id: 'a' });
  assert.ok((await phrases.json()).freeChat[0].message);
});

test('a line in the name of someone else, or to another group, is not relayed', async (t) => {
  const dev = await serveMatches(t, HELD);
  const a = await enter(dev, 'shared', 'a');
  const b = await enter(dev, 'shared', 'b');
  while ((await dev.control('match?hash=shared')).heldAt !== 'matching') await sleep(5);
  const ids = Object.keys((await dev.control('match?hash=shared')).fighters).map(Number);
  const bot = ids.find((id) => id !== a.playerId && id !== b.playerId);
  const [ownChat, partnerChat, strangerChat, listener] = await chatsIn(dev, 'shared', 'shared', 'shared', 'shared');
  const enemyGroup = 3 - groupOf(a.playerId);

  await say(dev, ownChat, worldLine(a.playerId, 'a speaks'));
  const forgeries = [
    [ownChat, worldLine(b.playerId, 'a as b, who has not spoken yet')],
    [ownChat, worldLine(bot, 'a as a bot')],
    [ownChat, { ...teamLine(a.playerId, 'a into the other group'), roomId: enemyGroup, groupId: enemyGroup }],
    [ownChat, worldLine(999, 'a as nobody')],
    [strangerChat, worldLine(a.playerId, 'a stranger as a')],
  ];
  for (const [chat, line] of forgeries) await say(dev, chat, line);
  await say(dev, partnerChat, teamLine(b.playerId, 'b speaks'));
  await say(dev, ownChat, teamLine(b.playerId, 'a as b, who has'));
  await say(dev, strangerChat, worldLine(b.playerId, 'a stranger as b'));

  // A client that comes back opens a new chat socket, which speaks for its player while the old one lingers.
  await enter(dev, 'shared', 'b');
  const [returned] = await chatsIn(dev, 'shared');
  await say(dev, returned, worldLine(b.playerId, 'b is back'));
  await say(dev, partnerChat, worldLine(b.playerId, 'b before it came back'));

  await say(dev, ownChat, worldLine(a.playerId, 'a again'));
  const heard = listener.all('sendMessage').map(({ message }) => message);
  assert.deepEqual(heard, ['a speaks', 'b speaks', 'b is back', 'a again']);
  assert.deepEqual(listener.all('sendMessage')[1], { ...teamLine(b.playerId, 'b speaks'), roomId: String(groupOf(b.playerId)) });
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { firstProgramme, secondProgramme } from '../../devserver/match/programmes.js';
import { enter, serveMatches } from './match_client.js';

const words = (text) => text.trim().split(/\s+/);
const missing = (wanted, seen) => words(wanted).filter((name) => !seen.map(String).includes(name));
const fieldsSet = (records) => records.flatMap((record) => Object.keys(record).filter((key) => record[key]));

async function watch(dev, hash, choose) {
  const client = await enter(dev, hash, 'a', choose);
  assert.equal((await client.next('endGame')).winnerId, 1);
  assert.deepEqual(client.screen.jumps, []);
  return client;
}

/** The action records that the client replays, each with its actor's job. */
function deedsOf(client) {
  const jobs = new Map(client.all('endMatchmaking')[0].initPlayers.map(({ id, jobId }) => [id, jobId]));
  const isShown = (deed) =>
    deed.action === 'D' || deed.attackablePlayers.length + deed.attackableGates.length + deed.changeMass.length > 0;
  const withJob = (deed) => ({ ...deed, jobId: jobs.get(deed.id) });
  return client.all('action').map(({ actionPlayers }) => actionPlayers.filter(isShown).map(withJob));
}

test('the two programmes show every action, deadly, read-out and status', async (t) => {
  const dev = await serveMatches(t);
  const clients = [await watch(dev, 'showcase'), await watch(dev, 'showcase2')];
  const deeds = clients.flatMap(deedsOf).flat();
  const jobsUsing = (action) => deeds.filter((deed) => deed.action === action).map(({ jobId }) => jobId);
  const hits = deeds.flatMap((deed) => deed.attackablePlayers);
  const moves = clients.flatMap((client) => client.all('move').flatMap(({ movePlayers }) => movePlayers));
  const phases = clients.flatMap((client) => client.all('startPhase'));
  const synced = phases.flatMap(({ syncPlayers }) => syncPlayers);

  const cases = [
    ['A RS LS D SP_D B I', deeds.map(({ action }) => action)],
    ['11 12 13 21 22 23 31 32 33 41 42 43 51 52 53 61 62 63', jobsUsing('D')],
    ['13 53 61', jobsUsing('SP_D')],
    ['deadly changedHp actionOrder', fieldsSet(deeds)],
    ['square_normal raging_flame', deeds.flatMap(({ changeMass }) => changeMass.map(({ code }) => code))],
    [
      `isCritical isCut isDoubleDamage isShadow isForesight isRevenge isSteal isUsingKamikaze isLateBenefit isLucky combo
       passiveRecoverValue additionalDamage dualWieldDamage vulcanAddDamage changedEp isPosChanged changedPlusHp`,
      fieldsSet(hits),
    ],
    [
      'isCritical combo additionalDamage dualWieldDamage isDoubleDamage isShadow isForesight isLateBenefitGuardian',
      fieldsSet(deeds.flatMap((deed) => deed.attackableGates)),
    ],
    ['damageValue recoveryValue flameDamage lacerationDamage bump isForesight isLucky isOnChaya', fieldsSet(moves)],
    ['changedHp changedEmotion isClear isKibaAwake', fieldsSet(synced)],
    ['damage penaltyDamage isPenaltyDamage', fieldsSet(phases.flatMap(({ actionGroups }) => actionGroups))],
    [
      `reborn attackUp defenseUp speedUp attackDown defenseDown speedDown unmovable skillUnavailable survive superPower regen
       shadow iainuki fireSupport additionalAttack kiba foresight firstAttack castleReflect dualWield fightingSpirit
       _30foresight mouen rizin comboUp weakness damage_reduction _catch _throw flame waterBound reraise laceration curious
       eagle unrecovery feelfoggy reflect skill_param_up all_foresight emotion_cost_zero special_movable_area
       neo_laceration sacrifice_hold sacrifice hp_plus perfect_foresight`,
      synced.flatMap(({ passives }) => passives.map(({ type }) => type)),
    ],
  ];
  for (const [wanted, seen] of cases) assert.deepEqual(missing(wanted, seen), []);
  assert.ok(moves.some(({ x, warpPositionX }) => x !== warpPositionX));
  const throws = deeds.filter(({ jobId, action }) => jobId === 63 && action === 'D');
  assert.ok(throws.some((deed) => deed.attackablePlayers.some((hit) => hit.isPosChanged && hit.id !== deed.id)));
});

test('each scene plays alone as well as in its programme, with every action that it names', async (t) => {
  const dev = await serveMatches(t);
  for (const [hash, { scenes }] of [['showcase', firstProgramme], ['showcase2', secondProgramme]]) {
    for (const chosen of [scenes, ...scenes.map((scene) => [scene])]) {
      await dev.control('switches', { showcaseScenes: chosen.map(({ name }) => name) });
      const turns = deedsOf(await watch(dev, hash));
      const rounds = chosen.flatMap((scene) => scene.rounds.map((round) => ({ ...round, name: scene.name })));
      assert.equal(turns.length, rounds.length);
      for (const [index, { name, choices = {} }] of rounds.entries()) {
        const seen = new Map(turns[index].map(({ id, action }) => [String(id), action]));
        const unseen = Object.entries(choices).filter(([id, action]) => seen.get(id) !== action);
        assert.deepEqual(unseen, [], `${name}, round ${index + 1} of ${rounds.length}`);
      }
    }
  }
});

test('the script is the same whatever the player chooses', async (t) => {
  const dev = await serveMatches(t);
  const idle = await watch(dev, 'showcase');
  const busy = await watch(dev, 'showcase', { move: ({ x, y }) => ({ x: x - 1, y }), action: () => ({ action: 'D' }) });
  for (const event of ['move', 'action']) assert.deepEqual(busy.all(event), idle.all(event));
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { goodsOf } from '../../devserver/gear/catalogue.js';
import { wardrobe } from '../../devserver/gear/wardrobe.js';
import { serve } from './support.js';

async function open(t) {
  const rig = await serve(t, { richAccounts: true });
  const account = rig.server.accounts.forDevice('device');
  const copyOf = (key) => wardrobe(account).owned.find(({ itemId }) => goodsOf(itemId).key === key);
  const ask = async (path, fields = {}) => (await rig.post(path, { device_id: 'device', ...fields })).json();
  const tryOn = (copy, positionId, colorId = 0) =>
    ask('/api/equip/trial', { owned_item_id: copy.ownedId, position_id: positionId, color_id: colorId });
  return { account, copyOf, ask, tryOn };
}

const tried = (reply) => reply.equip.filter(({ is_trial }) => is_trial).map(({ owned_item_id }) => owned_item_id);

test('a trial changes the look, the values and the marks, and only equipping makes it the loadout', async (t) => {
  const { account, copyOf, ask, tryOn } = await open(t);
  const blade = copyOf('nodachi');
  const start = await ask('/api/equip');
  const trial = await tryOn(blade, 30, 2);

  assert.equal(trial.result, 'success');
  assert.equal(trial.another_position_id, '0');
  assert.deepEqual(tried(trial), [blade.ownedId]);
  assert.notEqual(trial.avatar_url, start.avatar_url);
  assert.equal(trial.diff_status.attack, trial.status.attack - start.status.attack);
  assert.equal(wardrobe(account).loadout[30].ownedId === blade.ownedId, false);

  const equipped = await ask('/api/equip/equip');
  assert.equal(wardrobe(account).loadout[30].ownedId, blade.ownedId);
  assert.equal(equipped.equip.find(({ position_id }) => position_id === 30).color_id, 2);
  assert.equal((await ask('/api/equip/equip')).common.success, false, 'nothing is left to equip');
});

test('a trial that cannot be worn is refused, one worn elsewhere is sent there, and reset forgets all', async (t) => {
  const { copyOf, ask, tryOn } = await open(t);
  assert.equal((await tryOn(copyOf('tiara'), 70)).result, 'failure', 'bound to the other sex');
  assert.equal((await tryOn(copyOf('yari'), 70)).result, 'failure', 'not worn on the head');

  const start = await ask('/api/equip');
  const worn = start.equip.find(({ position_id }) => position_id === 30);
  assert.equal((await tryOn({ ownedId: worn.owned_item_id }, 31)).another_position_id, '30');

  await tryOn(copyOf('yari'), 30);
  const removed = await ask('/api/equip/remove-trial', { owned_item_id: copyOf('yari').ownedId, position_id: 30 });
  assert.deepEqual(tried(removed), []);
  await tryOn(copyOf('yari'), 30);
  assert.deepEqual(tried(await ask('/api/equip/trial', { owned_item_id: 1, position_id: 30, color_id: 0 })), [copyOf('yari').ownedId]);
  await ask('/api/equip/reset');
  assert.deepEqual(tried(await ask('/api/equip/remove-trial', { owned_item_id: 0, position_id: 0 })), []);
});

test('locks, marks and names answer in their records, and refuse what the server does not allow', async (t) => {
  const { ask } = await open(t);
  const start = await ask('/api/equip');
  const item = start.item[0];
  const lock = await ask('/api/equip/equipment-lock', { owned_item_id: item.owned_item_id });
  assert.equal(lock.lock_statuses[0].lock_status, item.lock_status === 'lock' ? 'unlock' : 'lock');
  assert.equal((await ask('/api/equip/equipment-lock', { owned_item_id: 7 })).error_type, 'invalid_owned_item_id');

  const names = [
    ['', 'no_favorite_name'],
    ['あいうえおかきくけこさしす', 'max_snapshot_name'],
    ['<b>', 'ng_favorite_name'],
    ['春の陣', ''],
  ];
  for (const [name, refusal] of names) {
    const reply = await ask('/api/equip/update-favorite-name', { favorite_id: 1, favorite_name: name });
    assert.equal(reply.error_type, refusal, name);
  }
  const [first] = (await ask('/api/equip/favorite', { show_page: 1 })).favorite;
  assert.equal(first.favorite_name, '春の陣');

  for (let id = 1; id <= 11; ++id) await ask('/api/equip/favorite-regist', { favorite_id: id });
  const marks = [];
  for (let id = 1; id <= 11; ++id) {
    marks.push((await ask('/api/equip/update-group-battle-favorite', { favorite_id: id, update_type: 'add' })).result);
  }
  assert.deepEqual(marks.slice(9), ['success', 'failure']);
  const empty = await ask('/api/equip/favorite-detail', { favorite_id: 20 });
  assert.equal(empty.is_exists, false);
  assert.equal((await ask('/api/equip/favorite-change', { favorite_id: 20 })).common.success, false);
});

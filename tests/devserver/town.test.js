import assert from 'node:assert/strict';
import { test } from 'node:test';
import { localSignature } from '../../devserver/town/billing.js';
import { STARTING_STONES } from '../../devserver/town/generals.js';
import { serve } from './support.js';

async function open(t) {
  const rig = await serve(t);
  const ask = async (path, fields = {}) => (await rig.post(path, { device_id: 'device', ...fields })).json();
  return { ...rig, ask };
}

test('stones fill the selected general\'s chapter, never beyond the stock or the need, and the next offering opens the next', async (t) => {
  const { ask } = await open(t);
  const first = await ask('/api/general/');
  assert.equal(first.stock_general_stone_num, STARTING_STONES);
  assert.deepEqual([first.scenario.stone_num, first.scenario.need_stone, first.scenario.is_last_max], [0, 10, false]);
  assert.equal(first.general_list.filter(({ is_select }) => is_select).length, 1);
  assert.ok(first.general.avatar_url && first.general.bg_url && first.common.display_setting_info);

  const partly = await ask('/api/general/stone-grant-execute', { grant_stone_num: '4' });
  assert.deepEqual([partly.scenario.stone_num, partly.stock_general_stone_num], [4, STARTING_STONES - 4]);
  // Only the six that the chapter still needs are taken, and the full chapter shows as such, in the list too.
  const full = await ask('/api/general/stone-grant-execute', { grant_stone_num: '50' });
  assert.deepEqual([full.scenario.stone_num, full.scenario.need_stone, full.stock_general_stone_num], [10, 10, STARTING_STONES - 10]);
  const listed = full.general_list.find(({ is_select }) => is_select);
  assert.deepEqual([listed.stone_num, listed.need_stone, listed.is_last_max], [10, 10, false]);
  const next = await ask('/api/general/stone-grant-execute', { grant_stone_num: '0' });
  assert.deepEqual([next.scenario.stone_num, next.scenario.need_stone, next.stock_general_stone_num], [0, 20, STARTING_STONES - 10]);
  const more = await ask('/api/general/stone-grant-execute', { grant_stone_num: '5' });
  assert.deepEqual([more.scenario.stone_num, more.stock_general_stone_num], [5, STARTING_STONES - 15]);

  for (const bad of ['-3', '1.5', 'x', '']) {
    assert.equal((await ask('/api/general/stone-grant-execute', { grant_stone_num: bad })).common.success, false, bad);
  }
});

test('a change of general selects it on the server, and the refusal switch refuses grants and changes', async (t) => {
  const { ask, control } = await open(t);
  const { general_list } = await ask('/api/general/');
  const other = general_list.find(({ is_select }) => !is_select);
  const changed = await ask('/api/general/stone-grant-change', { general_id: String(other.general_id) });
  assert.equal(changed.general.general_id, other.general_id);
  assert.equal(changed.general_list.find(({ is_select }) => is_select).general_id, other.general_id);
  assert.equal((await ask('/api/general/stone-grant-change', { general_id: '99' })).common.success, false);

  await control('switches', { generalRefusal: true });
  for (const [path, fields] of [['/api/general/stone-grant-execute', { grant_stone_num: '1' }], ['/api/general/stone-grant-change', { general_id: String(other.general_id) }]]) {
    assert.equal((await ask(path, fields)).common.success, false);
  }
  assert.equal((await ask('/api/general/')).stock_general_stone_num, STARTING_STONES);
});

test('the receipt check credits a purchase once, however often it comes, and its failure switch', async (t) => {
  const { ask, post, control, server } = await open(t);
  const data = JSON.stringify({ productId: '100koban', orderId: 'order-1' });
  const receipt = { uaction: 'billingcb', data, xtra: localSignature(data) };
  const before = server.accounts.forDevice('device').koban;

  await control('switches', { billingFailure: 'refuse' });
  assert.equal((await ask('/in-app-purchase/check-bill', receipt)).error, 3);
  assert.equal(server.accounts.forDevice('device').koban, before);
  // The purchase is credited, but the game never hears so.
  await control('switches', { billingFailure: 'lose-reply' });
  assert.equal((await post('/in-app-purchase/check-bill', { device_id: 'device', ...receipt })).status, 502);
  await control('switches', { billingFailure: '' });

  const again = await ask('/in-app-purchase/check-bill', receipt);
  assert.deepEqual([again.error, again.koban, again.koban_price], [1, before + 100, '120']);
  assert.equal((await ask('/in-app-purchase/check-bill', { ...receipt, xtra: 'forged' })).error, 2);
});

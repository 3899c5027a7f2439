import assert from 'node:assert/strict';
import { test } from 'node:test';
import { goodsOf } from '../../devserver/gear/catalogue.js';
import { wardrobe } from '../../devserver/gear/wardrobe.js';
import { serve } from './support.js';

async function open(t) {
  const rig = await serve(t, { richAccounts: true });
  const account = rig.server.accounts.forDevice('device');
  const ask = async (path, fields) => (await rig.post(path, { device_id: 'device', ...fields })).json();
  return { account, ask, server: rig.server };
}

const listOf = (...ids) => `\n{"_items":[${[...ids.map((id) => `"${id}"`), 'null'].join(',')}]\n, "_size":${ids.length}, "_version":${ids.length}, "_syncRoot":null}`;

test('parts are bought in the currency asked for, and a shortfall changes nothing', async (t) => {
  const { account, ask } = await open(t);
  const { items } = await ask('/api/equipment-shop');
  assert.ok(items.weapon.length >= 16 && items.set.length > 0);
  assert.ok([...items.weapon, ...items.armor].every((item) => item.armed_position_id === undefined && item.job_id));
  const dear = Object.values(items).flat().find((item) => Number(item.price) > account.zeni && Number(item.mobacoin) <= account.koban);

  const refused = await ask('/api/equipment-shop/buy', { item_id: dear.item_id_str, amount: '1', type: 'gold' });
  assert.equal(refused.common.success, false);
  const owned = wardrobe(account).owned.length;
  const { koban } = account;
  const bought = await ask('/api/equipment-shop/buy', { item_id: dear.item_id_str, amount: '1', type: 'koban' });
  assert.equal(bought.common.display_setting_info.koban, koban - Number(dear.mobacoin));
  assert.equal(wardrobe(account).owned.length, owned + 1);

  const [set] = items.set;
  const tried = await ask('/api/equipment-shop/try-set', { item_set_id: set.item_set_id });
  assert.match(tried.result.avatar_url, /\/images\/figure\//);
});

test('the shop draws the figures of its first weapons ahead, at the addresses that their tries will give', async (t) => {
  const { ask, server } = await open(t);
  const foreseen = [];
  server.foreseePictures = (addresses) => foreseen.push(...addresses);
  const { items } = await ask('/api/equipment-shop');
  assert.equal(foreseen.length, 8);
  for (const weapon of items.weapon.slice(0, 8)) {
    // As the game tries a piece on: in its own colour, or in 9 when it names none.
    const fields = { color_id: weapon.default_color_id ?? '9', item_id: weapon.item_id_str };
    const { result } = await ask('/api/equipment-shop/try', fields);
    assert.ok(foreseen.includes(new URL(result.avatar_url).pathname), weapon.item_name);
  }
});

test('a sale reads the list object, pays the sell prices and refuses what is worn', async (t) => {
  const { account, ask } = await open(t);
  const { items } = await ask('/api/sell/');
  const [worn] = items.filter((item) => item.armed_position_id !== undefined);
  const spare = items.filter((item) => item.armed_position_id === undefined).slice(0, 3);
  assert.equal((await ask('/api/sell/sell', { owned_item_ids: listOf(worn.owned_item_id_str), amount: '1' })).common.success, false);

  const zeni = account.zeni;
  const sold = await ask('/api/sell/sell', { owned_item_ids: listOf(...spare.map((item) => item.owned_item_id_str)), amount: '1' });
  const paid = spare.reduce((sum, item) => sum + goodsOf(item.item_id).sellPrice, 0);
  assert.equal(account.zeni, zeni + paid);
  assert.ok(spare.every((item) => !sold.items.some((left) => left.owned_item_id_str === item.owned_item_id_str)));

  // One copy with the number of its like sells them all.
  const isLike = (one) => (other) => other.item_id === one.item_id && other.level === one.level && other.armed_position_id === undefined;
  const first = sold.items.find((item) => sold.items.filter(isLike(item)).length > 1);
  const copies = sold.items.filter(isLike(first));
  const together = await ask('/api/sell/sell', { owned_item_ids: listOf(first.owned_item_id_str), amount: String(copies.length) });
  assert.ok(copies.every((item) => !together.items.some((left) => left.owned_item_id_str === item.owned_item_id_str)));
});

test('items are bought by the unit or by the bundle, within the koban', async (t) => {
  const { account, ask } = await open(t);
  const { items } = await ask('/api/item-shop');
  const single = items.heal.find((item) => item.repair_set_id === 0);
  const bundle = items.heal.find((item) => item.repair_set_id !== 0);
  assert.notEqual(bundle.image, items.heal.find((item) => item.item_id === bundle.item_id && item.repair_set_id === 0).image);
  const { koban } = account;
  await ask('/api/item-shop/buy', { item_id: String(single.item_id), repair_set_id: '0', amount: '2' });
  assert.equal(account.koban, koban - 2 * Number(single.mobacoin));
  const after = await ask('/api/item-shop/buy', { item_id: String(bundle.item_id), repair_set_id: String(bundle.repair_set_id), amount: '1' });
  assert.ok(after.items.heal.find((item) => item.item_id === bundle.item_id).owned_total_num >= single.owned_total_num);
  const tooMany = await ask('/api/item-shop/buy', { item_id: String(single.item_id), repair_set_id: '0', amount: '99' });
  assert.equal(tooMany.common.success, false);
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { defaultLook, layerUrls } from '../../devserver/core/pictures.js';
import { LIMITS, goods, goodsOf, partnersOf } from '../../devserver/gear/catalogue.js';
import { equipmentDetail, equipmentEquip, equipmentItem, webItem } from '../../devserver/gear/shapes.js';
import { equip, fitting, lookOfLoadout, totalsOf, wardrobe, withPart } from '../../devserver/gear/wardrobe.js';
import { serve } from './support.js';

async function open(t) {
  const rig = await serve(t, { richAccounts: true });
  const account = rig.server.accounts.forDevice('device');
  const copyOf = (key) => wardrobe(account).owned.find(({ itemId }) => goodsOf(itemId).key === key);
  const ask = async (path, fields) => (await rig.post(path, { device_id: 'device', ...fields })).json();
  return { ...rig, account, copyOf, ask };
}

test('a new account wears the starting outfit within its limits, and can describe all that it owns', async (t) => {
  const { server, account } = await open(t);
  const { owned, loadout } = wardrobe(account);
  const slots = (look) => Object.entries(look).map(([slot, part]) => `${slot}:${part.id}`).sort();
  assert.deepEqual(slots(lookOfLoadout(account)), slots(defaultLook));
  assert.ok(account.cost > 0 && account.cost <= LIMITS.cost && account.cardCost <= LIMITS.cardCost);

  const records = [
    ...owned.flatMap((copy) => [webItem(server.origin, account, copy), equipmentItem(account, copy), equipmentDetail(server.origin, account, copy)]),
    ...Object.entries(loadout).map(([id, entry]) => equipmentEquip(account, id, entry)),
  ];
  assert.doesNotMatch(JSON.stringify(records), /null|undefined|NaN/);
  for (const piece of goods) assert.ok(layerUrls(server.origin, fitting(account, [{ piece }]).look).avatar_url);
});

test('a new player starts small, and the switch makes the rich player whom the tests take apart', async (t) => {
  const { server, control } = await serve(t);
  const newcomer = server.accounts.forDevice('newcomer');
  await control('switches', { richAccounts: true });
  const rich = server.accounts.forDevice('rich');
  const levels = (account) => wardrobe(account).owned.map(({ level, stars }) => [level, stars]);

  assert.deepEqual([newcomer.level, newcomer.zeni, newcomer.koban], [1, 3000, 30]);
  assert.ok(levels(newcomer).every(([level, stars]) => level === 1 && stars === 0));
  const worn = Object.values(wardrobe(newcomer).loadout).map(({ ownedId }) => ownedId);
  assert.equal(wardrobe(newcomer).owned.length - worn.length, 4, 'the worn gear and four spares');
  assert.equal(newcomer.points.hp, newcomer.points.maxHp);

  assert.deepEqual([rich.level, rich.zeni, rich.koban], [24, 128000, 300]);
  assert.ok(wardrobe(rich).owned.length > 100);
  assert.ok(levels(rich).some(([level, stars]) => level === 50 && stars > 0));
  assert.deepEqual(lookOfLoadout(rich), lookOfLoadout(newcomer));
});

test('at the top level the smithy says that a tuning adds a star, and tunes no further at the last', async (t) => {
  const { account, request, signIn } = await open(t);
  const top = wardrobe(account).owned.find((copy) => copy.level === goodsOf(copy.itemId).maxLevel && copy.stars === 3);
  const low = wardrobe(account).owned.find((copy) => goodsOf(copy.itemId).hasValues && copy.level < goodsOf(copy.itemId).maxLevel);
  const visit = async (copy) => (await request(`/item-tune/select-parts/?owned_item_id=${copy.ownedId}`, signIn('device'))).text();
  const max = (copy) => goodsOf(copy.itemId).maxLevel;

  const atTop = await visit(top);
  assert.match(atTop, new RegExp(`${max(top)}/${max(top)} ★★★ → ★★★★<`));
  assert.match(atTop, /id="star-step"/);
  const below = await visit(low);
  assert.match(below, new RegExp(`${low.level}/${max(low)} → ${low.level + 1}/${max(low)}<`));
  assert.doesNotMatch(below, /star-step/);
  top.stars = 5;
  assert.match(await visit(top), /これ以上は鍛えられない/);
});

test('equipping changes the look and the status of every reply, and displaces what is drawn in the same place', async (t) => {
  const { account, copyOf, ask } = await open(t);
  const robe = copyOf('kosode');
  const before = totalsOf(account);
  equip(account, withPart(wardrobe(account).loadout, 50, robe.ownedId, 4));

  assert.equal(wardrobe(account).loadout[90], undefined);
  assert.deepEqual(account.look.body, { id: robe.itemId, colorId: 4 });
  const { common } = await ask('/api/sell/item-detail-popup', { owned_item_id: robe.ownedId });
  assert.ok(common.player_status.defense < before.defense);
  assert.equal(common.player_status.cost, totalsOf(account).cost);
});

test('details and partners are told of owned copies and of goods, and refused for anything else', async (t) => {
  const { copyOf, ask } = await open(t);
  const blade = copyOf('tachi');
  const { item_detail: detail } = await ask('/api/equipment/item-detail-popup', { owned_item_id: blade.ownedId });
  assert.ok(detail.weapon_skill_range.length > 0 && detail.owned_item_data.resonance_ap > 0);
  const offered = await ask('/api/equipment-shop/item-detail-popup', { owned_item_id: blade.itemId });
  assert.equal(offered.item_detail.owned_item_data.is_resonance, false);

  const { resonance } = await ask('/api/equip/resonance', { owned_item_id: blade.ownedId });
  assert.deepEqual(resonance.map(({ item_id }) => item_id), partnersOf(goodsOf(blade.itemId)).map(({ id }) => id));
  assert.deepEqual(new Set(resonance.map(({ is_stock }) => is_stock)), new Set([true, false]));
  assert.equal((await ask('/api/equip/resonance', { owned_item_id: 1 })).common.success, false);
});

test('the smithy and the market take zeni for their work, and do none without it', async (t) => {
  const { account, copyOf, request, signIn } = await open(t);
  const blade = copyOf('katana');
  const visit = async (path, method) => (await request(path, { method, ...signIn('device') })).text();
  const smithy = `/item-tune/select-parts/?owned_item_id=${blade.ownedId}`;
  const market = `/market/list-specific/?name=${encodeURIComponent('真田幸村')}`;
  const state = () => [blade.level, wardrobe(account).owned.length];
  const [level, count] = state();

  assert.match(await visit(smithy, 'GET'), /打刀/);
  await visit(smithy, 'POST');
  await visit(market, 'POST');
  assert.deepEqual(state(), [level + 1, count + 1]);
  assert.ok(account.zeni < 128000);

  account.zeni = 0;
  await visit(smithy, 'POST');
  await visit(market, 'POST');
  assert.deepEqual(state(), [level + 1, count + 1]);
});

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { serve } from './support.js';

const REQUEST = '/internal/tutorial2/api-group-battle/';

test('the tutorial request gives the player, two looks of the right sizes and the guide\'s steps', async (t) => {
  const { post, request } = await serve(t);
  const reply = await (await post(REQUEST, { device_id: 'newcomer' })).json();
  assert.equal(reply.common, undefined, 'the reply is bare');
  assert.equal(reply.job_code, 'bushi');
  assert.equal(reply.job_name, '武士');
  assert.ok(reply.name.length > 0);
  assert.notEqual(reply.avatar1_url, reply.avatar2_url);

  const steps = JSON.parse(reply.moveablePositions);
  assert.ok(steps.length > 0);
  for (const step of steps) assert.deepEqual(Object.keys(step), ['x_coordinate', 'y_coordinate']);

  const sizes = { avatar1_url: [422, 350], avatar2_url: [422, 350], thum1_url: [150, 150], card_url: [160, 200] };
  for (const [key, [width, height]] of Object.entries(sizes)) {
    const png = Buffer.from(await (await request(new URL(reply[key]).pathname)).arrayBuffer());
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [width, height], key);
  }
});

test('switches take the name out of the reply, add a field of the server\'s own, or break the reply', async (t) => {
  const { post, control } = await serve(t);
  assert.equal((await (await post(REQUEST, { device_id: 'a' })).json()).map, undefined);
  await control('switches', { tutorialWithoutName: true, tutorialServerMap: true });
  const { name, map } = await (await post(REQUEST, { device_id: 'a' })).json();
  assert.equal(name, undefined);
  // The battle's way runs from (5,5) over the spring at (7,5) to (9,5), between the castles at the row's ends.
  const at = (x, y) => map.panels.find(({ id }) => id === map.panelIds[x][y]);
  assert.deepEqual([map.panelIds.length, map.panelIds[0].length], [map.width, map.height]);
  assert.deepEqual([at(0, 5).typeCode, at(7, 5).typeCode, at(10, 5).typeCode], ['gate_group1', 'recovery', 'gate_group2']);
  for (const x of [5, 6, 8, 9]) assert.equal(map.panelIds[x][5], 0);
  // A large stone is one panel over its four cells.
  assert.deepEqual([at(2, 2), at(3, 2), at(2, 3), at(3, 3)].map(({ id }) => id), Array(4).fill(at(2, 2).id));
  assert.equal(new Set(map.panels.map(({ id }) => id)).size, map.panels.length);
  await control('switches', { tutorialWithoutName: false, tutorialServerMap: false });
  await control('switches', { tutorialBrokenReply: true });
  assert.equal((await (await post(REQUEST, { device_id: 'a' })).json()).job_code, undefined);
});

test('the result page rewards the first victory alone', async (t) => {
  const { request, signIn, control } = await serve(t);
  const headers = signIn('newcomer');
  const purse = async () => {
    const [{ koban, zeni }] = (await control('accounts')).filter(({ deviceId }) => deviceId === 'newcomer');
    return { koban, zeni };
  };
  await request('/tutorial2', headers);
  const page = async () => (await request('/tutorial2/result-group-battle', headers)).text();
  const before = await purse();
  assert.match(await page(), /褒美としてコバン 50 枚と 3,000 ゼニ/);
  assert.doesNotMatch(await page(), /褒美/);
  assert.deepEqual(await purse(), { koban: before.koban + 50, zeni: before.zeni + 3000 });
  const offer = await (await request('/tutorial2', headers)).text();
  assert.match(offer, /groupbattletutorial/);
  // The room's opponent is the guide, and the narrator teaches.
  assert.match(offer, /手合わせ クロヴァネ/);
  assert.match(offer, /軍師ヴォザレドの手ほどきで、クロヴァネと一戦交える/);
});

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

test('switches take the name out of the reply, or break it', async (t) => {
  const { post, control } = await serve(t);
  await control('switches', { tutorialWithoutName: true });
  assert.equal((await (await post(REQUEST, { device_id: 'a' })).json()).name, undefined);
  await control('switches', { tutorialWithoutName: false, tutorialBrokenReply: true });
  assert.equal((await (await post(REQUEST, { device_id: 'a' })).json()).job_code, undefined);
});

test('the result page rewards the first victory alone', async (t) => {
  const { request, signIn, control } = await serve(t);
  const page = async () => (await request('/tutorial2/result-group-battle', signIn('veteran'))).text();
  assert.match(await page(), /褒美として小判 50 枚/);
  assert.doesNotMatch(await page(), /褒美/);
  const [account] = (await control('accounts')).filter(({ deviceId }) => deviceId === 'veteran');
  assert.equal(account.koban, 350);
  assert.match(await (await request('/tutorial2', signIn('veteran'))).text(), /groupbattletutorial/);
});

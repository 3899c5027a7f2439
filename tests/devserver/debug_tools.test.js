import assert from 'node:assert/strict';
import { test } from 'node:test';
import { serve } from './support.js';

const STAFF = { user: 'staffuser', password: 'Secret0123' };
const basic = ({ user, password }) => `Basic ${Buffer.from(`${user}:${password}`).toString('base64')}`;

async function join({ request }, fields, account) {
  const headers = account ? { authorization: basic(account) } : {};
  const reply = await request('/admin/group-battle/api-debug-battle-join', {
    method: 'POST',
    headers,
    body: new URLSearchParams({ device_id: 'tester', ...fields }),
  });
  return { status: reply.status, body: await reply.json() };
}

test('the staff API opens a room of each kind for the staff account alone', async (t) => {
  const dev = await serve(t);
  const team = { match_type: 'team', join_type: 'begin_team' };
  assert.equal((await join(dev, team, STAFF)).status, 401, 'nobody is let in before an account is set');

  await dev.control('switches', { adminAccount: STAFF });
  for (const account of [undefined, { ...STAFF, password: 'Secret0124' }, { ...STAFF, user: 'staffuse' }]) {
    assert.deepEqual(await join(dev, team, account), { status: 401, body: { is_success: false, error_code: 'unauthorized' } });
  }
  const opened = await join(dev, team, STAFF);
  assert.equal(opened.body.is_success, true);
  assert.match(opened.body.match_hash, /^debug-team-\d+$/);
  assert.deepEqual((await join(dev, { match_type: 'team', join_type: 'begin_anyone' }, STAFF)).body, {
    is_success: false,
    error_code: 'invalid_match_type',
  });
});

test('the test post is echoed', async (t) => {
  const { post } = await serve(t);
  const reply = await post('/vexa/test.php', { hoge: 'fuga', foo: 'bar' });
  assert.equal(await reply.text(), 'hoge=fuga&foo=bar');
});

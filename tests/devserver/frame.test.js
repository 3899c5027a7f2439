import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { slice } from '../../devserver/core/accounts.js';
import { html, page } from '../../devserver/core/page.js';
import { serve } from './support.js';

const MAIN = fileURLToPath(new URL('../../devserver/main.js', import.meta.url));
const purse = slice('testPurse', () => ({ coins: 1, charms: 2 }));

async function serveProbe(t) {
  const dev = await serve(t);
  dev.server.api('/probe', ({ account }) => dev.server.ok(account, { purse: purse(account) }));
  return { ...dev, probe: () => dev.post('/probe', { device_id: 'a', ua: '侍 x' }) };
}

test('the command reports its ports, refuses a busy one and ends with its input', async () => {
  const launch = (port) =>
    spawn(process.execPath, [MAIN, '--port', port, '--game-port', '0', '--chat-port', '0', '--exit-with-stdin']);
  const first = launch('0');
  const { port } = JSON.parse(await once(first.stdout, 'data'));

  const second = launch(String(port));
  const [[complaint], [code]] = await Promise.all([once(second.stderr, 'data'), once(second, 'exit')]);
  first.stdin.end();
  assert.equal(String(complaint), `devserver: port ${port} is already in use\n`);
  assert.equal(code, 1);
  assert.deepEqual(await once(first, 'exit'), [0, null]);
});

test('replies show patches and switches, and the log keeps the field order', async (t) => {
  const { control, probe } = await serveProbe(t);
  await control('accounts', { zeni: 1234567, testPurse: { coins: 9 } });
  await control('switches', { assetVersion: 7 });
  await assert.rejects(control('switches', { assetVerison: 7 }), /no switch/);

  const reply = await (await probe()).json();
  assert.deepEqual(reply.purse, { coins: 9, charms: 2 });
  assert.equal(reply.common.display_setting_info.gold_format, '1,234,567');
  assert.equal(reply.common.display_setting_info.asset_version, 7);
  const [logged] = await control('requests?path=/probe');
  assert.deepEqual(logged.form, [['device_id', 'a'], ['ua', '侍 x']]);
});

test('faults strike in order, as often as asked', async (t) => {
  const { control, probe } = await serveProbe(t);
  const rules = [
    { mode: 'status', status: 503, times: 2 },
    { mode: 'text', text: '<html>', times: 1 },
    { mode: 'refuse', code: 'E1', times: 1 },
    { mode: 'drop', times: 1 },
    { mode: 'stall' },
  ];
  for (const rule of rules) await control('faults', { path: '/pro*', ...rule });

  assert.deepEqual([(await probe()).status, (await probe()).status], [503, 503]);
  assert.equal(await (await probe()).text(), '<html>');
  assert.equal((await (await probe()).json()).common.error_data.error_code, 'E1');
  await assert.rejects(probe());

  let answered = false;
  const stalled = probe().finally(() => (answered = true));
  while ((await control('requests')).length < 6);
  assert.equal(answered, false);
  await control('clear-faults', {});
  assert.equal((await (await stalled).json()).common.success, true);
});

test('a page needs a session and escapes what it shows', async (t) => {
  const { server, request, control, signIn } = await serve(t);
  server.pageRoute('/probe', ({ account }) => page({ title: '名', body: html`<p>${account.name}</p>` }));
  await control('accounts/a', { name: '<b>' });
  assert.equal((await request('/probe')).status, 401);
  assert.match(await (await request('/probe', signIn('a'))).text(), /<p>&lt;b&gt;<\/p>/);
});

test('headings that hold kana leave the brush letters, and those of kanji alone keep them', () => {
  const shown = page({
    title: '手引き',
    body: html`<h2>鍛冶場</h2><h2 class="wide">楽曲を<b>聴く</b></h2><h3>${'<ヵ>'}</h3><header>き</header>`,
  });
  assert.match(shown, /<h1 class="kana">手引き<\/h1>/);
  assert.match(shown, /<h2>鍛冶場<\/h2>/);
  assert.match(shown, /<h2 class="kana wide">楽曲を<b>聴く<\/b><\/h2>/);
  assert.match(shown, /<h3 class="kana">&lt;ヵ&gt;<\/h3>/);
  assert.match(shown, /<header>き<\/header>/);
});

test('the store pages that an update opens are served, and no other', async (t) => {
  const { request } = await serve(t);
  assert.match(await (await request('/store/android/vexa')).text(), /Google Play/);
  assert.match(await (await request('/store/ios/vexa')).text(), /App Store/);
  assert.equal((await request('/store/windows/vexa')).status, 404);
});

test('only bundles of the manifest are served', async (t) => {
  const contentDir = mkdtempSync(join(tmpdir(), 'vexa-'));
  t.after(() => rmSync(contentDir, { recursive: true }));
  mkdirSync(join(contentDir, 'bundles'));
  writeFileSync(join(contentDir, 'bundles/manifest.json'), '[{"name":"card"}]');
  writeFileSync(join(contentDir, 'bundles/card'), 'zip');
  const { request } = await serve(t, { contentDir });
  assert.equal(await (await request('/bundles/Android/card')).text(), 'zip');
  assert.equal((await request('/bundles/Android/..%2Fbundles%2Fcard')).status, 404);
});

test('sockets can be watched, refused, spoken through and closed', async (t) => {
  const { control, connect } = await serve(t);
  const client = await connect('game');
  await control('faults', { path: 'game:roomStatus', mode: 'refuse', code: 12, message: '満員' });
  client.socket.emit('roomStatus', { asked: 1 });
  assert.deepEqual(await client.next('roomStatus'), { status: false, error: 12, message: '満員' });
  assert.deepEqual((await control('events?event=roomStatus'))[0].data, { asked: 1 });

  await control('emit', { socket: 'game', event: 'serverError', data: { error: 3 } });
  assert.deepEqual(await client.next('serverError'), { error: 3 });
  await control('close-sockets', { socket: 'game' });
  assert.equal(await client.next('disconnect'), 'transport close');
});

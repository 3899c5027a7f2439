import assert from 'node:assert/strict';
import test from 'node:test';
import * as pictures from '../../devserver/core/pictures.js';
import { serve } from './support.js';

const { cards, cast, dress, items, parts, protections, takeOff, wear } = pictures;

async function download(url) {
  const reply = await fetch(url);
  assert.equal(reply.status, 200, url);
  return Buffer.from(await reply.arrayBuffer());
}

async function sizeOf(url) {
  const png = await download(url);
  return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
}

test('every kind of picture has the size that the client demands', async (t) => {
  const { origin } = (await serve(t)).server;
  const look = dress('female', 'princess miko tiara bells snow clouds');
  const { id } = cards[0];
  const expected = [
    [pictures.avatarUrl(origin, look), '422x350'],
    [pictures.profileUrl(origin, look), '150x150'],
    [pictures.buddyUrl(origin, cast[0].look), '640x530'],
    ...Object.values(pictures.layerUrls(origin, look)).map((url) => [url, '640x530']),
    [pictures.cardUrl(origin, id), '160x200'],
    [pictures.cardUrl(origin, id).replace('_thum', ''), '640x800'],
    [pictures.cardButtonUrl(origin, id), '200x200'],
    [pictures.generalUrl(origin, id), '240x240'],
    [`${origin}/test/image?group_id=2`, '422x350'],
    ...protections.map((protection) => [pictures.protectionUrl(origin, protection.id), '44x44']),
    ...items.map((item) => [pictures.itemUrl(origin, item.id), '200x200']),
    [pictures.bundleUrl(origin, items[0].id, 5), '200x200'],
  ];
  await Promise.all(expected.map(async ([url, size]) => assert.equal(await sizeOf(url), size, url)));
});

test('every part has a list picture of its own', async (t) => {
  const { origin } = (await serve(t)).server;
  const tiles = await Promise.all(parts.map(({ id }) => download(pictures.partUrl(origin, id))));
  assert.equal(new Set(tiles.map((png) => png.toString('base64'))).size, parts.length);
});

test('an avatar shows what is put on, dyed and taken off', async (t) => {
  const { origin } = (await serve(t)).server;
  const [helmet] = pictures.partsAt(5);
  const bare = dress('male', 'gusoku');
  const looks = [bare, wear(bare, 5, helmet.id), wear(bare, 5, helmet.id, 2), takeOff(wear(bare, 5, helmet.id), 5)];
  const [before, worn, dyed, after] = await Promise.all(looks.map((look) => download(pictures.avatarUrl(origin, look))));
  assert.ok(!worn.equals(before) && !dyed.equals(worn));
  assert.ok(after.equals(before));
});

test('an address that names nothing is not found', async (t) => {
  const { request } = await serve(t);
  const badLooks = ['dragon', 'male-5', 'male-5.601.0', 'male-5.501.11', 'male-99.501.0'].map((code) => `avatar/${code}`);
  for (const name of [...badLooks, 'part/1-0', 'part/501-99', 'card/x_thum', 'bundle/4001', 'bundle/4001x0', 'bundle/4001x6', 'bundle/9x5', 'frame/501', 'job/7', 'constructor/1']) {
    assert.equal((await request(`/images/${name}.png`)).status, 404, name);
  }
});

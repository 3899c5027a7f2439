// The seed data. Weapons, deadlies, specials and buddy blasts are all "techniques": see techniques.js for their fields.
import { readFileSync } from 'node:fs';
import { cast, dress, jobs } from '../core/pictures.js';

const seed = (name) => JSON.parse(readFileSync(new URL(`seed/${name}.json`, import.meta.url), 'utf8'));

export const map = seed('map');
export const gear = seed('gear');
export const people = seed('people');

const { families, variations } = seed('jobs');
const { looks, deadlies, specials, arrows } = seed('deadlies');
const weapons = seed('weapons');

export { arrows };
export const GROUP_IDS = [1, 2];
export const GROUP_SIZE = 5;
export const otherGroup = (groupId) => 3 - groupId;

/** A job with its family's values filled in; an unknown id gives the first job. */
export function job(wantedId) {
  const { id, baseId, name } = jobs.find((entry) => entry.id === Number(wantedId) && entry.id in deadlies) ?? jobs[0];
  const values = { ...families[baseId], ...variations[id] };
  return {
    ...values,
    id,
    name,
    weapons: values.weapons.map((weaponId) => ({ id: weaponId, ...weapons[weaponId] })),
    deadly: { ...looks[baseId], ...deadlies[id] },
    special: specials[id],
  };
}

/** The name and look of the bot that plays a job. */
export function warrior(jobId) {
  const seeded = people.warriors[jobId];
  if (seeded) return { name: seeded.name, jobId, look: dress(seeded.sex, seeded.outfit) };
  const { name, look } = cast.find((member) => member.jobId === jobId);
  return { name, jobId, look };
}

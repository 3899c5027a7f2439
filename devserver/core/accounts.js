// Players by device id, kept in memory. The device is the account: one is made on first use.

const FIRST_PLAYER_ID = 1001;
const NAMES = ['真田の若武者', '甲斐の虎丸', '越後の槍丸', '尾張の風来坊', '奥州の独眼', '薩摩の隼人'];

const sliceFactories = new Map();

/**
 * Declares the part of every account that one family of routes owns, and returns its accessor:
 *   const wardrobe = slice('wardrobe', (account) => ({ parts: [] }));
 *   wardrobe(account).parts.push(part);
 */
export function slice(name, init) {
  if (sliceFactories.has(name)) throw new Error(`the account slice "${name}" is declared twice`);
  sliceFactories.set(name, init);
  return (account) => (account[name] ??= init(account));
}

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function merge(target, patch) {
  for (const [key, value] of Object.entries(patch)) {
    if (key === '__proto__') continue;
    if (isRecord(value) && Object.hasOwn(target, key) && isRecord(target[key])) merge(target[key], value);
    else target[key] = structuredClone(value);
  }
}

function newAccount(deviceId, index) {
  return {
    id: FIRST_PLAYER_ID + index,
    deviceId,
    name: NAMES[index % NAMES.length],
    level: 24,
    exp: 1350,
    nextExp: 2400,
    jobId: 12,
    look: {},
    teamName: '六文銭',
    teamRank: 3,
    zeni: 128000,
    koban: 300,
    points: { hp: 860, maxHp: 1200, ep: 210, maxEp: 300, stamina: 64, maxStamina: 100 },
    stats: { attack: 420, defense: 310, speed: 180, emotion: 300 },
    cost: 0,
    cardCost: 0,
    wins: 0,
    losses: 0,
    isNewPlayer: true, // Until the first scenario has been read.
    unreadScenarioId: 0,
    display: {},
  };
}

export class Accounts {
  #byDevice = new Map();
  #standingPatches = [];

  forDevice(deviceId) {
    if (!this.#byDevice.has(deviceId)) {
      const account = newAccount(deviceId, this.#byDevice.size);
      for (const patch of this.#standingPatches) this.patch(account, patch);
      this.#byDevice.set(deviceId, account);
    }
    return this.#byDevice.get(deviceId);
  }

  all() {
    return [...this.#byDevice.values()];
  }

  /** Merges records key by key; arrays and scalars are replaced. */
  patch(account, patch) {
    for (const name of Object.keys(patch)) {
      if (sliceFactories.has(name)) account[name] ??= sliceFactories.get(name)(account);
    }
    merge(account, patch);
  }

  /** Patches present and future accounts, for tests that do not know the client's device id. */
  patchAll(patch) {
    this.#standingPatches.push(patch);
    for (const account of this.all()) this.patch(account, patch);
  }
}

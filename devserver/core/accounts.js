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

// The player whom the tests know: well into the game, with a full purse and, in gear/wardrobe.js, most of the goods.
const RICH = {
  level: 24,
  exp: 1350,
  nextExp: 2400,
  jobId: 12,
  zeni: 128000,
  koban: 300,
  points: { hp: 860, maxHp: 1200, ep: 210, maxEp: 300, stamina: 64, maxStamina: 100 },
};

// A player who has just begun: the first level, a little money and the plain starting gear.
const NEWCOMER = {
  level: 1,
  exp: 0,
  nextExp: 100,
  jobId: 1,
  zeni: 3000,
  koban: 30,
  points: { hp: 400, maxHp: 400, ep: 100, maxEp: 100, stamina: 100, maxStamina: 100 },
};

function newAccount(deviceId, index, isRich) {
  return {
    id: FIRST_PLAYER_ID + index,
    deviceId,
    name: NAMES[index % NAMES.length],
    ...(isRich ? RICH : NEWCOMER),
    isRich,
    look: {},
    teamName: '六文銭',
    teamRank: 3,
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
  #startsRich;

  /** `startsRich` tells whether an account made now is the tests' rich player rather than a newcomer. */
  constructor(startsRich = () => false) {
    this.#startsRich = startsRich;
  }

  forDevice(deviceId) {
    if (!this.#byDevice.has(deviceId)) {
      const account = newAccount(deviceId, this.#byDevice.size, this.#startsRich());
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

// The koban packs, and the check of a store's receipt.

export const PACKS = [
  [100, 120, 'まずはお試しに'],
  [300, 360, '富くじ十回分'],
  [550, 600, 'おまけ 50枚'],
  [1000, 1080, 'おまけ 100枚'],
  [2900, 3000, 'おまけ 400枚'],
  [5000, 5000, 'おまけ 830枚'],
  [9600, 9400, 'おまけ 1,760枚・いちばんお得'],
].map(([koban, yen, note]) => ({ productId: `${koban}koban`, koban, yen, note }));

export const BILL = { credited: 0, creditedBefore: 1, invalid: 2, unavailable: 3 };

/** What the local store signs with: an FNV-1a digest, which shows only that data and signature belong together. */
export function localSignature(data) {
  const step = (digest, byte) => BigInt.asUintN(64, (digest ^ BigInt(byte)) * 0x100000001b3n);
  return `local-${[...Buffer.from(data)].reduce(step, 0xcbf29ce484222325n).toString(16).padStart(16, '0')}`;
}

function packOf(data) {
  try {
    const { productId } = JSON.parse(data);
    return PACKS.find((pack) => pack.productId === productId);
  } catch {
    return undefined;
  }
}

/** Credits each purchase once, however often and by whomever it is sent. */
export class Till {
  #credited = new Set();

  check(account, data = '', signature = '') {
    const pack = packOf(data);
    if (!pack || signature !== localSignature(data)) return { error: BILL.invalid };
    const isNew = !this.#credited.has(signature);
    if (isNew) {
      this.#credited.add(signature);
      account.koban += pack.koban;
      account.hasPurchased = true;
    }
    return { error: isNew ? BILL.credited : BILL.creditedBefore, koban: account.koban, koban_price: String(pack.yen) };
  }
}

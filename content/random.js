/** A repeatable source of numbers: `next()` lies in [0, 1), `next(low, high)` in [low, high). */
export function random(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1) || 1;
  return (low = 0, high = 1) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return low + ((Math.imul(state, 0x2c1b3c6d) >>> 0) / 2 ** 32) * (high - low);
  };
}

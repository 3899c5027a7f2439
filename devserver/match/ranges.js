// Ranges as lists of offsets, written in the seed data as a shape and a size: "diamond 3".

const LONGEST = 5;

/** Each shape is a test of the distances along both axes, the longer one first. */
const SHAPES = {
  diamond: (far, near, size) => far + near <= size,
  square: (far, near, size) => far <= size,
  cross: (far, near, size) => near === 0 && far <= size,
  saltire: (far, near, size) => far <= 1 || (far === near && far <= size),
  star: (far, near, size) => (near === 0 || far === near) && far <= size,
  band: (far, near, size) => far + near >= 2 && far + near <= size,
  rim: (far, near, size) => far === size,
  // The rest mirror tables that the client keeps for itself.
  octagon: (far, near, size) => far <= size && far + near <= size + 2,
  blocks: (far, near) => far > 2 && near !== 2,
  kiba: (far, near) => (far === near && far >= 2) || (near === 0 && far >= 4),
  rizin: (far, near) => far === 5 || (far === 4 && near === 0),
};

const cache = new Map();

function build(range) {
  const [shape, size] = range.split(' ');
  const list = [];
  for (let x = -LONGEST; x <= LONGEST; x++) {
    for (let y = -LONGEST; y <= LONGEST; y++) {
      const [near, far] = [Math.abs(x), Math.abs(y)].sort();
      if (far > 0 && SHAPES[shape](far, near, Number(size))) list.push({ x, y });
    }
  }
  return list;
}

/** The offsets of a range, without the centre. */
export function offsets(range) {
  if (!cache.has(range)) cache.set(range, build(range));
  return cache.get(range);
}

export const cellsAround = (centre, range) => offsets(range).map(({ x, y }) => ({ x: centre.x + x, y: centre.y + y }));
export const sameCell = (a, b) => a.x === b.x && a.y === b.y;
export const distance = (a, b) => Math.abs(a.x - b.x) + Math.abs(a.y - b.y);

import { map } from './masters.js';

export const PLAIN = 'square_normal';
export const FLAME = 'raging_flame';

function panelRecord(id, { x, y }, code) {
  const { size = 1, ...terrain } = map.terrain[code];
  const defaults = { groupId: 0, isCollision: false, damageRate: 0, recoveryRate: 0, typeName: terrain.name };
  return { id, x, y, width: size, height: size, code, ...defaults, ...terrain };
}

/** The grid and what stands on it. */
export class Field {
  width = map.rows[0].length;
  height = map.rows.length;
  cells = [];
  #panels = Array.from({ length: this.width }, () => Array(this.height).fill(undefined));
  #nextId = 1;

  constructor() {
    for (let x = 0; x < this.width; x++) {
      for (let y = 0; y < this.height; y++) {
        this.cells.push({ x, y });
        const code = map.legend[map.rows[y][x]];
        if (code && !this.#panels[x][y]) this.change({ x, y }, code);
      }
    }
  }

  contains({ x, y }) {
    return x >= 0 && x < this.width && y >= 0 && y < this.height;
  }

  /** The panel on a cell; nothing for a plain cell. */
  at({ x, y }) {
    return this.#panels[x]?.[y];
  }

  cellsWith(test) {
    return this.cells.filter((cell) => this.at(cell) && test(this.at(cell)));
  }

  canStand(cell, floats) {
    const panel = this.at(cell);
    return this.contains(cell) && (!panel?.isCollision || (Boolean(floats) && !panel.typeCode.includes('gate')));
  }

  flamesOf(groupId) {
    return this.cellsWith((panel) => panel.code === FLAME && panel.groupId === groupId);
  }

  /** Puts new terrain on a cell and returns its record. */
  change(cell, code, extra) {
    const panel = { ...panelRecord(this.#nextId++, cell, code), ...extra };
    for (let x = cell.x; x < cell.x + panel.width; x++) {
      this.#panels[x].fill(code === PLAIN ? undefined : panel, cell.y, cell.y + panel.height);
    }
    return panel;
  }

  record() {
    return {
      width: this.width,
      height: this.height,
      backgroundUrl: map.background,
      panelIds: this.#panels.map((column) => column.map((panel) => panel?.id ?? 0)),
      panels: [...new Set(this.#panels.flat())].filter(Boolean),
    };
  }
}

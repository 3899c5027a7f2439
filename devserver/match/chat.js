import { people } from './masters.js';

const WORLD = 0;
const TAUNT_CHANCE = 0.3;

/** The chat socket: a line goes to everyone who joined the sender's room, and the clients decide what to show. */
export function serveChat(io) {
  io.on('connection', (socket) => {
    let hash;
    socket.on('join', (data) => {
      if (hash !== undefined) socket.leave(hash);
      hash = String(data?.roomId);
      socket.join(hash);
      socket.emit('join', { status: true, roomId: hash });
    });
    socket.on('sendMessage', (data) => {
      if (hash === undefined || typeof data?.message !== 'string') return;
      const { playerId, groupId, message, roomId, free } = data;
      io.to(hash).emit('sendMessage', { playerId, groupId, message, roomId: String(roomId), free });
    });
  });
}

/** What the bots of one room say. It has a generator of its own, so that talk never changes a fight. */
export class Banter {
  #io;
  #hash;
  #settings;
  #random;

  constructor(io, hash, settings, random) {
    this.#io = io;
    this.#hash = hash;
    this.#settings = settings;
    this.#random = random;
  }

  greet(bot) {
    this.#say(bot, this.#random.pick(people.lines.greeting), { free: true });
  }

  /** One line at most as a move turn's input opens, by when the clients show the icons of the fallen. */
  comment(battle, caption) {
    const bots = battle.fighters.filter(({ account }) => !account);
    const living = bots.filter(({ alive }) => alive);
    const fallen = bots.find(({ alive }) => !alive);
    const line = (topic) => this.#random.pick(people.lines[topic]);
    if (fallen) this.#say(fallen, line('fallen'));
    else if (living.length === 0) return;
    else if (caption) this.#say(living[0], caption);
    else if (battle.round === 1) this.#say(living[0], line('plan'), { groupId: living[0].groupId });
    else if (this.#random.chance(TAUNT_CHANCE)) this.#say(this.#random.pick(living), line('taunt'));
  }

  #say({ id }, message, { groupId = WORLD, free = false } = {}) {
    if (!this.#settings.doBotsChat()) return;
    const roomId = groupId === WORLD ? this.#hash : String(groupId);
    this.#io.to(this.#hash).emit('sendMessage', { playerId: id, groupId, message, roomId, free });
  }
}

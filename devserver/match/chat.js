import { people } from './masters.js';

const WORLD = 0;
const TAUNT_CHANCE = 0.3;

/**
 * The chat socket: a line goes to everyone who joined the sender's room, and the clients decide what to show. A line
 * carries no proof of who sends it, so a socket speaks only for a player seated in the room it joined: the first that
 * it names, unless another socket already speaks for that player's present game connection. A line goes to the whole
 * room or to the speaker's own group; any other line is dropped.
 */
export function serveChat(io, lobby) {
  // By seat: the chat socket that speaks for it, and the game socket that the seat had then.
  const voices = new WeakMap();

  io.on('connection', (socket) => {
    let hash;
    let own;

    const isVoiceOf = (seat) => voices.get(seat)?.socket === socket;
    const hasOtherVoice = (seat) => {
      const voice = voices.get(seat);
      return voice !== undefined && voice.socket !== socket && voice.socket.connected && voice.game === seat.socket;
    };
    /** The seat of the joined room that this socket may speak for as `playerId` to `groupId`, which it then does. */
    function speaker(playerId, groupId) {
      const seats = lobby.room(hash)?.seats.all ?? [];
      const seat = seats.find(({ fighter }) => fighter.id === playerId);
      const isOwnGroup = groupId === WORLD || groupId === seat?.fighter.groupId;
      if (!seat?.socket || !isOwnGroup || hasOtherVoice(seat)) return undefined;
      if (own !== seat && seats.includes(own) && isVoiceOf(own)) return undefined;
      voices.set(seat, { socket, game: seat.socket });
      own = seat;
      return seat;
    }

    socket.on('join', (data) => {
      if (hash !== undefined) socket.leave(hash);
      hash = String(data?.roomId);
      socket.join(hash);
      socket.emit('join', { status: true, roomId: hash });
    });
    socket.on('sendMessage', (data) => {
      if (hash === undefined || typeof data?.message !== 'string') return;
      const { playerId, groupId, message, free } = data;
      if (!speaker(playerId, groupId)) return;
      const roomId = groupId === WORLD ? hash : String(groupId);
      io.to(hash).emit('sendMessage', { playerId, groupId, message, roomId, free });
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

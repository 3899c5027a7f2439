import { firstProgramme, secondProgramme } from './programmes.js';
import { REPLIES, Room } from './room.js';

/** The start of a room's hash says what kind of room it is; the first that fits applies. */
const KINDS = [
  { prefix: 'showcase2', matchingSeconds: 15, company: 1, programme: secondProgramme },
  { prefix: 'showcase', matchingSeconds: 15, company: 1, programme: firstProgramme },
  { prefix: 'shared', matchingSeconds: 60, company: 2 },
  { prefix: 'versus', matchingSeconds: 60, company: 2, isVersus: true },
  { prefix: '', matchingSeconds: 40, company: 1 },
];
const ROOM_EVENTS = ['matchmaking', 'join', 'ready', 'preMove', ...REPLIES];

const isName = (value) => typeof value === 'string' && value !== '';

/** The open rooms by hash, and the game socket that leads into them. */
export class Lobby {
  #rooms = new Map();
  #server;
  #settings;

  constructor(server, settings) {
    this.#server = server;
    this.#settings = settings;
    server.game.on('connection', (socket) => this.#attend(socket));
  }

  /** Oldest first. */
  rooms() {
    return [...this.#rooms.values()];
  }

  /** The open room of that hash, if any. */
  room(hash) {
    return this.#rooms.get(hash);
  }

  /** A socket speaks for the seat that its "roomStatus" got, whatever player id it sends later. */
  #attend(socket) {
    let room;
    let seat;
    const isSeated = () => seat?.socket === socket;
    const refuse = (error, message) => socket.emit('roomStatus', { status: false, error, message });

    socket.on('roomStatus', (data) => {
      const { matchIdDigest: hash, deviceId } = data ?? {};
      if (!isName(hash) || !isName(deviceId)) return refuse(400, '合戦場が見つかりません。');
      if (isSeated()) room.leave(seat);
      const account = this.#server.accounts.forDevice(deviceId);
      room = this.#roomFor(hash, account);
      seat = room.admit(account, socket);
      if (!seat) refuse(409, 'この合戦場は満員です。');
    });
    for (const event of ROOM_EVENTS) socket.on(event, (data) => isSeated() && room.receive(seat, event, data ?? {}));
    socket.on('hubratag', () => socket.emit('hubratag', { status: true, tags: [] }));
    socket.on('disconnect', () => isSeated() && room.leave(seat));
  }

  /** A match that everyone has left waits for its own players only. */
  #roomFor(hash, account) {
    const open = this.#rooms.get(hash);
    if (open?.isDeserted && !open.seats.of(account)) open.close();
    if (!this.#rooms.has(hash)) {
      const kind = KINDS.find(({ prefix }) => hash.startsWith(prefix));
      this.#rooms.set(hash, new Room(hash, kind, this.#server, this.#settings, () => this.#rooms.delete(hash)));
    }
    return this.#rooms.get(hash);
  }
}

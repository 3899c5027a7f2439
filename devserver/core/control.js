// The routes under /control/ through which a test watches and steers the server.
import { BadRequest } from './http.js';

/** Keeps the entries that have every value the query names. */
const matching = (entries, query) =>
  entries.filter((entry) => Object.entries(query).every(([key, value]) => entry[key] === value));

export function addControlRoutes(server) {
  const { control, accounts, faults, journal, switches } = server;
  const route = (method, path, handle) => control[method](path, (req, res) => res.json(handle(req) ?? {}));

  function socketsFor({ socket: name = 'game', client }) {
    if (name !== 'game' && name !== 'chat') throw new BadRequest('socket is "game" or "chat"');
    return [...server[name].of('/').sockets.values()].filter((socket) => !client || socket.id === client);
  }

  route('get', '/requests', ({ query }) => matching(journal.requests, query));
  route('get', '/events', ({ query }) => matching(journal.events, query));
  route('post', '/clear-log', () => journal.clear());

  route('get', '/faults', () => faults.all());
  route('post', '/faults', ({ body }) => faults.add(body));
  route('post', '/clear-faults', ({ body }) => faults.clear(body.path));

  route('get', '/switches', () => switches.all());
  route('post', '/switches', ({ body }) => switches.set(body));

  route('get', '/accounts', () => accounts.all());
  route('post', '/accounts', ({ body }) => accounts.patchAll(body));
  route('post', '/accounts/:deviceId', ({ body, params }) => accounts.patch(accounts.forDevice(params.deviceId), body));

  route('post', '/emit', ({ body }) => {
    if (typeof body.event !== 'string') throw new BadRequest('name the event');
    const sockets = socketsFor(body);
    for (const socket of sockets) socket.emit(body.event, body.data);
    return { clients: sockets.length };
  });
  route('post', '/close-sockets', ({ body }) => {
    const sockets = socketsFor(body);
    for (const socket of sockets) socket.conn.close();
    return { clients: sockets.length };
  });
}

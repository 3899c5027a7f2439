// A dev server on free ports for one test, with short ways to talk to it.
import { io } from 'socket.io-client';
import { startServer } from '../../devserver/server.js';

/** A socket client that keeps every event, so that a test can wait for one that has already come. */
class Client {
  log = [];
  #taken = new Map();
  #onEvent = () => {};

  constructor(port) {
    this.socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], forceNew: true, reconnection: false });
    const keep = (event, data) => {
      this.log.push({ event, data });
      this.#onEvent();
    };
    this.socket.onAny(keep);
    for (const event of ['connect', 'disconnect']) this.socket.on(event, (data) => keep(event, data));
  }

  all(event) {
    return this.log.filter((entry) => entry.event === event).map(({ data }) => data);
  }

  /** The first event of that name that no earlier call returned. */
  async next(event) {
    const index = this.#taken.get(event) ?? 0;
    this.#taken.set(event, index + 1);
    while (this.all(event).length <= index) await new Promise((resolve) => (this.#onEvent = resolve));
    return this.all(event)[index];
  }
}

/** `richAccounts` makes every account the rich player whom many tests take apart, instead of a newcomer. */
export async function serve(t, { richAccounts = false, ...options } = {}) {
  const server = await startServer(options);
  server.switches.set({ richAccounts });
  const clients = [];
  t.after(() => {
    for (const client of clients) client.socket.close();
    server.close();
  });
  const request = (path, init) => fetch(server.origin + path, init);
  return {
    server,
    request,
    post: (path, fields) => request(path, { method: 'POST', body: new URLSearchParams(fields) }),
    /** GETs a control route, or POSTs when there is a body. */
    async control(path, body) {
      const reply = await request(`/control/${path}`, body && { method: 'POST', body: JSON.stringify(body) });
      if (!reply.ok) throw new Error((await reply.json()).error);
      return reply.json();
    },
    /** The headers that make a page request belong to the device's account. */
    signIn(deviceId) {
      let cookie;
      server.sessions.signIn({ cookie: (name, value) => (cookie = `${name}=${value}`) }, deviceId);
      return { headers: { cookie } };
    },
    async connect(socketName) {
      const client = new Client(server.ports[`${socketName}Port`]);
      clients.push(client);
      await client.next('connect');
      return client;
    },
  };
}

import { Server } from 'socket.io';

/** A socket.io server whose connections and incoming events are journalled and subject to faults. */
export function openSocketServer(name, listener, { journal, faults }) {
  const io = new Server(listener, { serveClient: false });
  io.on('connection', (socket) => {
    const record = (event, data) => journal.recordEvent({ socket: name, client: socket.id, event, data });
    record('connect', socket.handshake.query);
    socket.onAny(record);
    socket.on('disconnect', (reason) => record('disconnect', reason));
    socket.use(faults.interceptEvents(name, socket));
  });
  return io;
}

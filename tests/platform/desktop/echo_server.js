// A socket.io server from the package named on the command line, with a short patience. It prints its port.
import http from 'node:http';

const { Server, default: generation2 } = await import(process.argv[2]);
const listener = http.createServer();
const options = { pingInterval: 200, pingTimeout: 1500, serveClient: false };
const io = Server ? new Server(listener, options) : generation2(listener, options);

io.on('connection', (socket) => {
  socket.on('echo', (data) => socket.emit('echo', data));
  socket.on('dismiss', () => socket.disconnect());
  socket.on('cut', () => socket.conn.close());
});
listener.listen(0, '127.0.0.1', () => console.log(listener.address().port));

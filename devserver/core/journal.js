const KEPT_ENTRIES = 5000;

function append(entries, entry) {
  entries.push(entry);
  if (entries.length > KEPT_ENTRIES) entries.shift();
}

/** What clients have sent, oldest first. */
export class Journal {
  requests = [];
  events = [];

  recordRequests() {
    return (req, res, next) => {
      const { method, path, originalUrl: url, query, form, fields, headers } = req;
      append(this.requests, { method, path, url, query, form, fields, headers, time: Date.now() });
      next();
    };
  }

  recordEvent(entry) {
    append(this.events, { ...entry, time: Date.now() });
  }

  clear() {
    this.requests = [];
    this.events = [];
  }
}

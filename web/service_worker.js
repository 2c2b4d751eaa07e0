// Keeps the game's files, so a second visit starts from the phone's own copy. Each build has a
// cache of its own (web/pack_site.py names it): a page is never served one build's script with
// another's wasm. A new build waits until the tabs of the old one have closed, then takes over and
// drops the old cache. Anything else, the connectivity probe among it, goes to the network as it
// would without this worker.
const CACHE = 'velbrin-@BUILD@';
const FILES = @FILES@;

// Asked again of the server, which answers "not modified" for the files this visit has just
// fetched: the first visit downloads the game once.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('velbrin-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!FILES.includes(name)) return;
  // The page's query string is the game's command line: every address of the page is index.html.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(name))
    .then((kept) => kept || fetch(request)));
});

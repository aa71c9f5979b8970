// The page's offline copy. The first visit keeps every file of the site; from then on they are
// served from here, network or not. A new site (another VERSION) installs beside the old one and
// takes over at the next start, once no page of the old one is open: a game in progress never
// changes under the player. scripts/web.sh fills in VERSION and FILES.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'rsd-' + VERSION;

self.addEventListener('install', (event) => {
  // Checked with the host (a file the page has just loaded comes back as "not modified", with no
  // second download): a file taken unchecked from the browser's cache could be the old version's.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('rsd-') && k !== CACHE).map((k) => caches.delete(k))))
    // The first visit's page is served by this worker from now on, not only after a reload.
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page under any of its addresses ("./", "./index.html", "./?from=home", "./#quiz=12").
    const key = request.mode === 'navigate' ? new URL('index.html', self.registration.scope).href : request;
    const kept = await cache.match(key, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});

// The page's service worker: keeps the whole site in one cache named by the
// content hash of all its files, so that after one visit the game starts
// and plays with the network off. The build writes the list and the hash
// below (web/make_sw.py); a site with any file changed is a new worker with
// a new cache, which fills completely before it takes over and then
// answers every request from its own files only, so old and new never mix.
// It takes over at the page's next start (all its tabs closed), or at once
// when a page still on its start screen asks it to.
const version = '@VERSION@';
const files = [/* @FILES@ */];
const cacheName = `qxb-${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('qxb-') && name !== cacheName).map((name) => caches.delete(name)),
  )).then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself under any query (?edition=us, ?go).
  const wanted = request.mode === 'navigate' ? new Request('./') : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(wanted, { ignoreSearch: request.mode === 'navigate' }))
    .then((found) => found || fetch(request)));
});

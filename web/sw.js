// The page's service worker: the site's files in a cache named by their
// contents, so a new build is a new cache. The new worker waits until no
// tab runs the old one (no skipWaiting, no claim): a new version starts with
// the next start of the game, never in the middle of a flight.
const CACHE = 'vesk-@VESK_BUILD_HASH@';
const FILES = [@VESK_SITE_FILES@];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache: the files of this build, not an older one.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('vesk-') && name !== CACHE).map((name) => caches.delete(name)))));
});

// From the cache first; the network only for what the site does not hold.
// Any page of the site is index.html (a #flight= link is the same page).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(request.mode === 'navigate' ? 'index.html' : request, {ignoreSearch: true});
    return hit || fetch(request);
  }));
});

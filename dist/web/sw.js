// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Keeps every file of this release, so that after one visit the game starts without a network.
// The page stores the program and its data itself as it downloads them (fetching them a second
// time for this worker would double a first visit); the worker keeps the rest. scripts/build-web
// fills in the release's cache name and its files.
const CACHE = '@CACHE@';
const PAGE_FILES = @PAGE_FILES@;
const FILES = new Set(@FILES@);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PAGE_FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('velmora-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function releaseFile(request) {
  const url = new URL(request.url);
  if (url.origin !== location.origin) return null;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.slice(scope.pathname.length) || './';
  return FILES.has(name) ? name : null;
}

// The release's own files from the cache (the address's ?trace and the like do not matter),
// fetched and kept when missing; anything else from the network as usual.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = releaseFile(event.request);
  if (name === null) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(name).then((hit) => hit || fetch(event.request).then((response) => {
      if (response.ok) cache.put(name, response.clone());
      return response;
    }))));
});

"use strict";
// Keeps the page, its WebAssembly and its icons for offline use after the first visit. The build
// writes the hash of the page and its WebAssembly into the cache's name, so that a new page
// replaces the old one's cache on its next visit.
const Cache = "periodic-table-@PAGE_HASH@";
const Files = ["./", "index.html", "periodic-table.wasm", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== Cache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// From the cache first; a page of the folder opened under any address is the page itself.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const wanted = event.request.mode === "navigate" ? "index.html" : event.request;
  event.respondWith(caches.open(Cache).then((cache) =>
    cache.match(wanted, { ignoreSearch: true }).then((kept) => kept || fetch(event.request))));
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the songs' player: one Ruffle instance at a time, driven from C++.
"use strict";

// This web engine lets its custom scheme be read by XMLHttpRequest but not by fetch(),
// which Ruffle uses for its WebAssembly and for movies: answer course: URLs here.
(function () {
  const realFetch = window.fetch.bind(window);
  window.fetch = function (input, init) {
    const isRequest = input instanceof Request;
    const url = new URL(isRequest ? input.url : String(input), location.href);
    if (url.protocol !== "course:")
      return realFetch(input, init);
    const method = (init && init.method) || (isRequest ? input.method : "GET");
    return new Promise(function (resolve, reject) {
      const xhr = new XMLHttpRequest();
      xhr.open(method, url.href);
      // A blob stays in the engine's own storage: the 14 MB of WebAssembly are not copied
      // into the page's memory before the compiler reads them (about 0.1 s).
      xhr.responseType = "blob";
      xhr.onload = function () {
        const status = xhr.status || 200;
        if (status < 200 || status > 599)
          return reject(new TypeError("Failed to fetch " + url.href));
        const type = xhr.getResponseHeader("Content-Type") || "application/octet-stream";
        const response = new Response(status === 204 ? null : xhr.response,
                                      { status: status, headers: { "Content-Type": type } });
        Object.defineProperty(response, "url", { value: url.href });
        resolve(response);
      };
      xhr.onerror = function () { reject(new TypeError("Failed to fetch " + url.href)); };
      xhr.send();
      // The compiler is about to keep the page waiting: the time to start the sound.
      if (url.pathname.endsWith(".wasm"))
        setTimeout(function () { course.readySound(); }, 0);
    });
  };
})();

// Ruffle copies its 14 MB of WebAssembly through a stream of its own only to move the
// loading bar, which the course hides; without this constructor it gives the response
// straight to the compiler.
delete window.ReadableStreamDefaultController;

const course = {
  audio: null,
  player: null,
  stopTimer: 0,
  startedAt: 0,
  duration: 0,   // seconds of one pass, from the movie's metadata
  loaded: false,
  ruffleMissing: false,
  readySound: function () {},
};

// Remember the sound output Ruffle opens, so that diagnostics can tell whether it runs.
(function () {
  const Real = window.AudioContext;
  if (!Real)
    return;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      course.audio = this;
    }
  };
  // The first sound output of a page starts the engine's sound service: tens of
  // milliseconds that block the page. Ruffle opens its output only after its WebAssembly is
  // compiled, on the way to the first frame; one opened and closed while the compiler works
  // leaves the service ready for it.
  course.readySound = function () {
    if (course.audio)
      return;
    try {
      new Real().close().catch(function () {});
    } catch (e) {
      // Ruffle will meet the same and play without sound.
    }
  };
})();

function courseRuffleMissing() {
  course.ruffleMissing = true;
  console.error("course: Ruffle is not installed; songs show an empty area");
}

function courseClearStopTimer() {
  if (course.stopTimer) {
    clearTimeout(course.stopTimer);
    course.stopTimer = 0;
  }
}

// Removing the element destroys its Ruffle instance, sound included.
function courseStop() {
  courseClearStopTimer();
  if (course.player) {
    course.player.remove();
    course.player = null;
  }
  course.loaded = false;
  course.duration = 0;
}

// Movies that cannot be told to stop from inside (ActionScript 3, LZMA) are paused
// after one pass, measured from their frame count and rate.
function courseStopAfter(seconds) {
  courseClearStopTimer();
  const player = course.player;
  course.stopTimer = setTimeout(function () {
    if (course.player === player && player)
      player.ruffle().suspend();
  }, Math.max(0, seconds * 1000));
}

function courseHideOverlays(player) {
  // Failures show nothing: an empty movie area instead of Ruffle's error panels.
  const root = player.shadowRoot;
  if (!root)
    return;
  const style = document.createElement("style");
  style.textContent = "#panic, #message-overlay, #play-button, #unmute-overlay, #splash-screen { display: none !important; }";
  root.appendChild(style);
}

// url: the movie to play, or "" for an empty area. timedStop: pause after one pass.
function coursePlay(url, timedStop) {
  courseStop();
  if (!url || course.ruffleMissing || !window.RufflePlayer)
    return;
  const player = window.RufflePlayer.newest().createPlayer();
  course.player = player;
  document.getElementById("stage").appendChild(player);
  courseHideOverlays(player);
  player.addEventListener("loadedmetadata", function () {
    if (course.player !== player)
      return;
    const meta = player.ruffle().metadata;
    course.loaded = true;
    course.startedAt = performance.now();
    course.duration = meta && meta.frameRate > 0 ? meta.numFrames / meta.frameRate : 0;
    if (timedStop && course.duration > 0)
      courseStopAfter(course.duration);
  });
  player.ruffle().load({
    url: url,
    autoplay: "on",
    unmuteOverlay: "hidden",
    splashScreen: false,
    contextMenu: "off",
    letterbox: "on",
    allowNetworking: "none",
    openUrlMode: "deny",
    allowScriptAccess: false,
    warnOnUnsupportedContent: false,
    showSwfDownload: false,
    publicPath: new URL("ruffle/", location.href).href,
    polyfills: false,
    // No GPU here to speak of: the canvas at once, without first failing with WebGL.
    preferredRenderer: "canvas",
    logLevel: "error",
  }).catch(function (e) { console.error("course: movie failed: " + e); });
}

// The loop switch turned off while a looping movie plays: stop at the end of this pass.
function courseEndThisPass() {
  if (!course.player || !course.loaded || course.duration <= 0)
    return;
  const elapsed = (performance.now() - course.startedAt) / 1000;
  courseStopAfter(course.duration - (elapsed % course.duration));
}

function courseKeepLooping() {
  courseClearStopTimer();
}

// What tests and diagnostics read.
function courseStatus() {
  const api = course.player ? course.player.ruffle() : null;
  return {
    ruffle: !!window.RufflePlayer && !course.ruffleMissing,
    hasPlayer: !!course.player,
    loaded: course.loaded,
    playing: !!(api && api.isPlaying),
    duration: course.duration,
    players: document.getElementById("stage").childElementCount,
    audio: course.audio ? course.audio.state : "none",
  };
}

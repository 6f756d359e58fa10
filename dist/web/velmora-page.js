// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
// Loads the game into the page: downloads the program and its data with a progress bar,
// checks that each arrived whole, and says in plain words when something fails.
(function () {
  // Filled in by scripts/build-web: each download's name and exact size in bytes, and the name
  // under which the service worker keeps this release.
  const downloads = @DOWNLOADS@;
  // The files of velmora-rest.data: each one's place and its bytes' start and end.
  const restFiles = @REST_FILES@;
  const cacheName = '@CACHE@';
  const params = new URLSearchParams(location.search);
  const tracing = params.has('trace');
  const $ = (id) => document.getElementById(id);

  // The panels lie over the canvas; none shown is the game.
  function show(panel) {
    for (const id of ['loading', 'failure', 'ended']) $(id).hidden = id !== panel;
    if (panel !== null) $('waiting').hidden = true;
  }

  let failed = false;
  function fail(text) {
    if (failed) return;
    failed = true;
    $('failure-text').textContent = text;
    show('failure');
    console.error('velmora: ' + text);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Tento prohlížeč neumí WebAssembly, bez kterého hra neběží. ' +
         'Otevřete ji prosím v novějším prohlížeči.');
    return;
  }

  // The page's own worker keeps every file, so a second visit plays offline.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('velmora: ' + e));
  }

  // The bar counts what the game needs to start (the program and the first screen's data); the
  // line over the game, the rest of the data.
  const restName = 'velmora-rest.data';
  let shown;
  const firstFrameShown = new Promise((resolve) => { shown = resolve; });
  const received = new Map();
  function said(list) {
    let got = 0;
    let total = 0;
    for (const d of list) {
      got += received.get(d.name) || 0;
      total += d.size;
    }
    return [total > 0 ? got / total : 0, 'Načítám hru… ' + (got / 1048576).toFixed(1) + ' z ' +
      (total / 1048576).toFixed(1) + ' MB'];
  }
  const toStart = downloads.filter((d) => d.name !== restName);
  const restOnly = downloads.filter((d) => d.name === restName);
  function progress() {
    const [part, text] = said(toStart);
    $('progress').value = part;
    $('status').textContent = text;
    $('waiting').textContent = said(restOnly)[1];
  }

  async function fetchOk(d) {
    let response;
    try {
      response = await fetch(d.name);
    } catch (e) {
      throw new Error('Soubor ' + d.name + ' se nepodařilo stáhnout (' + e.message + ').');
    }
    if (!response.ok) {
      throw new Error('Soubor ' + d.name + ' se nepodařilo stáhnout (server odpověděl ' +
                      response.status + ').');
    }
    return response;
  }

  // The whole of a download, into bytes, counted into the progress bar and checked against its
  // size.
  async function readWhole(response, d, bytes) {
    let got = 0;
    const reader = response.body.getReader();
    for (;;) {
      let part;
      try {
        part = await reader.read();
      } catch (e) {
        throw new Error('Stahování souboru ' + d.name + ' se přerušilo (' + e.message + ').');
      }
      if (part.done) break;
      if (got + part.value.length > d.size) {
        throw new Error('Soubor ' + d.name + ' je větší, než má být: stránka a hra nejsou ' +
                        'ze stejného vydání.');
      }
      bytes.set(part.value, got);
      got += part.value.length;
      received.set(d.name, got);
      progress();
    }
    if (got !== d.size) {
      throw new Error('Soubor ' + d.name + ' dorazil jen zčásti (' + got + ' z ' + d.size +
                      ' bajtů).');
    }
    // Kept for the next visit, which may have no network; with its type, so that the program
    // compiles from the cache as it streams in. The cache's name changes with every release, so
    // what it holds under this name is these very bytes.
    if ('caches' in window && location.protocol !== 'file:') {
      const type = response.headers.get('Content-Type') || 'application/octet-stream';
      caches.open(cacheName)
        .then((c) => c.match(d.name).then((kept) => kept ||
          c.put(d.name, new Response(bytes, { headers: { 'Content-Type': type } }))))
        .catch((e) => console.warn('velmora: ' + e));
    }
    return bytes.buffer;
  }

  // A download's bytes at once, filled as they arrive, and the promise of them whole; started
  // now, or once after is settled.
  function download(d, after = Promise.resolve()) {
    const bytes = new Uint8Array(d.size);
    return {
      bytes,
      whole: after.then(() => fetchOk(d)).then((response) => readWhole(response, d, bytes)),
    };
  }

  // The program compiles while it downloads, and the browser may keep the compiled code for the
  // next visit. A host that serves it under another type than application/wasm gets it compiled
  // from the bytes.
  async function compile(d) {
    const response = await fetchOk(d);
    const whole = readWhole(response.clone(), d, new Uint8Array(d.size));
    whole.catch(() => {}); // its failure is told below, in its own words
    let module = null;
    try {
      module = await WebAssembly.compileStreaming(response);
    } catch (e) {
      console.warn('velmora: ' + d.name + ' compiled from its bytes (' + e.message + ')');
    }
    const bytes = await whole;
    if (module) return module;
    try {
      return await WebAssembly.compile(bytes);
    } catch (e) {
      throw new Error('Program hry nelze spustit (' + e.message + ').');
    }
  }

  // Web Audio starts suspended until the player touches the page; any touch, click or key
  // wakes it, so a page opened in a background tab starts silent and sounds from the first click.
  function wakeSound() {
    const sdl = window.Module && window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
      sdl.audioContext.resume();
    }
  }
  for (const type of ['pointerdown', 'mousedown', 'touchstart', 'touchend', 'keydown']) {
    window.addEventListener(type, wakeSound, true);
  }

  // The hidden field a touch device's keyboard types into (the game focuses it when the name box
  // is tapped): its text reaches the box through the same door as typed text, its editing keys
  // as keys. SDL listens on the window, so the field's own key events stop at the field.
  const field = $('keyboard');
  // Each key's place in kEditingKeys (game/platform/sdl/app.h), which keeps them in this order.
  const editingKeys = { Backspace: 0, Delete: 1, ArrowLeft: 2, ArrowRight: 3, Home: 4, End: 5 };
  const sentinel = ' '; // something to delete, so a touch keyboard's backspace is an input
  function toGame(name, value) {
    if (window.Module && window.Module.calledRun) {
      window.Module.ccall(name, null, [typeof value === 'string' ? 'string' : 'number'], [value]);
    }
  }
  for (const type of ['keydown', 'keypress', 'keyup']) {
    field.addEventListener(type, (e) => {
      e.stopPropagation();
      if (type === 'keydown' && e.key in editingKeys) {
        e.preventDefault();
        toGame('velmora_web_key', editingKeys[e.key]);
      }
    });
  }
  field.addEventListener('input', (e) => {
    if (e.isComposing) return; // the finished word comes with compositionend
    if (e.inputType === 'deleteContentBackward') {
      toGame('velmora_web_key', 0);
    } else if (e.inputType === 'deleteContentForward') {
      toGame('velmora_web_key', 1);
    } else if (e.data) {
      toGame('velmora_web_text', e.data);
    }
    field.value = sentinel;
  });
  field.addEventListener('compositionend', (e) => {
    if (e.data) toGame('velmora_web_text', e.data);
    field.value = sentinel;
  });
  field.addEventListener('focus', () => { field.value = sentinel; });

  window.velmoraTrace = [];
  window.velmoraPage = {
    trace(line) {
      window.velmoraTrace.push(line);
      console.log(line);
    },
    firstFrame() {
      window.velmoraFirstFrame = performance.now();
      if (!failed) show(null); // a download that failed meanwhile stays said
      shown();
    },
    ended() {
      show('ended');
    },
  };

  window.addEventListener('error', (e) => fail('Hra narazila na chybu: ' + e.message));
  window.addEventListener('unhandledrejection', (e) =>
    fail('Hra narazila na chybu: ' + (e.reason && e.reason.message ? e.reason.message : e.reason)));

  // The program starts while the data still downloads: compiled, it is set up and waits for the
  // data only to unpack it and run, so the two take the time of the longer, not of both.
  const program = compile(downloads.find((d) => d.name === 'velmora.wasm'));
  const data = download(downloads.find((d) => d.name === 'velmora.data'));
  Promise.all([program, data.whole]).then(() => {
    $('status').textContent = 'Spouštím hru…';
  }).catch((e) => fail(e.message));

  // The rest of the data (all the first screen does not read) is fetched once the first frame
  // is shown, so that it takes neither bandwidth nor time from it; once it is in, its files are
  // made and the game told. Input before that waits in the game, and a line at the top says why.
  const rest = download(downloads.find((d) => d.name === restName), firstFrameShown);
  let restIn = false;
  rest.whole.then(() => {
    for (const f of restFiles) {
      const slash = f.name.lastIndexOf('/');
      window.Module.FS_createPath('/', f.name.slice(1, slash), true, true);
      window.Module.FS_createDataFile(f.name.slice(0, slash), f.name.slice(slash + 1),
        rest.bytes.subarray(f.start, f.end), true, true, true);
    }
    restIn = true;
    $('waiting').hidden = true;
    window.Module.ccall('velmora_web_data_ready', null, [], []);
  }).catch((e) => fail(e.message));
  for (const type of ['pointerdown', 'touchstart', 'keydown']) {
    window.addEventListener(type, () => {
      if (!restIn && !failed && window.velmoraFirstFrame) $('waiting').hidden = false;
    }, true);
  }

  window.Module = {
    canvas: $('canvas'),
    tracing,
    instantiateWasm(imports, done) {
      program
        .then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => done(instance, module))
          .catch((e) => fail('Program hry nelze spustit (' + e.message + ').')))
        .catch(() => {}); // told above
      return {};
    },
    // The data's bytes, asked for as the program loads; the game's files are made from them
    // only once they are all there, as the run waits for them (preInit comes before it).
    getPreloadedPackage() {
      return data.bytes.buffer;
    },
    preInit() {
      window.Module.addRunDependency('velmora-data');
      data.whole.then(() => window.Module.removeRunDependency('velmora-data'), () => {});
    },
    print(line) {
      console.log(line);
    },
    printErr(line) {
      console.warn(line);
    },
    onAbort(what) {
      fail('Hra se nečekaně zastavila (' + what + ').');
    },
  };
  const script = document.createElement('script');
  script.src = 'velmora.js';
  script.onerror = () => fail('Soubor velmora.js se nepodařilo stáhnout.');
  document.body.appendChild(script);
})();

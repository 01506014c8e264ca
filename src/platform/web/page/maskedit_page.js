'use strict';
// The page around the editor: it queues the canvas's mouse and key events for the web host,
// shows what the host converts, sounds its tone, keeps the editor's directory in the browser's
// storage and lists its files for download. With ?replay=SCRIPT_URL (and &file=URL for each
// file the script needs) it plays the script instead and keeps its pictures.
var maskeditPage = (() => {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const list = document.getElementById('file-list');
  const status = document.getElementById('status');
  const params = new URLSearchParams(location.search);
  // The editor's directory and its recovery copies, both kept in IndexedDB.
  const kDirectory = '/masks';
  const kRecoveryDirectory = '/state';
  const kReplayDirectory = '/replay';

  const page = {
    events: [],
    scale: 1,
    // Page clock times: when the first picture was shown, and the run's end.
    firstShownMs: null,
    exitCode: null,
    // A replay's shots and views by file name: {kind, bytes}.
    pictures: {},
  };
  let wake = null;
  let pressed = 0;
  let audio = null;
  let oscillator = null;
  let downloadUrls = [];
  let finishedCallback = null;
  page.finishedPromise = new Promise(resolve => { finishedCallback = resolve; });

  function push(event) {
    event.at = event.at === undefined ? performance.now() : event.at;
    page.events.push(Object.assign({x: 0, y: 0, button: 0, character: 0, modifiers: 0, key: ''},
                                   event));
    if (wake !== null) wake();
  }

  page.waitForEvent = ms => new Promise(resolve => {
    if (page.events.length > 0) {
      resolve();
      return;
    }
    const timer = setTimeout(done, ms);
    function done() {
      clearTimeout(timer);
      wake = null;
      resolve();
    }
    wake = done;
  });

  // The largest whole-number scale at which the screen fits beside the file list, at least 1.
  function fitCanvas() {
    const aside = document.getElementById('files').offsetWidth + 40;
    const scale = Math.max(1, Math.floor(Math.min((window.innerWidth - aside) / 640,
                                                   (window.innerHeight - 16) / 480)));
    if (scale === page.scale && canvas.width === 640 * scale) return;
    page.scale = scale;
    canvas.width = 640 * scale;
    canvas.height = 480 * scale;
    // A resized canvas is blank until the editor draws it again.
    if (wake !== null) wake();
  }

  page.show = (buffer, pointer, width, height, x, y, w, h) => {
    if (canvas.width !== width || canvas.height !== height) return;
    const data = new ImageData(new Uint8ClampedArray(buffer, pointer, width * height * 4), width,
                               height);
    context.putImageData(data, 0, 0, x, y, w, h);
    if (page.firstShownMs === null) page.firstShownMs = performance.now();
  };

  page.startTone = frequency => {
    page.stopTone();
    if (audio === null) return;
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
  };
  page.stopTone = () => {
    if (oscillator !== null) oscillator.stop();
    oscillator = null;
  };

  page.keepPicture = (file, bytes, kind) => { page.pictures[file] = {kind, bytes}; };

  page.finished = exitCode => {
    page.exitCode = exitCode;
    status.textContent = `The editor has ended (exit code ${exitCode}). Reload the page to start ` +
                         'it again.';
    if (!page.replay) FS.syncfs(false, () => { refreshList(); finishedCallback(exitCode); });
    else finishedCallback(exitCode);
  };

  // A file of the editor's directory, for whoever reads the page.
  page.readFile = name => FS.readFile(`${FS.cwd()}/${name}`);

  // The canvas pixel under a mouse event; outside the canvas while a button is held.
  function canvasPoint(event) {
    const rect = canvas.getBoundingClientRect();
    return {x: Math.floor(event.clientX - rect.left), y: Math.floor(event.clientY - rect.top)};
  }
  const buttonBits = [1, 4, 2];

  function listen() {
    canvas.addEventListener('contextmenu', event => event.preventDefault());
    canvas.addEventListener('mousedown', event => {
      event.preventDefault();
      canvas.focus();
      if (audio === null) audio = new AudioContext();
      const bit = buttonBits[event.button] || 0;
      if (bit === 0) return;
      pressed |= bit;
      push(Object.assign({kind: 2, button: bit, at: event.timeStamp}, canvasPoint(event)));
    });
    window.addEventListener('mouseup', event => {
      const bit = buttonBits[event.button] || 0;
      if ((pressed & bit) === 0) return;
      pressed &= ~bit;
      push(Object.assign({kind: 3, button: bit, at: event.timeStamp}, canvasPoint(event)));
    });
    window.addEventListener('mousemove', event => {
      if (event.target !== canvas && pressed === 0) return;
      push(Object.assign({kind: 1, at: event.timeStamp}, canvasPoint(event)));
    });
    window.addEventListener('keydown', event => {
      if (event.target.tagName === 'INPUT') return;
      if (['Control', 'Alt', 'Shift', 'Meta', 'AltGraph', 'CapsLock'].includes(event.key)) return;
      // The editor's keys (Ctrl+S, Ctrl+R, F2...) are not the browser's.
      event.preventDefault();
      const characters = [...event.key];
      push({
        kind: 4,
        key: event.key,
        character: characters.length === 1 ? characters[0].codePointAt(0) : 0,
        modifiers: (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.shiftKey ? 4 : 0),
        at: event.timeStamp,
      });
    });
    window.addEventListener('resize', fitCanvas);
    document.getElementById('picker').addEventListener('change', event => {
      addFiles(event.target.files);
      event.target.value = '';
    });
    document.addEventListener('dragover', event => {
      event.preventDefault();
      document.body.classList.add('dropping');
    });
    document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
    document.addEventListener('drop', event => {
      event.preventDefault();
      document.body.classList.remove('dropping');
      addFiles(event.dataTransfer.files);
    });
  }

  async function addFiles(files) {
    for (const file of files) {
      FS.writeFile(`${kDirectory}/${file.name}`, new Uint8Array(await file.arrayBuffer()));
    }
    FS.syncfs(false, refreshList);
  }

  function refreshList() {
    for (const url of downloadUrls) URL.revokeObjectURL(url);
    downloadUrls = [];
    list.replaceChildren();
    for (const name of FS.readdir(kDirectory).sort()) {
      const path = `${kDirectory}/${name}`;
      if (!FS.isFile(FS.stat(path).mode) || name.startsWith('.')) continue;
      const url = URL.createObjectURL(new Blob([FS.readFile(path)]));
      downloadUrls.push(url);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.textContent = name;
      const item = document.createElement('li');
      item.append(link);
      list.append(item);
    }
  }

  function mountStorage(directory) {
    FS.mkdir(directory);
    FS.mount(IDBFS, {}, directory);
  }

  async function startEditor() {
    mountStorage(kDirectory);
    mountStorage(kRecoveryDirectory);
    // Every flush the editor makes of a file in the browser's storage writes it to IndexedDB;
    // the list then shows what was written.
    const persist = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, callback) => persist(mount, populate, error => {
      callback(error);
      if (!populate) refreshList();
    });
    await new Promise(resolve => FS.syncfs(true, resolve));
    FS.chdir(kDirectory);
    refreshList();
    status.textContent = '';
    listen();
    canvas.focus();
    Module.callMain([]);
  }

  async function startReplay(scriptUrl) {
    page.replay = true;
    FS.mkdir(kReplayDirectory);
    FS.chdir(kReplayDirectory);
    for (const url of params.getAll('file')) {
      const response = await fetch(url);
      FS.writeFile(url.split('/').pop(), new Uint8Array(await response.arrayBuffer()));
    }
    const script = await (await fetch(scriptUrl)).text();
    FS.writeFile('/replay.txt', script);
    status.textContent = 'Playing a script';
    Module.callMain(['--replay', '/replay.txt']);
  }

  page.start = () => {
    fitCanvas();
    const scriptUrl = params.get('replay');
    if (scriptUrl !== null) startReplay(scriptUrl);
    else startEditor();
  };
  return page;
})();

var Module = {
  onRuntimeInitialized: () => maskeditPage.start(),
};

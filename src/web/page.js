// The page around the game: the address's query becomes the command line
// (?seed=42&guided&computer=2,3,4 is --seed 42 --guided --computer 2,3,4),
// what the game prints is shown under the picture, a finished game's
// recording is offered as a download, and a replay file can be opened.
'use strict';

// A replay opened here waits in the tab's storage across the reload that
// starts it: the game reads its command line only once, at its start.
var kReplayKey = 'vorlakin-replay';
var kReplayPath = '/watch.vkr';

function queryArguments(search) {
  var args = [];
  new URLSearchParams(search).forEach(function (value, name) {
    if (name === 'replay') return;  // the page's own: a replay opened below
    args.push('--' + name);
    if (value !== '') args.push(value);
  });
  return args;
}

var output = document.getElementById('output');
var statusLine = document.getElementById('status');
function show(line, isError) {
  output.textContent += line + '\n';
  if (isError) output.className = 'error';
}

var replayData = null;
var params = new URLSearchParams(location.search);
if (params.has('replay')) {
  var stored = sessionStorage.getItem(kReplayKey);
  if (stored) replayData = Uint8Array.from(atob(stored), function (c) { return c.charCodeAt(0); });
}

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: queryArguments(location.search),
  print: function (line) { show(line, false); },
  printErr: function (line) {
    // Emscripten's GL emulation announces itself and names the calls it
    // leaves to WebGL's defaults (glShadeModel: smooth, the game's own
    // choice); that is no error of the game's.
    if (/^WARNING: using emscripten GL|^TODO: glShadeModel/.test(line)) return;
    show(line, true);
    console.error(line);
  },
  // The sounds are decoded by Web Audio when the game loads them, from the
  // packed files, rather than by the loader with a deadline of its own.
  noAudioDecoding: true,
  setStatus: function (text) { statusLine.textContent = text; },
  preRun: [function () {
    if (!replayData) return;
    FS.writeFile(kReplayPath, replayData);
    Module.arguments.push('--replay', kReplayPath);
  }],
  onRuntimeInitialized: function () { statusLine.textContent = 'Playing'; },
  onExit: function (status) {
    statusLine.textContent = status === 0 ? 'Over' : 'Stopped (status ' + status + ')';
  },
  // Called by the game when it ends, with the path of its recording.
  gameEnded: function (path) {
    statusLine.textContent = 'Over';
    window.vorlakinEnded = true;
    if (!path) return;
    var bytes = FS.readFile(path);
    var link = document.getElementById('save');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.hidden = false;
  },
};

// The game's keys go to the game, not to the page's scrolling; a click on
// the picture locks the pointer for the camera's turn.
Module.canvas.addEventListener('click', function () {
  if (Module.canvas.requestPointerLock) Module.canvas.requestPointerLock();
});
window.addEventListener('keydown', function (event) {
  if (['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' '].indexOf(event.key) >= 0) event.preventDefault();
});

document.getElementById('open').addEventListener('change', function (event) {
  var file = event.target.files[0];
  if (!file) return;
  var reader = new FileReader();
  reader.onload = function () {
    var bytes = new Uint8Array(reader.result);
    var text = '';
    for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    try {
      sessionStorage.setItem(kReplayKey, btoa(text));
    } catch (e) {
      show(file.name + ': too large to open here', true);
      return;
    }
    location.search = '?replay';
  };
  reader.readAsArrayBuffer(file);
});

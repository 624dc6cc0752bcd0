// The verifier draws nothing, yet links the game's GL calls, so emscripten's
// GL emulation starts and announces itself; those two lines are not the
// verifier's output, which must be --verify's to the byte.
Module['printErr'] = function (line) {
  if (!line.startsWith('WARNING: using emscripten GL emulation')) console.error(line);
};

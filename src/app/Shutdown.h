#pragma once

// After the loop: stop the music and its rotation, close the audio device
// (when one was opened), free the world and the Team. SDL itself shuts down at exit.
void shutdownGame();

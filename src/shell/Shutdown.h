#pragma once

// After the main loop: stop the music and its rotation, close the audio
// device, free the world and the Team. SDL itself shuts down at exit.
void shutdownGame();

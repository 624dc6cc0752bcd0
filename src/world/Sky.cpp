#include "world/Sky.h"
void generateStars(Star **stars, int *count) { *stars = new Star[0]; *count = 0; }
void drawSky() {}

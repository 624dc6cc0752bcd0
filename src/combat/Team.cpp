#include "combat/Team.h"
Team::Team() : units(new Unit[4]), unitCount(4), currentUnit(0), shotInFlight(0) {}
Team::~Team() {}
void Team::frame() {}
bool Team::nextTurn() { return false; }
bool Team::fire(float) { return false; }

#include "combat/Unit.h"
Unit::Unit() : body(nullptr), bodyCount(0), health(100), aimAngle(0), x(0), y(0.98f) {}
Unit::~Unit() { delete[] body; }
void Unit::draw() {}
void buildUnitBody(ColorTriangle **, int *, float, float, float, float, float, float, float) {}

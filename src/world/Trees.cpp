#include "world/Trees.h"
void generateTrees(ColorTriangle **set, int *count) { *set = new ColorTriangle[0]; *count = 0; }
int addTree(ColorTriangle *, Vec2, Vec2, int *, int) { return 0; }

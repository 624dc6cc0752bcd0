#pragma once

#include <algorithm>
#include <cmath>

#include "world/ForceFloat.h"
#include "world/triangulation/Triangulation.h"

// A segment with everything the crossing test works out from it alone done
// once: the same operations on the same values give the same roundings, so
// a test between two of these answers exactly as segmentsCross does.
struct SegmentGeometry {
    float minX, maxX, minY, maxY;  // its box: the crossing test's range steps
    double x1, y1;                 // start
    double dx, dy;                 // start - end
    double sumX, sumY;             // start + end
    double lengthSqD;              // dx * dx + dy * dy, as the in-between test has it
    float dyF;                     // dy rounded to float, as the meeting point's y has it
    float lengthSq;                // the segment's own squared length
    int start, end;                // position ids of its ends: equal ids, equal positions
    bool hasNaN;                   // a segment with a NaN coordinate crosses nothing
};

// The squared length is the double sum rounded to float, as every segment's
// is. Whether a coordinate is NaN is known per point beforehand.
inline SegmentGeometry geometryBetween(Vec2 start, Vec2 end, int startId, int endId, bool hasNaN) {
    SegmentGeometry g;
    g.minX = std::min(start.x, end.x);
    g.maxX = std::max(start.x, end.x);
    g.minY = std::min(start.y, end.y);
    g.maxY = std::max(start.y, end.y);
    g.x1 = start.x;
    g.y1 = start.y;
    const double x2 = end.x, y2 = end.y;
    g.dx = g.x1 - x2;
    g.dy = g.y1 - y2;
    g.sumX = g.x1 + x2;
    g.sumY = g.y1 + y2;
    g.lengthSqD = g.dx * g.dx + g.dy * g.dy;
    g.dyF = forceFloat(g.dy);
    g.lengthSq = forceFloat(g.lengthSqD);
    g.start = startId;
    g.end = endId;
    g.hasNaN = hasNaN;
    return g;
}

// The range steps of the crossing test, for boxes without NaN.
inline bool boxesOverlap(const SegmentGeometry &a, const SegmentGeometry &b) {
    return a.maxX >= b.minX && a.minX <= b.maxX && a.maxY >= b.minY && a.minY <= b.maxY;
}

// The shared end point step of the crossing test.
inline bool shareEndPoint(const SegmentGeometry &a, const SegmentGeometry &b) {
    return a.start == b.start || a.start == b.end || a.end == b.start || a.end == b.end;
}

// True when the point lies strictly between the segment's end points.
inline bool strictlyWithin(const SegmentGeometry &s, float x, float y) {
    const double offX = s.sumX - 2 * double(x);
    const double offY = s.sumY - 2 * double(y);
    return s.lengthSqD > offX * offX + offY * offY;
}

// The rest of the crossing test, once the cheap steps have passed: for
// segments without NaN, with overlapping boxes and no end point in common.
// Where the lines meet, and whether that lies inside both.
inline bool crossesApart(const SegmentGeometry &a, const SegmentGeometry &b) {
    const double t = ((b.y1 - a.y1) * b.dx - (b.x1 - a.x1) * b.dy) / (b.dx * a.dy - b.dy * a.dx);
    const float meetX = forceFloat(a.x1 + t * a.dx);
    const float meetY = forceFloat(a.y1 + double(forceFloat(t)) * a.dyF);
    return strictlyWithin(a, meetX, meetY) && strictlyWithin(b, meetX, meetY);
}

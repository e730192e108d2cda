#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

// Immediate drawing for draw() overrides: points are in the visited node's
// space (the director's current transform maps them to the world), drawn in
// the current colour and line width. The colour starts opaque white and the
// width at 1. Main thread only.

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void setDrawColor4F(float r, float g, float b, float a);
Color4F getDrawColor();
void setLineWidth(float width);
float getLineWidth();

void drawLine(const Point& origin, const Point& destination);
// Separate lines, each a pair of points (ends[0]-ends[1], ends[2]-ends[3], ...), handed to the renderer
// at once; the same picture as drawLine for each pair.
void drawSegments(const Point* ends, unsigned int count);
// Outline of the rect with these opposite corners.
void drawRect(const Point& origin, const Point& destination);
// Filled in the colour given (the current colour is not used).
void drawSolidRect(const Point& origin, const Point& destination, const Color4F& color);
void drawPoly(const Point* vertices, unsigned int count, bool closed);
// A convex polygon, filled.
void drawSolidPoly(const Point* vertices, unsigned int count, const Color4F& color);

}  // namespace eng

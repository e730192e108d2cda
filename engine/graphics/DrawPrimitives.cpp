/*
 * Draws lines, outlines and filled polygons at once, in the space of the node being visited.
 * Points are mapped through the director's current transform and handed to the renderer in world
 * space. Outlines share strokeWorld, while fills are cut into triangles. The line colour and width
 * are state shared by all callers and last until changed, so a caller that needs a certain look
 * must set it first. Without a renderer nothing is drawn.
 */
#include "engine/graphics/DrawPrimitives.h"

#include <vector>

#include "engine/scene/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

Color4F s_color = Color4F(1.0f, 1.0f, 1.0f, 1.0f);
float s_lineWidth = 1.0f;

// Maps the points to the world and strokes them as one connected line; closed also joins the last
// point to the first. Fewer than two points draw nothing.
void strokeWorld(const Point* points, unsigned int count, bool closed) {
    if (!points || count < 2) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    const AffineTransform world = director->getCurrentTransform();
    // Small shapes (lines, rectangles) stay on the stack: no heap allocation per call.
    Point small[8];
    std::vector<Point> large;
    Point* worldPoints = small;
    // Up to 8 points use the array above; from 9 on the vector supplies the memory, and it must
    // outlive the draw call.
    if (count > 8) {
        large.resize(count);
        worldPoints = large.data();
    }
    for (unsigned int i = 0; i < count; ++i)
        worldPoints[i] = world.apply(points[i]);
    renderer->drawLines(worldPoints, static_cast<int>(count), s_color, s_lineWidth, closed);
}

}  // namespace

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    s_color = Color4F(Color4B(r, g, b, a));
}

void setDrawColor4F(float r, float g, float b, float a) {
    s_color = Color4F(r, g, b, a);
}

Color4F getDrawColor() {
    return s_color;
}

void setLineWidth(float width) {
    // Zero, negative and NaN widths all fail the comparison and become 1.
    s_lineWidth = width > 0.0f ? width : 1.0f;
}

float getLineWidth() {
    return s_lineWidth;
}

void drawLine(const Point& origin, const Point& destination) {
    const Point points[2] = {origin, destination};
    strokeWorld(points, 2, false);
}

void drawSegments(const Point* ends, unsigned int count) {
    if (!ends || count < 2) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    const AffineTransform world = director->getCurrentTransform();
    // Kept between calls: a grid of guides drawn every frame allocates nothing after its first.
    static std::vector<Point> worldEnds;
    // Clears the lowest bit, so an unpaired last point is dropped: 5 points become 4, two
    // segments.
    worldEnds.resize(count & ~1u);
    for (std::size_t i = 0; i < worldEnds.size(); ++i) worldEnds[i] = world.apply(ends[i]);
    renderer->drawSegments(worldEnds.data(), static_cast<int>(worldEnds.size()), s_color, s_lineWidth);
}

void drawRect(const Point& origin, const Point& destination) {
    // Corners go round the rect, so that neighbours share a side: (0,0) and (10,5) give (0,0),
    // (10,0), (10,5), (0,5). Crossing the order would draw the diagonals.
    const Point points[4] = {origin, Point(destination.x, origin.y), destination,
                             Point(origin.x, destination.y)};
    strokeWorld(points, 4, true);
}

void drawSolidRect(const Point& origin, const Point& destination, const Color4F& color) {
    const Point points[4] = {origin, Point(destination.x, origin.y), destination,
                             Point(origin.x, destination.y)};
    drawSolidPoly(points, 4, color);
}

void drawPoly(const Point* vertices, unsigned int count, bool closed) {
    strokeWorld(vertices, count, closed);
}

void drawSolidPoly(const Point* vertices, unsigned int count, const Color4F& color) {
    if (!vertices || count < 3) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    const AffineTransform world = director->getCurrentTransform();
    const Color4B fill(color);
    // A polygon of n points makes n - 2 triangles: 5 points need 9 vertices, and 8 points need 18,
    // just filling the stack array.
    const std::size_t needed = static_cast<std::size_t>(count - 2) * 3;
    // Small polygons (up to 8 points) stay on the stack.
    Vertex small[18];
    std::vector<Vertex> large;
    Vertex* triangles = small;
    if (needed > 18) {
        large.resize(needed);
        triangles = large.data();
    }
    auto vertex = [&](const Point& p) {
        Vertex v;
        v.pos = world.apply(p);
        v.color = fill;
        return v;
    };
    // A fan from the first point.
    std::size_t used = 0;
    // For 5 points i runs from 1 to 3, giving triangles 0-1-2, 0-2-3 and 0-3-4. Each one starts at
    // point 0, which is why the polygon must be convex.
    for (unsigned int i = 1; i + 1 < count; ++i) {
        triangles[used++] = vertex(vertices[0]);
        triangles[used++] = vertex(vertices[i]);
        triangles[used++] = vertex(vertices[i + 1]);
    }
    renderer->drawTriangles(triangles, static_cast<int>(used), 0, kBlendAlpha);
}

}  // namespace eng

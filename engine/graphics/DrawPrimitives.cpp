#include "engine/graphics/DrawPrimitives.h"

#include <vector>

#include "engine/scene/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

Color4F s_color = Color4F(1.0f, 1.0f, 1.0f, 1.0f);
float s_lineWidth = 1.0f;

void strokeWorld(const Point* points, unsigned int count, bool closed) {
    if (!points || count < 2) return;
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer) return;
    const AffineTransform world = director->getCurrentTransform();
    std::vector<Point> worldPoints(count);
    for (unsigned int i = 0; i < count; ++i)
        worldPoints[i] = world.apply(points[i]);
    renderer->drawLines(worldPoints.data(), static_cast<int>(count), s_color, s_lineWidth, closed);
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
    s_lineWidth = width > 0.0f ? width : 1.0f;
}

float getLineWidth() {
    return s_lineWidth;
}

void drawLine(const Point& origin, const Point& destination) {
    const Point points[2] = {origin, destination};
    strokeWorld(points, 2, false);
}

void drawRect(const Point& origin, const Point& destination) {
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
    std::vector<Vertex> triangles;
    triangles.reserve((count - 2) * 3);
    auto vertex = [&](const Point& p) {
        Vertex v;
        v.pos = world.apply(p);
        v.color = fill;
        return v;
    };
    // A fan from the first point.
    for (unsigned int i = 1; i + 1 < count; ++i) {
        triangles.push_back(vertex(vertices[0]));
        triangles.push_back(vertex(vertices[i]));
        triangles.push_back(vertex(vertices[i + 1]));
    }
    renderer->drawTriangles(triangles.data(), static_cast<int>(triangles.size()), 0, kBlendAlpha);
}

}  // namespace eng

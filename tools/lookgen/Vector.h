#pragma once
#include <functional>
#include <vector>

#include "Image.h"

namespace lookgen {

// A point of a picture's design space: x right, y down from the top-left corner.
struct V2 {
    float x = 0;
    float y = 0;
};
inline V2 operator+(V2 a, V2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline V2 operator*(V2 a, float s) {
    return {a.x * s, a.y * s};
}

// A shape as its signed distance in design units: negative inside, positive outside. Edges are drawn by
// coverage of the distance, so every outline is smooth at any size.
using Shape = std::function<float(V2)>;

Shape circle(V2 centre, float radius);
Shape ellipse(V2 centre, float rx, float ry);
// A rectangle by its centre and half sizes, its corners rounded by round.
Shape box(V2 centre, V2 half, float round = 0);
// A stroke from a to b with round ends.
Shape segment(V2 a, V2 b, float width);
Shape polygon(std::vector<V2> points);
// A star of n points; the first points up, turned by degrees.
Shape star(V2 centre, float outer, float inner, int points, float degrees = 0);
// A band of the given width along a circle.
Shape ring(V2 centre, float radius, float width);

Shape unite(Shape a, Shape b);
Shape cut(Shape a, Shape b);    // a without b
Shape clip(Shape a, Shape b);   // where both are
Shape grow(Shape a, float by);  // rounder and larger; a negative value shrinks
Shape moved(Shape a, V2 by);
// Turned about the centre by degrees, clockwise on the picture.
Shape turned(Shape a, V2 centre, float degrees);
// Only the part on the left of the line from a to b, looking from a to b on the picture.
Shape halfPlane(V2 a, V2 b);

// The colour of a point of a shape.
using Paint = std::function<Rgb(V2)>;
Paint flat(Rgb c);
// From top at y0 to bottom at y1, held beyond.
Paint vertical(Rgb top, Rgb bottom, float y0, float y1);

// A picture being painted in design units, coloured and with its coverage kept apart, then written with
// alpha; transparent pixels take their neighbours' colour so a scaled picture gets no dark fringe.
class Canvas {
public:
    // width by height pixels for a design space `units` wide.
    Canvas(int width, int height, float units);

    void fill(const Shape& s, Rgb c, float alpha = 1);
    void fill(const Shape& s, const Paint& p, float alpha = 1);
    // The shape in its paint inside a rim of rimWidth, the rim drawn outside the shape.
    void outlined(const Shape& s, const Paint& p, Rgb rim, float rimWidth);
    // A soft shadow of the shape, moved by offset and blurred over `soft` units.
    void shadow(const Shape& s, V2 offset, float soft, float alpha);

    Image image() const;

private:
    void blend(int index, Rgb c, float alpha);
    template <class Coverage>
    void paint(const Paint& p, float alpha, Coverage&& coverage);

    int width_;
    int height_;
    float scale_;                // pixels a design unit
    std::vector<float> colour_;  // premultiplied red, green, blue and alpha
};

}  // namespace lookgen

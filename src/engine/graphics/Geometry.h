#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Mesh;

// Vertices and triangles gathered for a mesh that is rebuilt every frame.
struct GeometryBuffer {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv, Color c);
    // Corners bottom-left, top-left, top-right, bottom-right; uv spans the rectangle.
    void quad(const std::array<Vector3, 4>& corners, Rect uv, Color color, Vector3 normal);
    // Replaces the mesh's contents; false when there is nothing to draw.
    bool moveTo(Mesh& mesh);
};

struct RibbonPoint {
    Vector3 position;
    float width;
    Color color;
};

// A strip through the points, each as wide as asked, turned about its own line to
// face the camera; u runs 0..1 along its length, v 0..1 across.
void appendRibbon(const std::vector<RibbonPoint>& points, const Camera& camera, GeometryBuffer& out);

// The direction from a point toward the camera's eye (its back axis when orthographic).
Vector3 towardCamera(const Camera& camera, Vector3 point);

}  // namespace engine

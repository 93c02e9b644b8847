/*
 * Gathers vertices and triangles in plain arrays and hands them over to a mesh. vertex() grows the
 * four vertex arrays together and returns the new index, which quad() and appendRibbon() use to
 * write triangles; moveTo() ends the round. Appending adds to what is already there, so several
 * shapes can share a buffer.
 */
#include "engine/graphics/Geometry.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"

namespace engine {

std::uint32_t GeometryBuffer::vertex(Vector3 p, Vector3 n, Vector2 uv, Color c) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    colors.push_back(c);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void GeometryBuffer::quad(const std::array<Vector3, 4>& k, Rect uv, Color color, Vector3 normal) {
    std::uint32_t a = vertex(k[0], normal, {uv.xMin(), uv.yMin()}, color);
    std::uint32_t b = vertex(k[1], normal, {uv.xMin(), uv.yMax()}, color);
    std::uint32_t c = vertex(k[2], normal, {uv.xMax(), uv.yMax()}, color);
    std::uint32_t d = vertex(k[3], normal, {uv.xMax(), uv.yMin()}, color);
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// The mesh is cleared before the check, so a false return leaves it empty. After a true one the
// buffer is empty and ready for reuse.
bool GeometryBuffer::moveTo(Mesh& mesh) {
    mesh.clear();
    if (indices.empty()) return false;
    mesh.setVertices(std::move(positions));
    mesh.setNormals(std::move(normals));
    mesh.setUv(std::move(uvs));
    mesh.setColors(std::move(colors));
    mesh.setTriangles(std::move(indices));
    *this = {};
    return true;
}

Vector3 towardCamera(const Camera& camera, Vector3 point) {
    const Transform* t = camera.transform();
    if (camera.orthographic) return -t->forward();
    Vector3 d = (t->position() - point).normalized();
    // A point exactly at the eye has no direction, so the camera's back axis stands in.
    return d == Vector3::zero ? -t->forward() : d;
}

void appendRibbon(const std::vector<RibbonPoint>& points, const Camera& camera, GeometryBuffer& out) {
    if (points.size() < 2) return;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Vector3::Distance(points[i - 1].position, points[i].position);
    float along = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& p = points[i];
        if (i > 0) along += Vector3::Distance(points[i - 1].position, p.position);
        // Inner points take their direction from both neighbours, which smooths the bends; the
        // first and last use themselves in place of the missing one.
        Vector3 ahead = points[std::min(i + 1, points.size() - 1)].position;
        Vector3 behind = points[i > 0 ? i - 1 : 0].position;
        Vector3 tangent = (ahead - behind).normalized();
        Vector3 view = towardCamera(camera, p.position);
        Vector3 side = Vector3::Cross(tangent, view).normalized();
        if (side == Vector3::zero) side = camera.transform()->right();  // the line points at the eye
        Vector3 half = side * (p.width * 0.5f);
        // Segments of length 1 and 3 give u = 0, 0.25 and 1. If all points coincide, u stays 0
        // instead of dividing by zero.
        float u = total > 0.0f ? along / total : 0.0f;
        std::uint32_t first = out.vertex(p.position - half, view, {u, 0.0f}, p.color);
        out.vertex(p.position + half, view, {u, 1.0f}, p.color);
        // Each point adds two vertices, and from the second on they are joined to the pair before:
        // with previous 0 and first 2 the triangles are 0 1 3 and 0 3 2.
        if (i > 0)
            out.indices.insert(out.indices.end(),
                               {previous, previous + 1, first + 1, previous, first + 1, first});
        previous = first;
    }
}

}  // namespace engine

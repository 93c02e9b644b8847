/*
 * Joins pieces into one mesh by gathering attributes in local arrays, then moving them into the
 * output. A first pass drops unusable pieces and notes which attributes occur, since an attribute
 * found in one piece must be filled for the others to keep one entry per vertex. The main loop
 * then appends piece by piece, shifting vertex and bone indices by what was gathered before. The
 * output is untouched until the pieces have been read, so it may itself be one of them.
 */
#include "engine/graphics/MeshCombine.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

// Appends a piece's attribute, or fill for each vertex when the piece has none.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from, std::size_t count, const T& fill) {
    // A list of the wrong length counts as missing and is replaced by the fill, so the result
    // stays aligned with the vertices.
    if (from.size() == count)
        to.insert(to.end(), from.begin(), from.end());
    else
        to.insert(to.end(), count, fill);
}

struct Present {
    bool normals = false, uv = false, uv2 = false, colors = false, skinned = false, blended = false;
};

Present presentIn(const std::vector<const CombineInstance*>& pieces) {
    Present p;
    for (const CombineInstance* c : pieces) {
        p.normals |= !c->mesh->normals().empty();
        p.uv |= !c->mesh->uv().empty();
        p.uv2 |= !c->mesh->uv2().empty();
        p.colors |= !c->mesh->colors().empty();
        p.skinned |= c->mesh->isSkinned();
        p.blended |= !c->mesh->secondBones().empty();
    }
    return p;
}

}  // namespace

void combineMeshes(Mesh& out, const std::vector<CombineInstance>& pieces, bool mergeSubMeshes,
                   bool useMatrices) {
    std::vector<const CombineInstance*> valid;
    // A skipped piece leaves no gap: without merging, if the second of three is dropped, the third
    // becomes sub-mesh 1.
    for (const CombineInstance& c : pieces) {
        if (!c.mesh || c.subMeshIndex < 0 || c.subMeshIndex >= c.mesh->subMeshCount()) {
            Log::error("combine meshes: piece without a mesh or sub-mesh " + std::to_string(c.subMeshIndex));
            continue;
        }
        valid.push_back(&c);
    }
    const Present present = presentIn(valid);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    std::vector<std::uint16_t> bones;
    std::vector<Mesh::SecondBone> second;
    std::vector<Matrix4x4> bindposes;
    std::vector<std::vector<std::uint32_t>> subMeshes(mergeSubMeshes ? 1 : valid.size());
    for (std::size_t k = 0; k < valid.size(); ++k) {
        const Mesh& m = *valid[k]->mesh;
        const Matrix4x4& t = valid[k]->transform;
        const std::size_t n = m.vertices().size();
        // Taken before this piece's vertices are added. After a piece of 4 vertices the base is 4,
        // so the next piece's index 2 becomes 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Vector3& v : m.vertices())
            vertices.push_back(useMatrices ? t.multiplyPoint3x4(v) : v);
        if (present.normals) {
            // The inverse transpose keeps normals perpendicular under uneven scale: with x scaled
            // by 2, normal (1, 1, 0) turns into (0.5, 1, 0) before normalising.
            Matrix4x4 normalMatrix = t.inverse().transpose();
            for (std::size_t i = 0; i < n; ++i) {
                Vector3 normal = i < m.normals().size() ? m.normals()[i] : Vector3::zero;
                normals.push_back(useMatrices ? normalMatrix.multiplyVector(normal).normalized() : normal);
            }
        }
        if (present.uv) append(uv, m.uv(), n, Vector2::zero);
        if (present.uv2) append(uv2, m.uv2(), n, Vector2::zero);
        if (present.colors) append(colors, m.colors(), n, Color::white);
        if (present.skinned) {
            // Read before this piece's bind poses are added below. After a piece with 3 bones, the
            // next piece's bone 1 becomes 4.
            const auto shift = static_cast<std::uint16_t>(bindposes.size());
            for (std::size_t i = 0; i < n; ++i)
                bones.push_back(static_cast<std::uint16_t>(
                    shift + (i < m.boneIndices().size() ? m.boneIndices()[i] : std::uint16_t{0})));
            if (present.blended) {
                const std::vector<Mesh::SecondBone>& given = m.secondBones();
                for (std::size_t i = 0; i < n; ++i) {
                    // The default entry has index 0, which the shift turns into this piece's own
                    // first bone, so it names an existing bind pose even at weight 0.
                    Mesh::SecondBone b = i < given.size() ? given[i] : Mesh::SecondBone{};
                    second.push_back({static_cast<std::uint16_t>(shift + b.index), b.weight});
                }
            }
            // A bind pose maps the piece's own space; the combined space is the piece's moved by t.
            Matrix4x4 back = useMatrices ? t.inverse() : Matrix4x4::identity;
            // back stands on the right and so applies first: it returns a combined vertex to the
            // piece's space, from where b leads to the bone.
            for (const Matrix4x4& b : m.bindposes())
                bindposes.push_back(b * back);
            if (!m.isSkinned()) bindposes.push_back(back);  // a rigid piece follows a bone of its own
        }
        std::vector<std::uint32_t>& into = subMeshes[mergeSubMeshes ? 0 : k];
        for (std::uint32_t i : m.triangles(valid[k]->subMeshIndex))
            into.push_back(base + i);
    }
    // The order matters: setTriangles refuses indices past the vertices and sub-meshes that do not
    // exist, so both are set up before the loop. With no valid piece and no merging the count is
    // 0, which setSubMeshCount raises to 1.
    out.clear();
    out.setVertices(std::move(vertices));
    out.setNormals(std::move(normals));
    out.setUv(std::move(uv));
    out.setUv2(std::move(uv2));
    out.setColors(std::move(colors));
    out.setBoneIndices(std::move(bones));
    out.setSecondBones(std::move(second));
    out.setBindposes(std::move(bindposes));
    out.setSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s)
        out.setTriangles(std::move(subMeshes[s]), static_cast<int>(s));
}

}  // namespace engine

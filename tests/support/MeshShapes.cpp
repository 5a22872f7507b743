/*
 * Builds test meshes from a few parameters and measures their volume. Prism and Lathe lay out
 * vertices and triangles in a Builder, whose Build turns them into a Mesh; Box goes through Prism,
 * and Sphere and Blob through Lathe. The builders only have to wind their triangles consistently,
 * since Build uses the sign of Volume to turn a closed shape that faces inwards.
 */
#include "support/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/DataAsset.h"

namespace test {

using engine::Mesh;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Gathers one mesh's data. Vertices and UVs are added in pairs, so they stay equally long, and
// triangles refer to them by the index Add returns. It serves for a single Build, which moves the
// data out.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector2& t) {
        vertices.push_back(p);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    // The winding is consistent by construction; the volume's sign tells whether it points out.
    Ref<Mesh> Build(const std::string& name, bool flipIfInside = true) {
        Ref<Mesh> mesh = engine::DataAsset::Create<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetUV(std::move(uv));
        // Passed as a copy, since the list is needed again if the winding has to be flipped.
        mesh->SetTriangles(triangles);
        if (flipIfInside && Volume(*mesh) < 0) {
            // Swapping two corners reverses a triangle's winding, and with it the sign of its
            // share of the volume.
            for (size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
            mesh->SetTriangles(std::move(triangles));
        }
        mesh->RecalculateNormals();
        return mesh;
    }
};

}  // namespace

Ref<Mesh> Prism(const std::string& name, const std::vector<Vector2>& outline, float z0, float z1, bool openTop) {
    Builder b;
    const int n = static_cast<int>(outline.size());
    std::vector<int> bottom, top;
    for (const Vector2& p : outline) {
        bottom.push_back(b.Add({p.x, p.y, z0}, p));
        top.push_back(b.Add({p.x, p.y, z1}, p));
    }
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        // Each side is a quad split along one diagonal. For a counter-clockwise outline with z0
        // below z1 both halves face out.
        b.Triangle(bottom[k], bottom[k1], top[k1]);
        b.Triangle(bottom[k], top[k1], top[k]);
    }
    // A fan of n - 2 triangles for each end, the bottom one in reverse order so that it faces the
    // other way. A square outline gives 4 end triangles and 8 side ones, 12 in all.
    for (int k = 1; k + 1 < n; ++k) {
        b.Triangle(bottom[0], bottom[k + 1], bottom[k]);
        if (!openTop) b.Triangle(top[0], top[k], top[k + 1]);
    }
    // An open box has no volume to tell the inside by: an outline running counter-clockwise points out as built.
    return b.Build(name, !openTop);
}

Ref<Mesh> Box(const std::string& name, float size) {
    const float h = size / 2;
    // Centred on the origin: size 2 spans -1 to 1 on each axis.
    return Prism(name, {{-h, -h}, {h, -h}, {h, h}, {-h, h}}, -h, h);
}

Ref<Mesh> Lathe(const std::string& name, const std::vector<Vector2>& profile, int segments, bool closedProfile,
                bool uvSeam) {
    Builder b;
    const int m = static_cast<int>(profile.size());
    // An open profile's two end points get no ring, as the pole vertices replace them. With 5
    // points, an open profile has rings 1 to 3 and a closed one has rings 0 to 4.
    const int first = closedProfile ? 0 : 1, last = closedProfile ? m - 1 : m - 2;
    const int columns = uvSeam ? segments + 1 : segments;
    std::vector<std::vector<int>> rings(static_cast<size_t>(m));
    for (int i = first; i <= last; ++i) {
        const Vector2& p = profile[static_cast<size_t>(i)];
        const float v = static_cast<float>(i) / static_cast<float>(m - 1);
        for (int j = 0; j < columns; ++j) {
            const double angle = 2 * std::numbers::pi * j / segments;
            Vector3 position{static_cast<float>(p.x * std::cos(angle)), p.y, static_cast<float>(p.x * std::sin(angle))};
            // The seam's copy must sit exactly where the first column is.
            if (j == segments) position = b.vertices[static_cast<size_t>(rings[static_cast<size_t>(i)][0])];
            rings[static_cast<size_t>(i)].push_back(
                b.Add(position, {static_cast<float>(j) / static_cast<float>(segments), v}));
        }
    }
    // The modulo joins a closed profile's last ring to its first.
    auto ring = [&](int i, int j) { return rings[static_cast<size_t>(i % m)][static_cast<size_t>(j)]; };
    // With a seam the last quad ends on the repeated column, where u = 1; without one it wraps
    // round to column 0.
    auto nextColumn = [&](int j) { return uvSeam ? j + 1 : (j + 1) % segments; };
    // Counts the bands between neighbouring rings: 5 points give 5 bands when closed, but 2 when
    // open, since 3 rings have 2 gaps.
    const int quads = closedProfile ? m : m - 3;
    for (int i = first; i < first + quads; ++i) {
        for (int j = 0; j < segments; ++j) {
            const int a = ring(i, j), bb = ring(i, nextColumn(j)), c = ring(i + 1, nextColumn(j)), d = ring(i + 1, j);
            b.Triangle(a, bb, c);
            b.Triangle(a, c, d);
        }
    }
    if (!closedProfile) {
        const int south = b.Add({0, profile.front().y, 0}, {0.5f, 0});
        const int north = b.Add({0, profile.back().y, 0}, {0.5f, 1});
        for (int j = 0; j < segments; ++j) {
            // The two fans run opposite ways round, to match the bands' winding. For an open
            // profile that rises in y, everything faces in at this point, and Build flips it.
            b.Triangle(south, ring(first, nextColumn(j)), ring(first, j));
            b.Triangle(north, ring(last, j), ring(last, nextColumn(j)));
        }
    }
    return b.Build(name);
}

// Asking for 200 gives 14 segments and 7 rings, and so 8 profile points; Lathe makes 5 bands and
// two fans of them, 168 triangles. The smallest result is 4 segments by 2 rings, 8 triangles.
Ref<Mesh> Sphere(const std::string& name, int triangles, bool uvSeam) {
    // 2 * segments * rings triangles, with about twice as many segments as rings.
    const int segments = std::max(4, static_cast<int>(std::lround(std::sqrt(static_cast<double>(triangles)))));
    const int rings = std::max(2, triangles / (2 * segments));
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        // Runs from -90 to 90 degrees, south pole to north. The end radii are set to exactly 0, as
        // the cosine there may round to something else.
        const double angle = std::numbers::pi * i / rings - std::numbers::pi / 2;
        profile.push_back(
            {i == 0 || i == rings ? 0.0f : static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
    return Lathe(name, profile, segments, false, uvSeam);
}

Ref<Mesh> Blob(const std::string& name, int triangles, std::mt19937& random) {
    // Built without the seam, so no two vertices share a position; separately scaled copies would
    // tear the surface open.
    Ref<Mesh> mesh = Sphere(name, triangles);
    std::uniform_real_distribution<float> radius(0.5f, 1.5f);
    std::vector<Vector3> vertices = mesh->vertices();
    // A positive factor keeps each vertex on its own ray from the origin, so the shape stays
    // star-shaped about it.
    for (Vector3& v : vertices) v *= radius(random);
    mesh->SetVertices(std::move(vertices));
    // Bounds and normals still describe the sphere until they are recomputed.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

// Sums a · (b × c) over the triangles, six times each tetrahedron's signed volume. Corners
// (1,0,0), (0,1,0), (0,0,1) give 1, hence 1/6; swapping two of them gives -1/6. For an open mesh
// the result depends on where the origin lies, which is why Prism skips the flip when its top is
// left out.
double Volume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    double sum = 0;
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto triangles = mesh.SubMeshTriangles(s);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const Vector3 &a = v[static_cast<size_t>(triangles[t])], &b = v[static_cast<size_t>(triangles[t + 1])],
                          &c = v[static_cast<size_t>(triangles[t + 2])];
            sum += a.x * (static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y) +
                   a.y * (static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z) +
                   a.z * (static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x);
        }
    }
    return sum / 6;
}

}  // namespace test

#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/Mesh.h"

namespace test {

// Closed triangle meshes for geometry tests and benchmarks, wound so their faces point out (positive volume), with
// normals and UVs.

// `outline` (x, y), extruded along z from z0 to z1; the end faces are fans from the first point, so the outline must
// be visible whole from it. `openTop` leaves out the face at z1.
engine::Ref<engine::Mesh> Prism(const std::string& name, const std::vector<engine::Vector2>& outline, float z0,
                                float z1, bool openTop = false);
// An axis-aligned box.
engine::Ref<engine::Mesh> Box(const std::string& name, float size);
// `profile` (radius, y) turned about the y axis in `segments` steps. A closed profile (a torus's circle) joins its
// ends; an open one must start and end on the axis (radius 0), where a single pole vertex closes it. `uvSeam` repeats
// the first column of vertices at the end with u = 1, as textured meshes do.
engine::Ref<engine::Mesh> Lathe(const std::string& name, const std::vector<engine::Vector2>& profile, int segments,
                                bool closedProfile, bool uvSeam = false);
// A unit sphere of about `triangles` triangles.
engine::Ref<engine::Mesh> Sphere(const std::string& name, int triangles, bool uvSeam = false);

// A star-shaped blob: that sphere with each vertex pushed in or out at random (radius 0.5 to 1.5), closed and
// mostly concave.
engine::Ref<engine::Mesh> Blob(const std::string& name, int triangles, std::mt19937& random);

// The signed volume of the tetrahedra from the origin to each triangle, summed in double: the volume of a closed mesh.
double Volume(const engine::Mesh& mesh);

}  // namespace test

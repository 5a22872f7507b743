/*
 * Checks Matrix4x4 against results worked out by hand or through Quaternion and Vector3, covering
 * composition, inversion, element access and the two kinds of projection. The transform tests
 * share one constant table of position, Euler and scale, and each loop builds its matrix from a
 * row with TRS, so a new row has to satisfy three tests at once. Points go through Near and
 * rotations through SameRotation, while whole matrices are compared by MatrixNear or, for fallback
 * results, by equality. The later tests build on the same product order to check a full camera
 * chain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Matrix4x4.h"

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

::testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        // The comparison is written as a negated <= so that a NaN element fails: every comparison
        // with NaN is false, and a plain > test would let it through.
        if (!(std::fabs(actual.m[i] - expected.m[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "element " << i << " is " << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from the identity to uneven scale and a mirror. The 0.01 scale has a determinant of
// only 1e-6, so an inverse that took small determinants for singular would fail on it.
const std::vector<TrsCase> kTransforms = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-5.0f, 0.5f, 10.0f}, {30.0f, -45.0f, 60.0f}, {2.0f, 0.5f, 3.0f}},
    {{100.0f, -200.0f, 50.0f}, {90.0f, 10.0f, 0.0f}, {0.01f, 0.01f, 0.01f}},
    {{0.0f, 1.0f, 0.0f}, {10.0f, 20.0f, 30.0f}, {-1.0f, 2.0f, 1.0f}},  // mirrored
};

TEST(Matrix4x4Test, TrsTimesItsInverseIsIdentity) {
    for (const auto& c : kTransforms) {
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(MatrixNear(trs * trs.inverse(), Matrix4x4::identity(), 1e-4f))
            << "TRS " << ::testing::PrintToString(c.position) << ::testing::PrintToString(c.euler);
        EXPECT_TRUE(MatrixNear(trs.inverse() * trs, Matrix4x4::identity(), 1e-4f));
    }
}

TEST(Matrix4x4Test, MultiplyPointOfTrsScalesThenRotatesThenTranslates) {
    const std::vector<Vector3> points = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, -2.0f, 3.0f}};
    for (const auto& c : kTransforms) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, rotation, c.scale);
        for (const Vector3& p : points) {
            // Builds the expected point without a matrix. In the second row (1, 0, 0) keeps its
            // length, yaws 90 degrees to (0, 0, -1) and moves by (1, 2, 3) to (1, 2, 2).
            // MultiplyVector is compared without the position, because a direction must not be
            // translated.
            const Vector3 byHand = rotation * Vector3::Scale(c.scale, p) + c.position;
            EXPECT_TRUE(Near(trs.MultiplyPoint(p), byHand, 1e-4f));
            EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), byHand, 1e-4f));
            EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-4f));
            // With w = 1 the translation column counts in full. The bottom row of a TRS matrix is
            // (0, 0, 0, 1), so w stays 1 and the result needs no divide.
            const Vector4 homogeneous = trs * Vector4(p, 1.0f);
            EXPECT_TRUE(Near(Vector3(homogeneous), byHand, 1e-4f));
            EXPECT_FLOAT_EQ(homogeneous.w, 1.0f);
        }
    }
}

TEST(Matrix4x4Test, ProductsApplyTheRightHandSideFirst) {
    const Matrix4x4 translate = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
    const Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Matrix4x4 scale = Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
    // Rotating first turns (0, 0, 1) into (1, 0, 0), and the move then gives 11 on x. In the other
    // order the moved point (10, 0, 1) is swung round to (1, 0, -10).
    EXPECT_TRUE(Near((translate * rotate).MultiplyPoint(Vector3::forward()), Vector3(11.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near((rotate * translate).MultiplyPoint(Vector3::forward()), Vector3(1.0f, 0.0f, -10.0f)));
    EXPECT_TRUE(MatrixNear(
        translate * rotate * scale,
        Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one() * 2.0f), 1e-6f));
}

TEST(Matrix4x4Test, DecomposesTrsIntoScaleAndRotation) {
    for (const auto& c : kTransforms) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, rotation, c.scale);
        // A minus on y alone gives the same matrix as a minus on x plus a half turn about z, so
        // the matrix can't tell which axis was mirrored. The check relies on the mirrored row
        // having its minus on x.
        EXPECT_TRUE(Near(trs.lossyScale(), c.scale, 1e-4f));
        if (c.scale.x > 0.0f) {
            EXPECT_TRUE(SameRotation(trs.rotation(), rotation, 0.01f));
        }
        EXPECT_TRUE(Near(Vector3(trs.GetColumn(3)), c.position, 1e-4f));
    }
    // A mirror keeps forward and up, so the rotation is unchanged and the mirror shows up in the scale.
    const Matrix4x4 mirrored =
        Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0.0f, 30.0f, 0.0f), {-2.0f, 1.0f, 1.0f});
    EXPECT_TRUE(SameRotation(mirrored.rotation(), Quaternion::Euler(0.0f, 30.0f, 0.0f), 0.01f));
    // A zero matrix has no axes to read a direction from, so the rotation falls back to identity.
    EXPECT_EQ(Matrix4x4::zero().rotation(), Quaternion::identity());
}

TEST(Matrix4x4Test, SingularMatricesInvertToZero) {
    // A zero x scale flattens space onto a plane, making the determinant 0, and no matrix can undo
    // that. The zero matrix is the answer callers can test for.
    const Matrix4x4 flat =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {0.0f, 1.0f, 1.0f});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    // Small is not singular: a tiny uniform scale still inverts.
    const Matrix4x4 tiny = Matrix4x4::Scale(Vector3::one() * 1e-3f);
    // The determinant here is about 1e-9, so a fixed cutoff above that would reject a valid
    // matrix. The elements are near 1000, so the 1e-2 tolerance is a relative error of 1e-5.
    EXPECT_TRUE(MatrixNear(tiny.inverse(), Matrix4x4::Scale(Vector3::one() * 1000.0f), 1e-2f));
}

TEST(Matrix4x4Test, RowsColumnsAndTranspose) {
    Matrix4x4 matrix;
    matrix.SetColumn(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(matrix.GetColumn(1), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(matrix(2, 1), 3.0f);
    // The flat index is column * 4 + row, so row 2 of column 1 sits at 1 * 4 + 2 = 6.
    EXPECT_EQ(matrix[6], 3.0f);  // column-major
    EXPECT_EQ(matrix.transpose().GetRow(1), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    matrix.SetRow(3, {0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(matrix.GetRow(3), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(matrix.isIdentity());
    EXPECT_TRUE(Matrix4x4().isIdentity());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).determinant(), 24.0f);
    // Indices are checked at both ends: 0 to 3 for rows and columns, 0 to 15 for the flat index.
    EXPECT_THROW(matrix.GetColumn(4), std::out_of_range);
    EXPECT_THROW(matrix(0, -1), std::out_of_range);
    EXPECT_THROW(matrix[16], std::out_of_range);
}

struct ProjectionCase {
    Vector3 viewPoint;
    Vector3 ndc;
};

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const float zNear = 0.3f;
    const float zFar = 1000.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the visible height at depth d is d * tan(fov / 2), about 0.173 at the near plane and
    // 577 at the far one. Multiplying by the aspect gives the half width.
    const float halfHeightNear = zNear * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const float halfHeightFar = zFar * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // Depth runs from -1 at the near plane to 1 at the far one. At a fixed depth x and y scale
    // linearly, so halfway to the right edge reads 0.5.
    const std::vector<ProjectionCase> cases = {
        {{0.0f, 0.0f, zNear}, {0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, zFar}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, halfHeightNear, zNear}, {0.0f, 1.0f, -1.0f}},
        {{-halfHeightNear * aspect, -halfHeightNear, zNear}, {-1.0f, -1.0f, -1.0f}},
        {{halfHeightFar * aspect, halfHeightFar, zFar}, {1.0f, 1.0f, 1.0f}},
        {{halfHeightFar * aspect * 0.5f, 0.0f, zFar}, {0.5f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(projection.MultiplyPoint(c.viewPoint), c.ndc, 1e-3f)) << ::testing::PrintToString(c.viewPoint);
        EXPECT_NEAR((projection * Vector4(c.viewPoint, 1.0f)).w, c.viewPoint.z, 1e-3f);  // clip w is the depth
    }
    EXPECT_LT((projection * Vector4(0.0f, 0.0f, -1.0f, 1.0f)).w, 0.0f);  // behind the camera
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
    const Matrix4x4 projection = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.5f, 20.0f);
    EXPECT_TRUE(Near(projection.MultiplyPoint({-4.0f, -3.0f, 0.5f}), {-1.0f, -1.0f, -1.0f}, 1e-5f));
    EXPECT_TRUE(Near(projection.MultiplyPoint({4.0f, 3.0f, 20.0f}), {1.0f, 1.0f, 1.0f}, 1e-5f));
    // Ortho is linear in depth too: 10.25 is midway between 0.5 and 20 and maps to 0.
    EXPECT_TRUE(Near(projection.MultiplyPoint({2.0f, 0.0f, 10.25f}), {0.5f, 0.0f, 0.0f}, 1e-5f));
}

TEST(Matrix4x4Test, CameraPipelineKeepsRightUpAndDepth) {
    // A camera at (0, 2, -10) turned to look along +X: its right is world back (-Z).
    const Quaternion cameraRotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // The inverse of the camera's placement takes world points into camera space. It stands on the
    // right of the product below so that it applies before the projection.
    const Matrix4x4 view = Matrix4x4::TRS({0.0f, 2.0f, -10.0f}, cameraRotation, Vector3::one()).inverse();
    const Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, 1.0f, 0.1f, 100.0f) * view;
    const Vector3 ahead = viewProjection.MultiplyPoint({5.0f, 2.0f, -10.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(viewProjection.MultiplyPoint({5.0f, 2.0f, -11.0f}).x, 0.0f);      // to the camera's right
    EXPECT_GT(viewProjection.MultiplyPoint({5.0f, 3.0f, -10.0f}).y, 0.0f);      // above
    EXPECT_LT(ahead.z, viewProjection.MultiplyPoint({50.0f, 2.0f, -10.0f}).z);  // farther is deeper
    // LookAt returns a placement, not a view matrix, so it is inverted first. The target then lies
    // 5 units straight ahead.
    EXPECT_TRUE(Near(
        Matrix4x4::LookAt({0.0f, 2.0f, -10.0f}, {5.0f, 2.0f, -10.0f}).inverse().MultiplyPoint({5.0f, 2.0f, -10.0f}),
        {0.0f, 0.0f, 5.0f}, 1e-4f));
}

TEST(Matrix4x4Test, DegenerateProjectionsAreIdentity) {
    // Each call breaks one precondition, such as a zero aspect, a field of view of 0 or 180, or
    // equal planes. The formula would divide by zero or use an unbounded tangent, so identity is
    // returned instead.
    EXPECT_TRUE(Matrix4x4::Perspective(60.0f, 0.0f, 0.1f, 100.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(0.0f, 1.0f, 0.1f, 100.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(180.0f, 1.0f, 0.1f, 100.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60.0f, 1.0f, 1.0f, 1.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60.0f, 1.0f, 0.0f, 100.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f).isIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f).isIdentity());
}

TEST(Matrix4x4Test, MultiplyPointWithZeroWSkipsTheDivide) {
    Matrix4x4 matrix;
    // With a zero bottom row w is 0 for every point. The upper rows are still identity, so the
    // undivided result is the input point.
    matrix.SetRow(3, Vector4::zero());
    const Vector3 result = matrix.MultiplyPoint({1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(mathtest::IsFinite(result));
    EXPECT_EQ(result, Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace engine

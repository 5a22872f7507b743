#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

class FieldVisitor;

// 4x4 matrix acting on column vectors (M * v), stored column-major: m[column * 4 + row].
//
// Camera conventions (the camera code relies on these):
// - View space is left-handed like the world: +X right, +Y up, and the camera looks down +Z. Nothing is mirrored.
// - The view (world-to-camera) matrix is the inverse of the camera's unit-scale transform:
//       view = Matrix4x4::TRS(cameraPosition, cameraRotation, Vector3::one()).inverse()
// - Perspective and Ortho map view space to OpenGL-style clip space: after the divide by w, x and y run over
//   [-1, 1] with +Y up, and z runs from -1 on the near plane to +1 on the far plane. Perspective's clip w is the view
//   z, so points in front of the camera have w > 0. NDC is left-handed too.
// - Clip = projection * view * world point; MultiplyPoint does the divide.
struct Matrix4x4 {
    float m[16];

    // A default-constructed matrix is the identity.
    constexpr Matrix4x4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();

    // Row and column 0..3, index 0..15 (column-major); anything else throws std::out_of_range.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    float operator[](int index) const;
    float& operator[](int index);
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Translation * rotation * scale: scales first, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Object-to-world transform of something at `from` looking at `to` (not a view matrix: invert it for one).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up());
    // Degenerate parameters (fov outside (0, 180), aspect, near or far <= 0, near == far, non-finite values) give
    // the identity.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Degenerate parameters (left == right, bottom == top, near == far, non-finite values) give the identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // A singular matrix inverts to the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // Lengths of the basis columns; x is negative when the matrix mirrors. Exact for TRS matrices only.
    Vector3 lossyScale() const;
    // The rotation that best matches the forward and up columns; identity if the matrix has no forward axis.
    Quaternion rotation() const;

    // Full transform with the divide by w; a w of 0 leaves x, y and z undivided.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform, ignoring the bottom row: the fast path for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only: for directions.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // As content and save files write a matrix: one field per entry, "m<row><column>" ("m03" is the x offset), so
    // a listed matrix names only what differs from the identity.
    void VisitFields(FieldVisitor& visitor);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, const Vector4& vector);
// Equal when every column compares equal as a Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine

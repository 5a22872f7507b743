/*
 * Builds, combines, inverts and applies 4x4 transforms held as sixteen floats in column-major
 * order. The builders mostly start from the default identity and overwrite the entries they need,
 * so untouched entries, above all the bottom row, matter to the result. Rotations come in through
 * Rotate and go back out through rotation(), both leaning on Quaternion. Inverse and determinant
 * pass through a double-precision glm copy, while products and point transforms work directly on
 * the floats.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <glm/glm.hpp>
#include <stdexcept>

#include "platform/core/Fields.h"

namespace engine {

namespace {

void CheckIndex(int index, int count, const char* message) {
    if (index < 0 || index >= count) throw std::out_of_range(message);
}

// glm also indexes by column first, so entries copy across without a transpose. Doubles keep the
// determinant's cancelling products from losing the precision that inverse() needs for its
// singularity test.
glm::dmat4 ToGlm(const Matrix4x4& matrix) {
    glm::dmat4 result(1.0);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result[column][row] = matrix.m[column * 4 + row];
    }
    return result;
}

bool AllFinite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
    : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
        column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

// The default constructor yields the identity, so each entry has to be cleared.
Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 result;
    for (float& value : result.m) value = 0.0f;
    return result;
}

// The checks run before the access, since a bad row could still land inside the array: row 5,
// column 0 would read m[5], which is row 1 of column 1. A valid example is (1, 3), which reads
// m[13], the y offset.
float Matrix4x4::operator()(int row, int column) const {
    CheckIndex(row, 4, "Matrix4x4 row must be 0..3");
    CheckIndex(column, 4, "Matrix4x4 column must be 0..3");
    return m[column * 4 + row];
}

float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row, 4, "Matrix4x4 row must be 0..3");
    CheckIndex(column, 4, "Matrix4x4 column must be 0..3");
    return m[column * 4 + row];
}

float Matrix4x4::operator[](int index) const {
    CheckIndex(index, 16, "Matrix4x4 index must be 0..15");
    return m[index];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "Matrix4x4 index must be 0..15");
    return m[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4, "Matrix4x4 column must be 0..3");
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "Matrix4x4 row must be 0..3");
    // Neighbours in a row lie four entries apart, because storage runs down the columns.
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, 4, "Matrix4x4 column must be 0..3");
    m[index * 4] = column.x;
    m[index * 4 + 1] = column.y;
    m[index * 4 + 2] = column.z;
    m[index * 4 + 3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, 4, "Matrix4x4 row must be 0..3");
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 result = Rotate(rotation);
    // Scaling whole columns equals multiplying by a scale matrix on the right, so scale acts along
    // the object's own axes before the rotation. Stopping at row 3 leaves the bottom row at 0, 0,
    // 0, 1, as MultiplyPoint3x4 assumes.
    for (int row = 0; row < 3; ++row) {
        result.m[row] *= scale.x;
        result.m[4 + row] *= scale.y;
        result.m[8 + row] *= scale.z;
    }
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 result;
    result.m[12] = offset.x;
    result.m[13] = offset.y;
    result.m[14] = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below hold for unit quaternions only. A zero or non-finite quaternion
    // normalizes to the identity, so it gives the identity matrix.
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result;
    // Each column is the image of one axis. For 90 degrees about Y, yy and wy are 0.5, so m[0] =
    // 0, m[2] = -1, m[8] = 1 and m[10] = 0: +Z turns to +X and +X to -Z.
    result.m[0] = 1.0f - 2.0f * (yy + zz);
    result.m[1] = 2.0f * (xy + wz);
    result.m[2] = 2.0f * (xz - wy);
    result.m[4] = 2.0f * (xy - wz);
    result.m[5] = 1.0f - 2.0f * (xx + zz);
    result.m[6] = 2.0f * (yz + wx);
    result.m[8] = 2.0f * (xz + wy);
    result.m[9] = 2.0f * (yz - wx);
    result.m[10] = 1.0f - 2.0f * (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 result;
    result.m[0] = scale.x;
    result.m[5] = scale.y;
    result.m[10] = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When from equals to there is no direction to look in, and LookRotation falls back to the
    // identity rotation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The negated comparisons sit beside the finite check so that NaN is rejected too. zNear
    // greater than zFar is accepted; the depth formulas still send near to -1 and far to +1.
    if (!AllFinite({fovDegrees, aspect, zNear, zFar}) || !(fovDegrees > 0.0f && fovDegrees < 180.0f) ||
        !(aspect > 0.0f) || !(zNear > 0.0f) || !(zFar > 0.0f) || zNear == zFar) {
        return identity();
    }
    // Dividing by 360 rather than 180 converts to radians and halves the angle in one step. A fov
    // of 90 gives a focal of 1.
    const double focal = 1.0 / std::tan(fovDegrees * (3.14159265358979323846 / 360.0));
    const double depth = double(zFar) - double(zNear);
    // Starting from zero rather than the identity matters: m[15] has to be 0 so that clip w is the
    // view z alone.
    Matrix4x4 result = zero();
    result.m[0] = static_cast<float>(focal / aspect);
    result.m[5] = static_cast<float>(focal);
    result.m[10] = static_cast<float>((double(zFar) + zNear) / depth);
    result.m[11] = 1.0f;
    // With near 1 and far 3, m[10] = 2 and m[14] = -3. A point at z = 1 gives (2 - 3) / 1 = -1,
    // and one at z = 3 gives (6 - 3) / 3 = 1.
    result.m[14] = static_cast<float>(-2.0 * zFar * zNear / depth);
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (!AllFinite({left, right, bottom, top, zNear, zFar}) || left == right || bottom == top || zNear == zFar) {
        return identity();
    }
    const double width = double(right) - left;
    const double height = double(top) - bottom;
    const double depth = double(zFar) - zNear;
    // The identity's bottom row stays, so w remains 1 and the divide changes nothing. For left 0
    // and right 10, m[0] = 0.2 and m[12] = -1, which sends x = 0 to -1 and x = 10 to 1.
    Matrix4x4 result;
    result.m[0] = static_cast<float>(2.0 / width);
    result.m[5] = static_cast<float>(2.0 / height);
    result.m[10] = static_cast<float>(2.0 / depth);
    result.m[12] = static_cast<float>(-(double(right) + left) / width);
    result.m[13] = static_cast<float>(-(double(top) + bottom) / height);
    result.m[14] = static_cast<float>(-(double(zFar) + zNear) / depth);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::dmat4 source = ToGlm(*this);
    const double det = glm::determinant(source);
    // Singular when the volume is negligible against the column lengths (Hadamard's bound), whatever the scale.
    double bound = 1.0;
    for (int column = 0; column < 4; ++column) bound *= glm::length(source[column]);
    // The test is relative to the columns' size: a uniform scale of 0.001 has a determinant of
    // only 1e-9, but the bound is 1e-9 as well, so it still inverts. Two parallel columns bring
    // the determinant to about 0 and give the zero matrix.
    if (!std::isfinite(det) || bound == 0.0 || std::fabs(det) <= 1e-12 * bound) return zero();
    const glm::dmat4 inverted = glm::inverse(source);
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result.m[column * 4 + row] = static_cast<float>(inverted[column][row]);
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result.m[column * 4 + row] = m[row * 4 + column];
    }
    return result;
}

float Matrix4x4::determinant() const {
    return static_cast<float>(glm::determinant(ToGlm(*this)));
}

// Compares exactly, without a tolerance, so a matrix multiplied by its inverse may fail on
// rounding alone.
bool Matrix4x4::isIdentity() const {
    const Matrix4x4 unit;
    for (int i = 0; i < 16; ++i) {
        if (m[i] != unit.m[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 column0(m[0], m[1], m[2]);
    const Vector3 column1(m[4], m[5], m[6]);
    const Vector3 column2(m[8], m[9], m[10]);
    // A negative triple product means an odd number of axes is mirrored. Which one cannot be told
    // from the columns, so x takes the sign: a scale of (1, -2, 3) reads back as (-1, 2, 3).
    const float mirror = Vector3::Dot(Vector3::Cross(column0, column1), column2) < 0.0f ? -1.0f : 1.0f;
    return {mirror * column0.magnitude(), column1.magnitude(), column2.magnitude()};
}

// LookRotation normalizes its inputs, so scale drops out, and it rebuilds the right axis from the
// other two. The x column is therefore ignored; when it points the opposite way, that shows up as
// the negative x of lossyScale(), and for a TRS matrix with nonzero scales the two results belong
// together.
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(Vector3(m[8], m[9], m[10]), Vector3(m[4], m[5], m[6]));
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector3 result = MultiplyPoint3x4(point);
    const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
    // For an affine matrix w is 1 and the divide has no effect. With a perspective matrix w is the
    // view z, which reaches 0 in the camera's own plane.
    if (w == 0.0f) return result;
    return result / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

// Leaves out the fourth column, so translation does not move a direction. The result is not
// renormalized and keeps any scale.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z, m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Each result column is a applied to the matching column of b, so a * b transforms by
            // b first and then by a.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& matrix, const Vector4& vector) {
    const float* m = matrix.m;
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z + m[12] * vector.w,
            m[1] * vector.x + m[5] * vector.y + m[9] * vector.z + m[13] * vector.w,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z + m[14] * vector.w,
            m[3] * vector.x + m[7] * vector.y + m[11] * vector.z + m[15] * vector.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

void Matrix4x4::VisitFields(FieldVisitor& visitor) {
    // The names must follow the storage order, down each column: entry 12 is "m03", the x offset.
    // They are also the field names in content and save files, so changing one stops existing data
    // from matching it.
    static constexpr const char* kNames[16] = {"m00", "m10", "m20", "m30", "m01", "m11", "m21", "m31",
                                               "m02", "m12", "m22", "m32", "m03", "m13", "m23", "m33"};
    for (int i = 0; i < 16; ++i) visitor(kNames[i], m[i]);
}

}  // namespace engine

/*
 * Creates, converts, blends and applies rotations held as float quaternions. Most of the work is
 * done in double and narrowed to float at the end, so errors do not build up inside a formula.
 * Degenerate input mostly falls back to the identity instead of spreading NaN. A quaternion and
 * its negation are the same rotation, which is why comparisons and blends look at the sign of the
 * dot product. Euler angles follow one order throughout, roll about Z, then pitch about X, then
 * yaw about Y, and eulerAngles and Euler have to agree on it.
 */
#include "platform/math/Quaternion.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;
// Below this cos(pitch) the yaw and roll axes line up and only their sum is known.
constexpr double kGimbalLockCos = 1e-4;

Quaternion MakeQuaternion(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    // fmod keeps the sign of its input, so negative angles are lifted by a turn: -30 becomes 330.
    if (degrees < 0.0) degrees += 360.0;
    // Adding 0.0f turns a negative zero into a plain one. Narrowing can also round a value just
    // under 360 up to 360.0f, which the next line folds back to 0 to keep the range [0, 360).
    const float wrapped = static_cast<float>(degrees) + 0.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation whose columns are the orthonormal basis (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double trace = m00 + m11 + m22;
    // The trace equals 4w^2 - 1, so s is 4w here. Each branch divides by a component that is well
    // away from zero; a half turn has w = 0 and would divide by zero in this one. For the
    // identity, trace = 3, s = 4 and w = 1.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        return MakeQuaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
    }
    // The largest diagonal entry marks the largest of x, y and z. A half turn about X has the
    // diagonal 1, -1, -1, so s = 4 and x = 1.
    if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return MakeQuaternion(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return MakeQuaternion((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
    }
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return MakeQuaternion((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

}  // namespace

float Quaternion::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index must be 0, 1, 2 or 3");
    }
}

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index must be 0, 1, 2 or 3");
    }
}

void Quaternion::Set(float inX, float inY, float inZ, float inW) {
    x = inX;
    y = inY;
    z = inZ;
    w = inW;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // normalized() has rounded to float, so the length is divided out once more in double before
    // the entries are formed.
    const double length = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    const double qx = q.x / length, qy = q.y / length, qz = q.z / length, qw = q.w / length;
    // Entries of R = Ry * Rx * Rz that isolate each angle.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // m10 and m11 are cos(pitch) times the sine and cosine of roll, so their length is cos(pitch),
    // never negative. Pitch thus comes out between -90 and 90 before wrapping, and a steeper pitch
    // reads back as an equivalent set of angles.
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Here m02, m22, m10 and m11 are all close to zero and their atan2 would be noise. Roll stays
    // 0 and the first column gives the whole turn as yaw: Euler(90, 30, 10) reads back as about
    // (90, 20, 0).
    if (cosPitch < kGimbalLockCos) {
        yaw = std::atan2(-m20, m00);
    } else {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quaternion::SetEulerAngles(const Vector3& euler) {
    *this = Euler(euler);
}

Quaternion Quaternion::normalized() const {
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // Written as a negated comparison so that a NaN length also ends up at the identity.
    if (!(length > 1e-30) || !std::isfinite(length)) return identity();
    return MakeQuaternion(x / length, y / length, z / length, w / length);
}

void Quaternion::Normalize() {
    *this = normalized();
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const double sinHalf = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    // Without a rotation the axis is undefined, so a fixed unit axis is returned rather than
    // dividing by zero.
    if (sinHalf < 1e-9) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    // The angle runs from 0 to 360 and passes 180 when w is negative: the negation of a 90 degree
    // turn about +X is reported as 270 about -X, the same rotation.
    angle = static_cast<float>(2.0 * std::atan2(sinHalf, double(q.w)) * kRadToDeg);
    axis = {static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf), static_cast<float>(q.z / sinHalf)};
}

// Takes degrees. Each axis contributes the sine and cosine of its half angle, so Euler(0, 90, 0)
// gives about (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Expanded qY * qX * qZ.
    return MakeQuaternion(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                          cy * cx * cz + sy * sx * sz);
}

Quaternion Quaternion::Euler(const Vector3& euler) {
    return Euler(euler.x, euler.y, euler.z);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12 || !std::isfinite(length)) return identity();
    const double half = angle * kDegToRad * 0.5;
    // Dividing by the length here lets axis have any usable length: for 90 degrees about (0, 2,
    // 0), s is 0.7071 / 2 and y comes out as 0.7071.
    const double s = std::sin(half) / length;
    return MakeQuaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up.normalized(), f);
    // Both inputs are unit length, so this is the sine of the angle between them. When up is zero
    // or (nearly) parallel to forward it fixes no right axis, and the shortest turn from +Z is
    // used instead.
    if (r.magnitude() < 1e-5f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // The up axis is rebuilt from the other two, so the caller's up need not be perpendicular to
    // forward; it only chooses the roll.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const double fromLength = std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
    const double toLength = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
    if (fromLength < 1e-12 || toLength < 1e-12 || !std::isfinite(fromLength) || !std::isfinite(toLength)) {
        return identity();
    }
    const double ax = from.x / fromLength, ay = from.y / fromLength, az = from.z / fromLength;
    const double bx = to.x / toLength, by = to.y / toLength, bz = to.z / toLength;
    // Half-way quaternion: (a x b, 1 + a.b), exact in double down to (nearly) opposite directions.
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double w = 1.0 + ax * bx + ay * by + az * bz;
    const double length = std::sqrt(cx * cx + cy * cy + cz * cz + w * w);
    // From +X to +Y the cross product is (0, 0, 1) and w is 1, giving (0, 0, 0.7071, 0.7071), a
    // quarter turn about Z. Only for opposite directions do both parts vanish together.
    if (length > 1e-9) return MakeQuaternion(cx / length, cy / length, cz / length, w / length);
    // Opposite: turn half a circle about the perpendicular closest to up, keeping a level object level.
    double px = -ax * ay, py = 1.0 - ay * ay, pz = -az * ay;
    // from itself points along up or down, so up has no perpendicular part left; the X axis takes
    // its place.
    if (px * px + py * py + pz * pz < 1e-6) {
        px = 1.0 - ax * ax;
        py = -ay * ax;
        pz = -az * ax;
    }
    const double pLength = std::sqrt(px * px + py * py + pz * pz);
    return MakeQuaternion(px / pLength, py / pLength, pz / pLength, 0.0);
}

// Dividing the conjugate by the squared length gives the true inverse for quaternions that are not
// unit length too. The 1e-60 limit is the square of the one in normalized().
Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const double sqrLength = double(rotation.x) * rotation.x + double(rotation.y) * rotation.y +
                             double(rotation.z) * rotation.z + double(rotation.w) * rotation.w;
    if (!(sqrLength > 1e-60) || !std::isfinite(sqrLength)) return identity();
    return MakeQuaternion(-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength,
                          rotation.w / sqrLength);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion na = a.normalized();
    const Quaternion nb = b.normalized();
    // The absolute value treats a quaternion and its negation as one, so the angle never exceeds
    // 180. Near-equal rotations return an exact 0 below, which RotateTowards tests for.
    const double dot = std::fabs(double(na.x) * nb.x + double(na.y) * nb.y + double(na.z) * nb.z + double(na.w) * nb.w);
    if (dot > 1.0 - kEpsilon) return 0.0f;
    return static_cast<float>(2.0 * std::acos(dot) * kRadToDeg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion na = a.normalized();
    Quaternion nb = b.normalized();
    double dot = double(na.x) * nb.x + double(na.y) * nb.y + double(na.z) * nb.z + double(na.w) * nb.w;
    // Negating one end keeps its rotation but makes the blend take the shorter way round.
    if (dot < 0.0) {
        nb = {-nb.x, -nb.y, -nb.z, -nb.w};
        dot = -dot;
    }
    double weightA = 1.0 - t;
    double weightB = t;
    // Close rotations: the sine ratio loses precision and a straight blend is as good.
    if (dot < 0.9995) {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        // theta is half the angle between the rotations. For two that are 90 degrees apart and t =
        // 0.5, both weights are sin(22.5) / sin(45), about 0.541.
        weightA = std::sin((1.0 - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    return MakeQuaternion(weightA * na.x + weightB * nb.x, weightA * na.y + weightB * nb.y,
                          weightA * na.z + weightB * nb.z, weightA * na.w + weightB * nb.w)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A straight blend, normalized afterwards: cheaper than the spherical form, but the turning speed
// varies along the way. The inputs are not normalized first, so a longer one pulls harder.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float weightA = 1.0f - t;
    const float weightB = t * sign;
    return Quaternion(weightA * a.x + weightB * b.x, weightA * a.y + weightB * b.y, weightA * a.z + weightB * b.z,
                      weightA * a.w + weightB * b.w)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below away from zero.
    if (angle == 0.0f) return to;
    // Capping at 1 stops the turn at to: 90 degrees apart with a limit of 30 gives t = 1/3. A
    // negative limit turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// The product applies rhs first, then lhs. It is not renormalized, so long chains drift from unit
// length through rounding.
Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// Expands q * p * inverse(q) into two cross products, which holds for a unit rotation only. For 90
// degrees about Y and point (0, 0, 1), t is (1.414, 0, 0) and the sum is (0, 0, 1) + (1, 0, 0) +
// (0, 0, -1) = (1, 0, 0).
Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
}

Quaternion& operator*=(Quaternion& lhs, const Quaternion& rhs) {
    return lhs = lhs * rhs;
}

// Compares rotations rather than components, so q equals -q. The dot product measures the angle
// between them only when both are unit length; lengths are not divided out here.
bool operator==(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - Quaternion::kEpsilon;
}

}  // namespace engine

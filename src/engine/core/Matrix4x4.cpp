/*
 * Carries out the matrix work that the header only declares: checked element access, inversion,
 * taking a transform apart, building transforms and projections, products and comparison. Access
 * by a caller's index is range-checked and then goes through a table of member pointers, while
 * whole-matrix work bit-casts the fields to an array or a glm matrix. Both routes share one
 * numbering, row + column * 4, and must keep agreeing on it. The builders start from the identity
 * or from `zero`, and that choice decides the elements they leave unset.
 */
#include "engine/core/Matrix4x4.h"

#include <bit>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Error.h"
#include "engine/core/Number.h"

namespace Vantor {
namespace {

// Only the sizes are checked here. The bit casts also depend on the fields being declared column
// by column, so reordering them in the struct would still compile and would mix up the elements.
static_assert(sizeof(Matrix4x4) == sizeof(glm::mat4), "both are 16 floats, column by column");
static_assert(sizeof(Matrix4x4) == sizeof(std::array<float, 16>));

// The elements in column-major order, reached without pointer arithmetic across fields.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

glm::mat4 ToGlm(const Matrix4x4& m) {
    return std::bit_cast<glm::mat4>(m);
}

Matrix4x4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix4x4>(m);
}

void CheckIndex(int index, int limit, const char* what) {
    if (index < 0 || index >= limit) {
        throw IndexError(Format("Matrix4x4 {} {} is out of range 0..{}", what, index, limit - 1));
    }
}

} // namespace

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still land inside the table:
    // row 5, column 0 would give index 5, which is m11.
    CheckIndex(row, 4, "row");
    CheckIndex(column, 4, "column");
    return this->*kElements[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    // Constness is dropped only to share the checked lookup; the element is returned by value and
    // nothing is written.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "index");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}

std::array<float, 16> Matrix4x4::ToArray() const noexcept {
    return std::bit_cast<std::array<float, 16>>(*this);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4, "column");
    int first = index * 4;
    return {this->*kElements[first], this->*kElements[first + 1], this->*kElements[first + 2],
            this->*kElements[first + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "row");
    // Neighbours in a row are four apart: row 1 reads elements 1, 5, 9 and 13, which are m10 to
    // m13.
    return {this->*kElements[index], this->*kElements[index + 4], this->*kElements[index + 8],
            this->*kElements[index + 12]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckIndex(index, 4, "column");
    for (int row = 0; row < 4; ++row) {
        this->*kElements[index * 4 + row] = column[row];
    }
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckIndex(index, 4, "row");
    for (int column = 0; column < 4; ++column) {
        this->*kElements[index + column * 4] = row[column];
    }
}

Matrix4x4 Matrix4x4::inverse() const noexcept {
    glm::mat4 m = ToGlm(*this);
    float det = glm::determinant(m);
    // A NaN determinant compares unequal to 0, so the finite test is needed too. It also catches
    // overflow: a uniform scale of 1e13 has determinant 1e39, beyond float, and gives `zero`.
    if (det == 0.0f || !std::isfinite(det)) {
        return zero;
    }
    return FromGlm(glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const noexcept {
    std::array<float, 16> elements = ToArray();
    std::array<float, 16> transposed;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            transposed[column + row * 4] = elements[row + column * 4];
        }
    }
    return std::bit_cast<Matrix4x4>(transposed);
}

float Matrix4x4::determinant() const noexcept {
    return glm::determinant(ToGlm(*this));
}

bool Matrix4x4::isIdentity() const noexcept {
    // Exact, unlike `operator==`: small rounding errors, as left by multiplying a matrix by its
    // inverse, make this false.
    return ToArray() == identity.ToArray();
}

Vector3 Matrix4x4::lossyScale() const noexcept {
    Vector3 axisX{m00, m10, m20};
    Vector3 axisY{m01, m11, m21};
    Vector3 axisZ{m02, m12, m22};
    // Lengths lose the sign, so the triple product of the axes supplies it. Which axis was flipped
    // cannot be told: a scale of (1, -1, 1) comes back as (-1, 1, 1), and two flips cancel out.
    float mirror = Vector3::Dot(Vector3::Cross(axisX, axisY), axisZ) < 0.0f ? -1.0f : 1.0f;
    return {mirror * axisX.magnitude(), axisY.magnitude(), axisZ.magnitude()};
}

Quaternion Matrix4x4::rotation() const noexcept {
    // Column 0 is not read. That fits `lossyScale`, which reports mirroring on x, the axis left
    // out here.
    return Quaternion::LookRotation({m02, m12, m22}, {m01, m11, m21});
}

bool Matrix4x4::ValidTRS() const noexcept {
    for (float element : ToArray()) {
        if (!std::isfinite(element)) {
            return false;
        }
    }
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) {
        return false;
    }
    // Normalising first makes the tolerance below an angle, independent of the scale.
    Vector3 axes[3] = {Vector3(m00, m10, m20).normalized(), Vector3(m01, m11, m21).normalized(),
                       Vector3(m02, m12, m22).normalized()};
    for (int i = 0; i < 3; ++i) {
        // A zero axis has a dot product of 0 with everything and would otherwise pass as
        // perpendicular.
        if (axes[i] == Vector3::zero) {
            return false;
        }
        // The pairs are 0-1, 1-2 and 2-0. The limit allows about 0.006 degrees off a right angle;
        // handedness is not tested, so mirrored matrices pass.
        if (std::fabs(Vector3::Dot(axes[i], axes[(i + 1) % 3])) > 1e-4f) {
            return false;
        }
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const noexcept {
    Vector4 result = *this * Vector4(point, 1.0f);
    // For an affine matrix w is 1. Under `Perspective` w is -z, so a point at z = -5 is divided by
    // 5.
    return Vector3(result.x, result.y, result.z) / result.w;
}

std::string Matrix4x4::ToString() const {
    return ToString("F5");
}

std::string Matrix4x4::ToString(std::string_view format) const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The qualifier is needed because the member `ToString` hides the namespace's
            // function.
            text += Vantor::ToString((*this)(row, column), format);
            text += column < 3 ? '\t' : '\n';
        }
    }
    return text;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) noexcept {
    Matrix4x4 m = Rotate(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation. Scaling rows would apply it afterwards.
    m.m00 *= scale.x, m.m10 *= scale.x, m.m20 *= scale.x;
    m.m01 *= scale.y, m.m11 *= scale.y, m.m21 *= scale.y;
    m.m02 *= scale.z, m.m12 *= scale.z, m.m22 *= scale.z;
    m.m03 = position.x, m.m13 = position.y, m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) noexcept {
    Matrix4x4 m;
    m.m03 = offset.x, m.m13 = offset.y, m.m23 = offset.z;
    return m;
}

// Expects a unit quaternion, since nothing is normalised here. A quarter turn about z has z = w =
// 0.7071, so zz and wz are 1, m00 is 0 and m10 is 1: the x axis turns onto y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) noexcept {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz), m.m10 = xy + wz, m.m20 = xz - wy;
    m.m01 = xy - wz, m.m11 = 1.0f - (xx + zz), m.m21 = yz + wx;
    m.m02 = xz + wy, m.m12 = yz - wx, m.m22 = 1.0f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) noexcept {
    Matrix4x4 m;
    m.m00 = scale.x, m.m11 = scale.y, m.m22 = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear,
                                 float zFar) noexcept {
    float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    // Starting from `zero` keeps m33 at 0, so that w is exactly -z. With near 1 and far 3, m22 is
    // -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    Matrix4x4 m = zero;
    m.m00 = focal / aspect;
    m.m11 = focal;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) noexcept {
    // The identity's bottom row stays, so w remains 1 and depth is linear. Opposite bounds must
    // differ, as each difference is a divisor. Left 0 and right 10 give m00 = 0.2 and m03 = -1,
    // taking x = 10 to 1.
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear,
                             float zFar) noexcept {
    Matrix4x4 m = zero;
    m.m00 = 2.0f * zNear / (right - left);
    // The off-centre shift sits in column 2, not 3, so that it grows with z and survives the
    // divide by -z. Symmetric bounds make it 0.
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) noexcept {
    // This places an object in the world; a view matrix needs its inverse.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    std::array<float, 16> left = a.ToArray();
    std::array<float, 16> right = b.ToArray();
    std::array<float, 16> product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Writing to a separate array lets `operator*=` assign over its own operand.
            product[row + column * 4] =
                left[row] * right[column * 4] + left[row + 4] * right[column * 4 + 1] +
                left[row + 8] * right[column * 4 + 2] + left[row + 12] * right[column * 4 + 3];
        }
    }
    return std::bit_cast<Matrix4x4>(product);
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    std::array<float, 16> left = a.ToArray();
    std::array<float, 16> right = b.ToArray();
    for (int column = 0; column < 16; column += 4) {
        Vector4 difference{left[column] - right[column], left[column + 1] - right[column + 1],
                           left[column + 2] - right[column + 2],
                           left[column + 3] - right[column + 3]};
        // The negated test makes a NaN difference count as unequal. Infinity minus infinity is
        // NaN, so a matrix holding an infinity does not even equal itself.
        if (!(difference.sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon)) {
            return false;
        }
    }
    return true;
}

} // namespace Vantor

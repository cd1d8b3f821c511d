#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Vantor {

/// A 4x4 float matrix stored column by column (as GL takes it); `mRC` is row R, column C.
/// Points are columns: `M * v`, so `A * B` applies B first.
///
/// Projections follow GL's clip space: `Perspective` and `Ortho` look down -Z and map depth to
/// [-1, 1]. A camera in this +Z-forward world therefore views through
/// `Scale({1, 1, -1}) * cameraToWorld.inverse()`.
struct Matrix4x4 {
    // Column 0, then 1, 2 and 3. A default matrix is the identity.
    float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f;

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x)
        , m10(column0.y)
        , m20(column0.z)
        , m30(column0.w)
        , m01(column1.x)
        , m11(column1.y)
        , m21(column1.z)
        , m31(column1.w)
        , m02(column2.x)
        , m12(column2.y)
        , m22(column2.z)
        , m32(column2.w)
        , m03(column3.x)
        , m13(column3.y)
        , m23(column3.z)
        , m33(column3.w) {}

    /// Element by row and column, each 0..3; anything else raises `IndexError`.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    /// Element by column-major index 0..15 (row + column * 4).
    float& operator[](int index);
    float operator[](int index) const;
    /// The 16 elements in column-major order, as uploaded to a shader.
    std::array<float, 16> ToArray() const noexcept;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    /// The inverse; a singular or non-finite matrix gives `zero`.
    Matrix4x4 inverse() const noexcept;
    Matrix4x4 transpose() const noexcept;
    float determinant() const noexcept;
    bool isIdentity() const noexcept;
    /// The length of each axis column; a mirroring matrix shows as a negative x.
    Vector3 lossyScale() const noexcept;
    /// The rotation part, with scale removed (the forward and up columns decide it).
    Quaternion rotation() const noexcept;
    Vector3 GetPosition() const noexcept { return {m03, m13, m23}; }
    /// Whether the matrix is finite, affine, and its axes are non-zero and perpendicular, so that
    /// it splits into translation, rotation and scale.
    bool ValidTRS() const noexcept;
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) noexcept {
        *this = TRS(position, rotation, scale);
    }

    /// Transforms a point with the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const noexcept;
    /// Transforms a point by the affine part only (faster, for transforms that are not
    /// projections).
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const noexcept {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    /// Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 vector) const noexcept {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    /// Rows of five decimals separated by tabs, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    /// Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) noexcept;
    static Matrix4x4 Translate(Vector3 offset) noexcept;
    static Matrix4x4 Rotate(Quaternion rotation) noexcept;
    static Matrix4x4 Scale(Vector3 scale) noexcept;
    /// fieldOfView is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar) noexcept;
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) noexcept;
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear,
                             float zFar) noexcept;
    /// The transform of an object at from, turned so that +Z faces to (the identity turn when the
    /// two coincide).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) noexcept;
    static Matrix4x4 Inverse(const Matrix4x4& m) noexcept { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) noexcept { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) noexcept { return m.determinant(); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept;
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) noexcept {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    Matrix4x4& operator*=(const Matrix4x4& b) noexcept { return *this = *this * b; }

    /// Approximate: each column as `Vector4` compares.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept;
};

inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero,
                                           Vector4::zero};
inline constexpr Matrix4x4 Matrix4x4::identity{};

} // namespace Vantor

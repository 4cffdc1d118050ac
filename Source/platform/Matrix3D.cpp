#include "platform/Matrix3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace brisq {
namespace {

const glm::dmat4 IDENTITY(1);

glm::dvec3 ToGlm(const Vector3D& v) {
    return {v.x, v.y, v.z};
}

glm::dmat4 ToGlm(const Matrix3D& matrix) {
    return glm::make_mat4(matrix.columns.data());
}

Matrix3D FromGlm(const glm::dmat4& matrix) {
    Matrix3D result;
    std::copy_n(glm::value_ptr(matrix), result.columns.size(), result.columns.begin());
    return result;
}

} // namespace

Matrix3D Matrix3D::Scaling(double scale) {
    return FromGlm(glm::scale(IDENTITY, glm::dvec3(scale)));
}

Matrix3D Matrix3D::Translation(const Vector3D& offset) {
    return FromGlm(glm::translate(IDENTITY, ToGlm(offset)));
}

void Matrix3D::Append(const Matrix3D& next) {
    *this = FromGlm(ToGlm(next) * ToGlm(*this));
}

void Matrix3D::AppendRotation(double radians, const Vector3D& axis) {
    if (axis != Vector3D{})
        Append(FromGlm(glm::rotate(IDENTITY, radians, ToGlm(axis))));
}

Vector3D Matrix3D::Apply(const Vector3D& point) const {
    const glm::dvec4 mapped = ToGlm(*this) * glm::dvec4(ToGlm(point), 1);
    return {mapped.x, mapped.y, mapped.z};
}

} // namespace brisq

#include "velmo/util/CVector.h"

#include "velmo/util/CUtils.h"

namespace brisq {

CVector CVector::RotateXY(double angle) const {
    const double sine = CUtils::Sin(angle), cosine = CUtils::Cos(angle);
    return {x * cosine + y * sine, y * cosine - x * sine, z};
}

} // namespace brisq

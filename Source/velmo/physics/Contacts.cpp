#include "velmo/physics/Contacts.h"

#include <algorithm>

namespace brisq::physics {

namespace {

struct Face {
    CVector start, along, normal; ///< The last two are unit vectors.
    double length = 0;
};

std::array<Face, OUTLINE.size()> MakeFaces() {
    std::array<Face, OUTLINE.size()> faces;
    for (size_t i = 0; i < faces.size(); ++i) {
        const CVector edge = OUTLINE[(i + 1) % OUTLINE.size()] - OUTLINE[i];
        const CVector along = edge.Normalized();
        faces[i] = {OUTLINE[i], along, {-along.y, along.x}, edge.Magnitude()};
    }
    return faces;
}

double TimeToFace(const Face& face, const CVector& centre, const CVector& velocity) {
    const double closing = -velocity.Dot(face.normal);
    const double distance = (centre - face.start).Dot(face.normal);
    if (closing <= MIN_CLOSING_SPEED || distance < 0)
        return NEVER;
    const double time = std::max(0.0, (distance - BALL_RADIUS) / closing);
    const double foot = (centre + velocity * time - face.start).Dot(face.along);
    return foot >= 0 && foot <= face.length ? time : NEVER;
}

} // namespace

CushionContact NextCushionContact(const CVector& centre, const CVector& velocity) {
    static const auto faces = MakeFaces();

    CushionContact first;
    for (const Face& face : faces) {
        if (const double time = TimeToFace(face, centre, velocity); time < first.time)
            first = {time, face.normal};
        if (const double time = TimeToTouch(face.start - centre, velocity, BALL_RADIUS); time < first.time)
            first = {time, (centre + velocity * time - face.start).Normalized()};
    }
    return first;
}

} // namespace brisq::physics

#pragma once

#include <memory>

namespace brisq {

struct CVector;

/// One ball of the 3D view: its mesh, its orientation and the shadow planes under it.
class CSphere {
public:
    ~CSphere();

    void Show(bool show);
    /// Moves the sphere and its shadows to a position in table units.
    void UpdateTransform(const CVector& position);
    /// Adds a random turn about each axis.
    void InitAdjustOrientation();
};

} // namespace brisq

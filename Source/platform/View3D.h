#pragma once

#include "platform/DisplayObject.h"
#include "platform/Scene.h"

namespace brisq {

/// Shows a scene through an orthographic camera that looks at the origin along z. Wherever the view is in the display
/// list, its picture lies beneath all of it; only the view that was rendered last shows.
class View3D : public DisplayObject {
public:
    const std::shared_ptr<Scene> scene = std::make_shared<Scene>();
    double viewWidth = 0, viewHeight = 0; ///< Pixels.
    double projectionHeight = 500;        ///< Scene units from the top edge to the bottom edge.
    int antiAlias = 0;                    ///< Each level doubles the samples, as far as the driver goes.
    std::shared_ptr<const BitmapData> background;

    /// Takes the picture that shows until the next call.
    void Render();

    Rect LocalBounds() const override { return {0, 0, viewWidth, viewHeight}; }
};

} // namespace brisq

#include "velmo/display/render/CRenderSprite.h"

#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/TileSet.h"

#include <algorithm>
#include <utility>

namespace brisq {

CRenderSprite::CRenderSprite(std::string image, double width, double height, int layer, std::string mouseOverImage,
                             std::string offImage, double extraRadius)
    : RenderHandle(layer), width(width), height(height), widthOrig(width), heightOrig(height), image(std::move(image)),
      m_mouseOverImage(std::move(mouseOverImage)), m_offImage(std::move(offImage)), extraRadius(extraRadius) {}

void CRenderSprite::AddToRender() {
    if (IsDrawn())
        return;
    Attach();
    Invalidate();
    ImageChanged();
}

void CRenderSprite::RemoveFromRender() {
    if (!IsDrawn())
        return;
    Detach();
    m_alpha = 1;
    SetHover(false);
}

void CRenderSprite::SetDrawn(bool drawn) {
    if (drawn)
        AddToRender();
    else
        RemoveFromRender();
}

void CRenderSprite::SetPosition(double newX, double newY) {
    x = newX;
    y = newY;
    Invalidate();
}

void CRenderSprite::Invalidate() {
    m_position = {x, y};
    Changed();
}

void CRenderSprite::SetScale(double sx, double sy) {
    SetSize(sx * widthOrig, sy * heightOrig);
}

void CRenderSprite::SetSize(double newWidth, double newHeight) {
    width = newWidth;
    height = newHeight;
    Changed();
}

void CRenderSprite::SetRotation(double angle) {
    m_angle = angle;
    Changed();
}

void CRenderSprite::SetAlpha(double alpha) {
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    Changed();
}

void CRenderSprite::SetImage(std::string newImage, double newWidth, double newHeight, int layer,
                             std::string mouseOverImage, std::string offImage) {
    image = std::move(newImage);
    m_mouseOverImage = std::move(mouseOverImage);
    m_offImage = std::move(offImage);
    width = widthOrig = newWidth;
    height = heightOrig = newHeight;
    m_angle = 0;
    m_firstTileIfUnknown = false;
    MoveToLayer(layer);
    ImageChanged();
}

void CRenderSprite::UpdateTile(std::string newImage) {
    image = std::move(newImage);
    m_showsHover = false;
    m_firstTileIfUnknown = true;
    ImageChanged();
}

void CRenderSprite::SetOn(bool on) {
    m_on = on;
    if (!on)
        SetHover(false);
    ImageChanged();
}

const std::string& CRenderSprite::ShownImage() const {
    if (!m_on && !m_offImage.empty())
        return m_offImage;
    return m_showsHover && !m_mouseOverImage.empty() ? m_mouseOverImage : image;
}

bool CRenderSprite::MouseDown(double px, double py, bool useExtraRadius) {
    bMouseDown = Hit(px, py, useExtraRadius);
    return bMouseDown;
}

void CRenderSprite::MouseMove(double px, double py, bool useExtraRadius, bool forceOut) {
    SetHover(!forceOut && Hit(px, py, useExtraRadius));
}

void CRenderSprite::SetMouseOver() {
    SetHover(true);
}

bool CRenderSprite::Hit(double px, double py, bool useExtraRadius) const {
    const double margin = useExtraRadius ? extraRadius : 0;
    return IsDrawn() && m_on && Rect{x - margin, y - margin, width + 2 * margin, height + 2 * margin}.Contains(px, py);
}

void CRenderSprite::SetHover(bool over) {
    bMouseOver = over;
    if (std::exchange(m_showsHover, over) != over)
        ImageChanged();
}

void CRenderSprite::ImageChanged() {
    m_sourceVersion = 0;
    Changed();
}

void CRenderSprite::Emit(std::vector<TileBatch::Quad>& quads) {
    const CRenderEngine& engine = *Engine();
    if (std::exchange(m_sourceVersion, engine.m_namesVersion) != engine.m_namesVersion) {
        m_source = engine.FindTile(ShownImage());
        if (!m_source && m_firstTileIfUnknown && engine.m_tileSet)
            m_source = engine.FindTile(engine.m_tileSet->FirstName());
        // The states not shown are looked up too, so that a misnamed one is known before anybody hovers.
        for (const std::string* other : {&image, &m_mouseOverImage, &m_offImage})
            if (other != &ShownImage())
                engine.FindTile(*other);
    }
    if (m_source && m_alpha > 0)
        quads.push_back(MakeQuad(*m_source, {m_position.x, m_position.y, width, height}, m_angle, m_alpha));
}

} // namespace brisq

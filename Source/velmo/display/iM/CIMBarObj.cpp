#include "velmo/display/iM/CIMBarObj.h"

#include "velmo/util/Utf8.h"

#include <algorithm>

namespace brisq {

namespace {

constexpr double PLATE_TILE_SIZE = 20, CROSS_TILE_SIZE = 44;
constexpr int MAX_NAME_LENGTH = 11;

} // namespace

CIMBarObj::CIMBarObj(std::string_view name, double barHeight)
    : height(barHeight),
      newMsgImg("scrollbartrans_bg.png", PLATE_TILE_SIZE, PLATE_TILE_SIZE, LAYER, "scrollbartrans.png"),
      cross("cross.png", CROSS_TILE_SIZE, CROSS_TILE_SIZE, LAYER + 1, "cross_mo.png"),
      labelText(utf8::Shorten(name, MAX_NAME_LENGTH), 0, 0, 1, 1, LAYER + 1) {
    AddToRender();
}

void CIMBarObj::AddToRender() {
    newMsgImg.AddToRender();
    labelText.AddToRenderEx();
    cross.AddToRender();
    Invalidate();
}

void CIMBarObj::RemoveFromRender() {
    newMsgImg.RemoveFromRender();
    labelText.RemoveFromRender();
    cross.RemoveFromRender();
}

void CIMBarObj::Invalidate() {
    newMsgImg.SetSize(width, height);
    newMsgImg.SetPosition(x, y);
    // A long name would run on under the cross, and is narrowed to end short of it.
    labelText.SetScale(1, 1);
    labelText.SetScale(std::min(1.0, (width - height - 4) / std::max(labelText.tw, 1.0)), 1);
    labelText.SetPosition(x + 2, y);
    cross.SetSize(height, height);
    cross.SetPosition(x + width - height, y);
}

CIMBarObj::Hit CIMBarObj::MouseDown(double px, double py) {
    cross.MouseMove(px, py);
    if (cross.MouseDown(px, py))
        return Hit::CROSS;
    const bool pressed = newMsgImg.MouseDown(px, py);
    newMsgImg.MouseUp();
    return pressed ? Hit::PLATE : Hit::NONE;
}

void CIMBarObj::MouseMove(double px, double py) {
    newMsgImg.MouseMove(px, py);
    cross.MouseMove(px, py);
}

void CIMBarObj::Process() {
    if (bNewMessageAlert) {
        m_lit = !m_phase;
        m_phase = !m_phase;
    } else if (m_lit) {
        m_lit = false;
    } else {
        return;
    }
    newMsgImg.SetImage(m_lit ? "buttonbg.png" : "scrollbartrans_bg.png", PLATE_TILE_SIZE, PLATE_TILE_SIZE, LAYER,
                       m_lit ? "buttonbg_mo.png" : "scrollbartrans.png");
    Invalidate();
}

} // namespace brisq

#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// A holder for advertising banners. It has none to show, and no screen creates it.
class CBanners : public Sprite {};

} // namespace brisq

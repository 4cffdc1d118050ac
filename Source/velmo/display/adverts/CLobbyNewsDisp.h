#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// A holder for the lobby's news. It has none to show, and no screen creates it.
class CLobbyNewsDisp : public Sprite {};

} // namespace brisq

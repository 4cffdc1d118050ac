#pragma once

#include "Main.h"

namespace brisq {

/// The object that is put on the stage. Adding it there starts the client.
class DocumentClass final : public Main {};

} // namespace brisq

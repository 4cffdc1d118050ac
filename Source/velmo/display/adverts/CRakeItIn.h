#pragma once

#include "velmo/display/adverts/PromoPopUp.h"

#include <functional>

namespace brisq {

/// The draggable reminder to invite friends. No screen opens it at present.
class CRakeItIn : public PromoPopUp {
public:
    /// Any type but 0 also counts the invites that are still needed. Its cross calls `close`.
    CRakeItIn(int invitesSent, int type, std::function<void()> close);
};

} // namespace brisq

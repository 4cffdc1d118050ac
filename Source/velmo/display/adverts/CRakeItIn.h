#pragma once

#include "velmo/display/adverts/PromoPopUp.h"

namespace brisq {

/// The draggable reminder to invite friends. No screen opens it at present.
class CRakeItIn : public PromoPopUp {
public:
    /// Any type but 0 also counts the invites that are still needed.
    CRakeItIn(int invitesSent, int type);
};

} // namespace brisq

#pragma once

#include "velmo/display/adverts/PromoPopUp.h"

namespace brisq {

/// The pool game's news pop-up, with a banner for this game beneath it. No screen opens it at present.
class InviteBonus : public PromoPopUp {
public:
    explicit InviteBonus(int invitesSent);

private:
    void AddBanner();
};

} // namespace brisq

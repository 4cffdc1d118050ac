#pragma once

#include "velmo/display/adverts/PromoPopUp.h"

#include <functional>

namespace brisq {

/// The pool game's news pop-up, with a banner for this game beneath it. No screen opens it at present.
class InviteBonus : public PromoPopUp {
public:
    /// Its cross calls `close`.
    InviteBonus(int invitesSent, std::function<void()> close);

private:
    void AddBanner();
};

} // namespace brisq

#include "velmo/display/profile/CRankingsBtn.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/facebook/Profile.h"

namespace brisq {

CRankingsBtn::CRankingsBtn()
    : CButtonImage(
          "img/rankings_btn.png", "img/rankings_btn_mo.png", [this] { OnMouseDown(); }, Event::MOUSE_DOWN) {}

void CRankingsBtn::OnMouseDown() {
    server::Send().SendServerRankDataRequest(fbUID.value_or(Main::fbProfileData->fbUID));
}

} // namespace brisq

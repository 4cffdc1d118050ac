#include "velmo/general/CPlayer.h"

#include "Main.h"
#include "velmo/facebook/Profile.h"

namespace brisq {

void CPlayer::Load(const std::string& uid) {
    m_fbUID = uid;
    m_rating = DEFAULT_RATING;
    if (uid == Main::fbProfileData->fbUID)
        m_name = Main::fbProfileData->fbName;
}

} // namespace brisq

#pragma once

#include "velmo/comms/datatypes/User.h"

#include <memory>
#include <string>

namespace brisq {

class CFacebook;
class CGameCenter;
class CGooglePlay;

/// Knows how the player logged in, owns the log-in services, and finds a user's picture by that user's service.
class CSession {
public:
    CSession();
    ~CSession();

    std::unique_ptr<CFacebook> facebookSession;
    std::unique_ptr<CGooglePlay> googleplaySession;
    /// Made on first use.
    CGameCenter& GameCenter();

    /// A LoginKind.
    int GetMyLoginType() const { return m_loginType; }
    void SetMyLoginType(int type) { m_loginType = type; }

    /// The picture goes to the player list.
    void GetPicture(const std::string& uid);
    void ReturnPicture(const std::string& uid, const std::string& url);
    /// The address last returned.
    const std::string& GetPictureUrl() const { return m_currentPicture; }
    /// The address goes to the daily challenge leader board. False when nothing was asked.
    bool GetPictureURLFromUID(const std::string& uid);

    /// Where the social network keeps this user's large picture.
    static std::string GraphPictureUrl(const std::string& uid);

private:
    int m_loginType = LOGIN_NONE;
    std::string m_currentPicture;
    std::unique_ptr<CGameCenter> m_gameCenter;
};

/// Leaves the title page with the identity that Main::fbProfileData holds.
void StartSession(LoginKind kind);
/// Writes on the title page's progress line, as long as there is a title page.
void ShowLoginProgress(const std::string& text);

} // namespace brisq

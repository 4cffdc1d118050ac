#pragma once

#include <memory>
#include <string>

namespace brisq {

class FacebookGraph;
struct GraphUser;

/// The social-network log-in. On the desktop it takes two stages: the player logs in as a stand-in guest and is sent
/// to the network's dialog in the browser; the server then hands on the access token, and the client logs in again.
class CFacebook {
public:
    enum Kind { LOGIN_PLAIN, LOGIN_GOOGLE };

    CFacebook();
    ~CFacebook();

    /// The kind only chooses what a hosting page is asked to do.
    void Login(int kind = LOGIN_PLAIN);
    void Logout();
    /// With the identity that the website passed; the id "guest" gets a guest's uid.
    void LoginFromWebsite(const std::string& userId, const std::string& userName);
    /// A hosting page hands in a token.
    void UpdateFacebookAccessToken(const std::string& token, bool bLogin);
    /// Opens the network's log-in dialog, whose return page finds the player by socket index, host and port.
    void LoginGetAccessToken(int socketIdx);
    /// The server hands in a token. Ignored unless the player asked for the social log-in.
    void JoinWithFacebook(const std::string& token);

    // What became of the session with the network; the title page's progress line tells it.
    /// Goes on to fetch the player's identity if the player asked to log in.
    void onLoggedIn();
    static void onLoginCancel();
    static void onLoginError();
    void onLoggedOut();

    /// The answer goes to CSession::ReturnPicture.
    void GetPicture(const std::string& uid);
    /// The answer goes to the daily challenge leader board. False when nothing was asked.
    bool GetPictureURL(const std::string& uid);
    /// Fills the friends strip from an answer that lists friends.
    void onGetFriendsSuccess(const GraphUser& answer);

private:
    void GetMyDetails();
    void onMyselfSuccess(const GraphUser& me);

    std::unique_ptr<FacebookGraph> m_graph;
    bool m_loginAsked = false;
    bool m_detailsPending = false; ///< So that a stream of tokens cannot open a connection for each.
    bool m_sessionActive = false;
};

} // namespace brisq

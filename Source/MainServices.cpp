// The hosting page, the share pop-up and other services that belong to no screen.

#include "Main.h"

#include "platform/Browser.h"
#include "platform/URLLoader.h"
#include "velmo/comms/datatypes/User.h"
#include "velmo/debug/DebugConsole.h"
#include "velmo/debug/Debugger.h"
#include "velmo/display/adverts/CPostPopUp.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/session/CFacebook.h"
#include "velmo/session/CSession.h"

namespace brisq {

namespace {

/// An argument that the page left out, or gave with another type, reads as empty or false.
template <class T>
T Argument(const ExternalInterface::Arguments& arguments, size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : T{};
}

} // namespace

void Main::OfferHostCallbacks() {
    using Arguments = ExternalInterface::Arguments;
    ExternalInterface::AddCallback("UpdateFacebookAccessToken", [](const Arguments& arguments) {
        UpdateFacebookAccessToken(Argument<std::string>(arguments, 0), Argument<bool>(arguments, 1));
    });
    ExternalInterface::AddCallback("UpdateUserDetailsAndLogin", [](const Arguments& arguments) {
        UpdateUserDetailsAndLogin(Argument<std::string>(arguments, 0), Argument<std::string>(arguments, 1),
                                  Argument<std::string>(arguments, 2));
    });
    ExternalInterface::Call("Loaded()");
}

void Main::UpdateLobbyPortJS(int port) {
    if (EXTERNAL_INTERFACE && !settings.bLocal)
        ExternalInterface::Call("UpdateLobby", {port});
}

void Main::UpdateFacebookAccessToken(const std::string& token, bool logIn) {
    FACEBOOK_ACCESS_TOKEN = token;
    FACEBOOK_LOGIN = logIn;
    if (commonCtrl)
        common::SessionCtrl()->facebookSession->UpdateFacebookAccessToken(token, logIn);
}

void Main::UpdateUserDetailsAndLogin(const std::string& uid, const std::string& name, const std::string& pictureUrl) {
    if (!commonCtrl || _started)
        return;
    fbProfileData->fbUID = uid;
    fbProfileData->fbName = name;
    fbProfileData->fbImageURL = fbProfileData->fbImageSqureURL = pictureUrl;
    common::SessionCtrl()->SetMyLoginType(LOGIN_AWAITING_TOKEN);
    start();
}

void Main::PostPopUpNew(const std::string& title, const std::string& description, int postType) {
    if (postPopup)
        return;
    auto popUp = std::make_shared<CPostPopUp>(title, description, "", postType);
    popUp->post_title = title;
    popUp->post_link = settings.socialPoolPage;
    popUp->post_desc = description;
    popUp->post_caption = "The Best Pool Game on Facebook! 8-Ball & 9-Ball, Realistic Physics, Lobby System with Chat "
                          "feature, Stats and more!";
    popUp->post_picture = settings.sharePicture;
    popUp->MoveTo((_screenWidth - popUp->Width()) / 2, _scaleFactor * 150);
    PostPopUp(std::move(popUp));
}

void Main::PostPopUp(std::shared_ptr<CPostPopUp> popUp) {
    if (postPopup)
        return;
    postPopup = std::move(popUp);
    _contentLayer->AddChild(postPopup);
}

void Main::DestroyPostPopUp() {
    Retire(postPopup);
}

void Main::GetExchangeRates() {
    if (auto answer = BlockingHttpsGet(settings.exchangeRates + "/latest?base=USD"))
        exchangeRatesResponse = std::move(answer);
}

void Main::OnFocusIn() {
    bAppActive = true;
    ChatLine("OnFocusIn", "119911");
}

void Main::OnFocusOut() {
    bAppActive = false;
    ChatLine("OnFocusOut", "119911");
}

void Main::OnDebugMode() {
    if (const auto console = Debugger::console.lock())
        console->SetDebugVisibleToggle();
}

} // namespace brisq

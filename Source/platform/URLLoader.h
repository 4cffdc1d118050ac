#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brisq {

class BitmapData;

/// One HTTP(S) GET at a time, with certificate checks and limits on time and size. It completes between frames,
/// never inside the call, and ends with the loader. A refused address fails like any other.
class URLLoader {
public:
    URLLoader();
    ~URLLoader();

    /// Each load cancels the one before. A failure gives no text, or a null picture.
    void LoadText(const std::string& url, std::function<void(std::optional<std::string>)> onDone);
    void LoadPicture(const std::string& url, std::function<void(std::shared_ptr<BitmapData>)> onDone);
    void Cancel();
    bool Busy() const;

    /// For the back end.
    struct Transfer;

private:
    std::shared_ptr<Transfer> m_transfer;
};

/// Completes the whole exchange within the call, checking the server against the system's root certificates.
std::optional<std::string> BlockingHttpsGet(const std::string& url);

} // namespace brisq

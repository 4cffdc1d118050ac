#include "platform/URLLoader.h"

#include "platform/BitmapData.h"
#include "platform/backend/Curl.h"
#include "platform/backend/Http.h"
#include "platform/backend/Services.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace brisq {
using backend::Curl;
using backend::OpenCurl;

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

/// Made by the first transfer, and kept until the process ends, when loaders that are statics still need it.
CURLM* transfers = nullptr;

struct EasyCleanup {
    void operator()(CURL* easy) const { OpenCurl()->easy_cleanup(easy); }
};

} // namespace

std::string backend::RootCertificateFile() {
    if (const char* chosen = std::getenv("SSL_CERT_FILE"); chosen && *chosen)
        return chosen;
    const Curl* curl = OpenCurl();
    const char* bundle = curl ? curl->version_info(CURLVERSION_NOW)->cainfo : nullptr;
    return bundle ? bundle : "";
}

struct URLLoader::Transfer : std::enable_shared_from_this<Transfer> {
    const Curl* library = OpenCurl();
    std::unique_ptr<CURL, EasyCleanup> curl{library ? library->easy_init() : nullptr};
    std::string body;
    std::function<void(std::optional<std::string>)> onDone;

    ~Transfer() {
        if (curl)
            library->multi_remove_handle(transfers, curl.get());
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body;
        if (body.size() + count > backend::HTTP_SIZE_LIMIT)
            return 0;
        body.append(bytes, count);
        return count;
    }

    bool Start(const std::string& url) {
        if (!curl || url.find('\0') != std::string::npos)
            return false;
        if (!transfers)
            transfers = library->multi_init();
        CURL* easy = curl.get();
        const auto setopt = library->easy_setopt;
        setopt(easy, CURLOPT_URL, url.c_str());
        setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(backend::httpTimeLimit.count()));
        if (const std::string roots = backend::RootCertificateFile(); !roots.empty())
            setopt(easy, CURLOPT_CAINFO, roots.c_str());
        // Cancelling must not wait for a name look-up that is under way.
        setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        setopt(easy, CURLOPT_WRITEDATA, this);
        setopt(easy, CURLOPT_PRIVATE, this);
        return library->multi_add_handle(transfers, easy) == CURLM_OK;
    }

    void Finish(bool transferred) {
        long status = 0;
        if (curl)
            library->easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        const auto keepAlive = shared_from_this();
        const auto report = std::move(onDone);
        report(transferred && status / 100 == 2 ? std::optional(std::move(body)) : std::nullopt);
    }
};

URLLoader::URLLoader() = default;
URLLoader::~URLLoader() = default;

void URLLoader::LoadText(const std::string& url, std::function<void(std::optional<std::string>)> onDone) {
    m_transfer = std::make_shared<Transfer>();
    m_transfer->onDone = [this, onDone = std::move(onDone)](std::optional<std::string> text) {
        Cancel();
        if (onDone)
            onDone(std::move(text));
    };
    if (!m_transfer->Start(url))
        backend::Post(m_transfer, [transfer = m_transfer.get()] { transfer->Finish(false); });
}

void URLLoader::LoadPicture(const std::string& url, std::function<void(std::shared_ptr<BitmapData>)> onDone) {
    LoadText(url, [onDone = std::move(onDone)](const std::optional<std::string>& bytes) {
        onDone(bytes ? BitmapData::Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}) : nullptr);
    });
}

void URLLoader::Cancel() {
    m_transfer.reset();
}

bool URLLoader::Busy() const {
    return m_transfer != nullptr;
}

void backend::PollTransfers() {
    if (!transfers)
        return;
    const Curl& library = *OpenCurl();
    int count = 0;
    library.multi_perform(transfers, &count);
    while (const CURLMsg* message = library.multi_info_read(transfers, &count)) {
        void* transfer = nullptr;
        library.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<URLLoader::Transfer*>(transfer)->Finish(message->data.result == CURLE_OK);
    }
}

} // namespace brisq

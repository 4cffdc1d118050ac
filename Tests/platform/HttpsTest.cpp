#include "platform/StageFixture.h"

#include "platform/Regex.h"
#include "platform/URLLoader.h"
#include "platform/backend/Http.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

#include <future>

namespace brisq {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

class HttpsTest : public HeadlessStage {
protected:
    std::string Openssl(std::string_view arguments) const {
        return fmt::format("env -C '{0}' openssl {1} >'{0}log' 2>&1", folder.Path(), arguments);
    }

    void MakeCertificate(std::string_view name) const {
        ChildProcess maker(Openssl(fmt::format("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc "
                                               "-subj /CN=localhost -out {0}.pem -keyout {0}.key",
                                               name)));
        ASSERT_EQ(maker.Wait(), 0) << folder.Read("log");
    }

    /// Answers with the files of the folder, each a whole response. Gives the port.
    std::string StartServer() {
        server.emplace(Openssl("s_server -HTTP -accept 127.0.0.1:0 -cert server.pem -key server.key"));
        std::string port;
        EXPECT_TRUE(StepUntil([&] {
            const std::string output = folder.Read("log");
            const auto match = Regex(R"(ACCEPT .*:(\d+)\n)").Match(output);
            port = match ? (*match)[1] : "";
            return match.has_value();
        }));
        return port;
    }

    std::optional<std::string> Load(const std::string& url) {
        std::optional<std::string> result = "never completed";
        URLLoader loader;
        loader.LoadText(url, [&](auto text) { result = text; });
        StepUntil([&] { return !loader.Busy(); });
        return result;
    }

    const ScratchFolder folder;
    std::optional<ChildProcess> server;
};

TEST_F(HttpsTest, OnlyAWholeAnswerFromATrustedServerCounts) {
    MakeCertificate("server");
    MakeCertificate("stranger");
    const std::string longText(50'000, 'x');
    folder.Write("short", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    folder.Write("long", "HTTP/1.0 200 OK\r\n\r\n" + longText);
    folder.Write("cut", "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\nhello");
    folder.Write("missing", "HTTP/1.0 404 Not Found\r\n\r\nsorry");
    const std::string port = StartServer();

    const struct {
        const char *trusted, *host, *path;
        std::optional<std::string> answer;
    } cases[] = {
        {"server.pem", "localhost", "short", "hello"},        {"server.pem", "localhost", "long", longText},
        {"server.pem", "localhost", "cut", std::nullopt},     {"server.pem", "localhost", "missing", std::nullopt},
        {"server.pem", "127.0.0.1", "short", std::nullopt}, // Not the name in the certificate.
        {"stranger.pem", "localhost", "short", std::nullopt}, {nullptr, "localhost", "short", std::nullopt},
    };
    for (const auto& [trusted, host, path, answer] : cases) {
        const std::string url = fmt::format("https://{}:{}/{}", host, port, path);
        SCOPED_TRACE(fmt::format("{}, trusting {}", url, trusted ? trusted : "the system's roots"));
        setenv("SSL_CERT_FILE", trusted ? folder.Path(trusted).c_str() : "", true);
        EXPECT_EQ(BlockingHttpsGet(url), answer);
        EXPECT_EQ(Load(url), answer);
    }
    EXPECT_TRUE(std::filesystem::exists(backend::RootCertificateFile()));
}

TEST_F(HttpsTest, GivesUpOnAServerThatNeverAnswers) {
    backend::httpTimeLimit = 300ms;
    // The server's queue has one place. The first request takes it and hears nothing; the later ones never connect.
    asio::io_context io;
    tcp::acceptor silent(io, {asio::ip::address_v4::loopback(), 0});
    silent.listen(0);
    const std::string url = fmt::format("https://127.0.0.1:{}/", silent.local_endpoint().port());

    auto requests = std::async(std::launch::async, [&] { return BlockingHttpsGet(url) || BlockingHttpsGet(url); });
    EXPECT_EQ(requests.wait_for(60s), std::future_status::ready); // The limit only keeps a failing test from hanging.
    EXPECT_EQ(Load(url), std::nullopt);
    silent.close();
    EXPECT_FALSE(requests.get());
}

} // namespace
} // namespace brisq

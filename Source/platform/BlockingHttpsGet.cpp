#include "platform/URLLoader.h"

#include "platform/Regex.h"
#include "platform/backend/Http.h"
#include "platform/backend/Loopback.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/format.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>

#include <array>
#include <charconv>
#include <chrono>
#include <functional>
#include <vector>

namespace brisq {
namespace {

template <class T, void (*init)(T*), void (*release)(T*)>
struct Scoped : T {
    Scoped() { init(this); }
    Scoped(const Scoped&) = delete;
    ~Scoped() { release(this); }
};

/// 0, where no connection can be made, unless the text is a port number.
uint16_t PortNumber(std::string_view text) {
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// A TCP connection whose calls block, but only until the time limit of the exchange has run out.
class TimedSocket {
public:
    /// The name look-up cannot be broken off; it ends by the system's own limit.
    bool Connect(const std::string& host, const std::string& port) {
        std::vector<tcp::endpoint> endpoints = backend::LocalhostEndpoints(host, PortNumber(port));
        if (endpoints.empty()) {
            std::error_code error;
            for (const auto& found : tcp::resolver(m_io).resolve(host, port, error))
                endpoints.push_back(found.endpoint());
            if (error)
                return false;
        }
        asio::async_connect(m_socket, endpoints,
                            [this](std::error_code failure, const auto&) { Complete(failure, 0); });
        return Await() == 0;
    }

    // These two are the transport of mbedTLS: they give a count of bytes, 0 at the end, or a negative error.
    static int Send(void* context, const unsigned char* bytes, size_t size) {
        auto& self = *static_cast<TimedSocket*>(context);
        self.m_socket.async_write_some(asio::buffer(bytes, size), std::bind_front(&TimedSocket::Complete, &self));
        return self.Await();
    }

    static int Receive(void* context, unsigned char* bytes, size_t size) {
        auto& self = *static_cast<TimedSocket*>(context);
        self.m_socket.async_read_some(asio::buffer(bytes, size), std::bind_front(&TimedSocket::Complete, &self));
        return self.Await();
    }

private:
    using tcp = asio::ip::tcp;

    void Complete(std::error_code error, size_t count) {
        m_result = error && error != asio::error::eof ? MBEDTLS_ERR_NET_CONN_RESET : static_cast<int>(count);
    }

    int Await() {
        m_result = MBEDTLS_ERR_SSL_TIMEOUT;
        m_io.restart();
        m_io.run_until(m_deadline);
        return m_result;
    }

    const std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::now() + backend::httpTimeLimit;
    asio::io_context m_io;
    tcp::socket m_socket{m_io};
    int m_result = 0;
};

class TlsStream {
public:
    bool Open(const std::string& host, const std::string& port) {
        if (mbedtls_ctr_drbg_seed(&m_random, mbedtls_entropy_func, &m_entropy, nullptr, 0) != 0 ||
            mbedtls_x509_crt_parse_file(&m_roots, backend::RootCertificateFile().c_str()) < 0 ||
            mbedtls_ssl_config_defaults(&m_config, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                        MBEDTLS_SSL_PRESET_DEFAULT) != 0)
            return false;
        mbedtls_ssl_conf_authmode(&m_config, MBEDTLS_SSL_VERIFY_REQUIRED);
        mbedtls_ssl_conf_min_version(&m_config, MBEDTLS_SSL_MAJOR_VERSION_3, MBEDTLS_SSL_MINOR_VERSION_3); // TLS 1.2
        mbedtls_ssl_conf_ca_chain(&m_config, &m_roots, nullptr);
        mbedtls_ssl_conf_rng(&m_config, mbedtls_ctr_drbg_random, &m_random);
        mbedtls_ssl_set_bio(&m_tls, &m_socket, TimedSocket::Send, TimedSocket::Receive, nullptr);
        return mbedtls_ssl_setup(&m_tls, &m_config) == 0 && mbedtls_ssl_set_hostname(&m_tls, host.c_str()) == 0 &&
               m_socket.Connect(host, port) && mbedtls_ssl_handshake(&m_tls) == 0;
    }

    bool Write(std::string_view text) {
        while (!text.empty()) {
            const int sent =
                mbedtls_ssl_write(&m_tls, reinterpret_cast<const unsigned char*>(text.data()), text.size());
            if (sent <= 0)
                return false;
            text.remove_prefix(sent);
        }
        return true;
    }

    std::optional<std::string> ReadToEnd() {
        std::string text;
        std::array<unsigned char, 4096> chunk;
        while (text.size() <= backend::HTTP_SIZE_LIMIT) {
            const int size = mbedtls_ssl_read(&m_tls, chunk.data(), chunk.size());
            if (size == 0 || size == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY)
                return text;
            if (size < 0)
                break;
            text.append(chunk.begin(), chunk.begin() + size);
        }
        return std::nullopt;
    }

private:
    Scoped<mbedtls_entropy_context, mbedtls_entropy_init, mbedtls_entropy_free> m_entropy;
    Scoped<mbedtls_ctr_drbg_context, mbedtls_ctr_drbg_init, mbedtls_ctr_drbg_free> m_random;
    Scoped<mbedtls_x509_crt, mbedtls_x509_crt_init, mbedtls_x509_crt_free> m_roots;
    Scoped<mbedtls_ssl_config, mbedtls_ssl_config_init, mbedtls_ssl_config_free> m_config;
    TimedSocket m_socket;
    Scoped<mbedtls_ssl_context, mbedtls_ssl_init, mbedtls_ssl_free> m_tls;
};

/// Nothing unless the response is a success and came whole.
std::optional<std::string> BodyOf(std::string_view response) {
    const auto head = Regex(R"((?s)\AHTTP/1\.\d 2\d\d.*?\r\n\r\n)").Match(response);
    if (!head)
        return std::nullopt;
    const std::string_view body = response.substr(head->front().size());
    const auto length = Regex(R"((?i)\ncontent-length: *(\d+))").Match(head->front());
    if (length && (*length)[1] != std::to_string(body.size()))
        return std::nullopt;
    return std::string(body);
}

} // namespace

std::optional<std::string> BlockingHttpsGet(const std::string& url) {
    const auto parts = Regex(R"((?i)\Ahttps://(([a-z0-9.-]+)(?::(\d+))?)(?:/|(?=\?)|\z)([!-~]*)\z)").Match(url);
    if (!parts)
        return std::nullopt;
    const std::string_view authority = (*parts)[1], host = (*parts)[2], port = (*parts)[3], path = (*parts)[4];

    // HTTP/1.0, so that the body comes in one piece and ends with the connection.
    TlsStream stream;
    if (!stream.Open(std::string(host), port.empty() ? "443" : std::string(port)) ||
        !stream.Write(fmt::format("GET /{} HTTP/1.0\r\nHost: {}\r\n\r\n", path, authority)))
        return std::nullopt;
    const auto response = stream.ReadToEnd();
    return response ? BodyOf(*response) : std::nullopt;
}

} // namespace brisq

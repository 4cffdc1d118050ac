#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brisq {

/// A web server on a free loopback port, on a thread of its own. What it was not told to serve is a 404.
class HttpStub {
public:
    HttpStub() {
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~HttpStub() {
        m_io.stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", m_port, path); }

    /// Answers every request whose path and query begin with `prefix`; the longest prefix wins. Each of the
    /// `headers` ends in "\r\n".
    void Serve(const std::string& prefix, std::string_view body, int status = 200, std::string_view headers = "") {
        const std::scoped_lock lock(m_mutex);
        m_responses[prefix] = Response(status, headers, body);
    }

    /// The path and query of every request so far.
    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    using tcp = asio::ip::tcp;

    struct Exchange {
        tcp::socket socket;
        std::string text;
    };

    static std::string Response(int status, std::string_view headers, std::string_view body) {
        return fmt::format("HTTP/1.1 {} Stub\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                           body.size(), headers, body);
    }

    void Accept() {
        m_acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error)
                Answer(std::make_shared<Exchange>(Exchange{std::move(socket), {}}));
            Accept();
        });
    }

    void Answer(const std::shared_ptr<Exchange>& exchange) {
        asio::async_read_until(exchange->socket, asio::dynamic_buffer(exchange->text), "\r\n\r\n",
                               [this, exchange](std::error_code error, size_t) {
                                   if (error)
                                       return;
                                   exchange->text = ResponseTo(exchange->text);
                                   asio::async_write(exchange->socket, asio::buffer(exchange->text),
                                                     [exchange](std::error_code, size_t) {});
                               });
    }

    std::string ResponseTo(const std::string& request) {
        const size_t begin = request.find(' ') + 1;
        const std::string target = request.substr(begin, request.find(' ', begin) - begin);
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(target);
        for (auto entry = m_responses.rbegin(); entry != m_responses.rend(); ++entry)
            if (target.starts_with(entry->first))
                return entry->second;
        return Response(404, "", "");
    }

    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
    const int m_port = m_acceptor.local_endpoint().port();
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_responses;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace brisq

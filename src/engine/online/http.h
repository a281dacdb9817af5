#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    /// The whole exchange, connecting included.
    int timeoutMs = 8000;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    /// Empty when the exchange completed, whatever its status.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Sends HTTP requests on a worker thread of its own, with certificates checked and time-outs kept; answers come
/// back on the thread that calls `Poll`. No thread runs and no connection opens until the first request. Destroying
/// it abandons what is still in flight at once.
class HttpClient {
public:
    using Reply = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Send(HttpRequest request, Reply reply);
    /// Runs the replies that have arrived.
    void Poll();
    /// Nothing queued, in flight or waiting to be polled.
    bool idle() const;

    /// Answers bigger than this are cut off as failures.
    static constexpr size_t kMaxAnswer = 1 << 20;

private:
    struct Worker;
    std::shared_ptr<Worker> m_worker;
};

/*
 * Plays the services' JSON exchange from a background thread: a request is recorded, then answered
 * by whichever handler is set for its path. Tests swap handlers with `Answer` and read the record
 * with `received`, while one mutex guards both. Construction sets the default answers before
 * listening starts, and destruction stops the server before joining its thread.
 */
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A server of the online services' exchange on 127.0.0.1 alone, that records what it is sent. Each answer can be
/// replaced to play a broken or slow server.
class LoopbackServer {
public:
    struct Received {
        std::string path;
        nlohmann::json body;
        std::string authorization;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer() {
        Answer("/v1/players/anonymous", Json(R"({"player_id": "p-123", "token": "secret-token"})"));
        Answer("/v1/settings", Json(R"({"settings": {"seasonal_content": false, "stars": 7}})"));
        Answer("/v1/consent", Json(R"({"consent_required": false})"));
        Answer("/v1/events", Json("{}"));
        // Only these four paths are routed; an answer set for another path is stored but not
        // reached.
        for (const char* path : {"/v1/players/anonymous", "/v1/settings", "/v1/consent", "/v1/events"}) {
            m_server.Post(
                path, [this, path = std::string(path)](const httplib::Request& request, httplib::Response& response) {
                    LoopbackServer::Handler answer;
                    {
                        // The handler is copied out under the lock and called after it is
                        // released, so a deliberately slow answer does not hold up `received` or
                        // `Answer`.
                        std::scoped_lock hold(m_lock);
                        // With exceptions turned off, a malformed body is recorded as a discarded
                        // JSON value instead of throwing in the server thread.
                        m_received.push_back({path, nlohmann::json::parse(request.body, nullptr, false),
                                              request.get_header_value("Authorization")});
                        answer = m_answers[path];
                    }
                    answer(request, response);
                });
        }
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    static Handler Json(std::string body, int status = 200) {
        return [body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    }
    void Answer(const std::string& path, Handler answer) {
        std::scoped_lock hold(m_lock);
        m_answers[path] = std::move(answer);
    }

    // Gives copies in order of arrival; an empty path selects every request.
    std::vector<Received> received(const std::string& path = "") const {
        std::scoped_lock hold(m_lock);
        std::vector<Received> found;
        for (const auto& each : m_received) {
            if (path.empty() || each.path == path) found.push_back(each);
        }
        return found;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<Received> m_received;
    std::map<std::string, Handler> m_answers;
};

/*
 * Serves one form address from a background thread and keeps what arrives for the test to read.
 * The constructor returns once the server runs or a wait of about 2 seconds ends, and the
 * destructor stops it before joining the thread. One mutex guards the posts and the status, which
 * both threads use.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A form-taking server on 127.0.0.1 that records each post and answers with a chosen status.
class FormServer {
public:
    // A header or form field that was not sent is kept as an empty string.
    struct Post {
        std::string body, contentType, apiKey, email, list;
    };

    FormServer() {
        m_server.Post("/join", [this](const httplib::Request& request, httplib::Response& response) {
            std::scoped_lock hold(m_lock);
            m_posts.push_back({request.body, request.get_header_value("Content-Type"),
                               request.get_header_value("X-Api-Key"), request.get_param_value("EMAIL"),
                               request.get_param_value("list")});
            response.status = m_status;
            response.set_content("ok", "text/plain");
        });
        // Binding comes before listening, so the port is known when `address` is called.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~FormServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/join"; }
    void SetStatus(int status) {
        std::scoped_lock hold(m_lock);
        m_status = status;
    }
    // Returns a copy, so later posts do not disturb the caller's list.
    std::vector<Post> posts() const {
        std::scoped_lock hold(m_lock);
        return m_posts;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    int m_status = 200;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<Post> m_posts;
};

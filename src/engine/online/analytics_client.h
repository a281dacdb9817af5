#pragma once

#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/online/game_services.h"

/// Collects named events and sends them in batches, one batch at a time, from a bounded queue that lets the oldest
/// go when it is full. A batch that fails goes back to the front and is tried again later.
class AnalyticsClient {
public:
    using Value = std::variant<std::string, double, bool>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    explicit AnalyticsClient(GameServices& services);

    void Record(std::string name, Parameters parameters);
    /// Game seconds since the last call; sends when a batch is full or the flush time has come.
    void Update(float seconds);
    void Flush();

    size_t queued() const { return m_queue.size(); }
    int dropped() const { return m_dropped; }

private:
    struct Entry {
        std::string name;
        Parameters parameters;
        std::string time;
    };

    GameServices& m_services;
    std::deque<Entry> m_queue;
    bool m_sending = false;
    float m_sinceFlush = 0;
    float m_retryDelay = 0;
    int m_dropped = 0;
};

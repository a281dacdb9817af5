/*
 * Events wait in a queue until a full batch, a timer or a direct call sends them through
 * GameServices as a JSON list. Update drives this: it polls the services, which runs the reply to
 * an earlier batch, and then decides whether to send again. At most one batch is out at a time,
 * held by its own reply until the outcome is known.
 */
#include "engine/online/analytics_client.h"

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

AnalyticsClient::AnalyticsClient(GameServices& services) : m_services(services) {}

void AnalyticsClient::Record(std::string name, Parameters parameters) {
    // With no service nothing is kept: no record of the child stays on the device either.
    if (!m_services.configured()) return;
    const DateTime at = Time::LocalNow();
    m_queue.push_back(
        {std::move(name), std::move(parameters),
         fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second)});
    // The floor of 1 also keeps a negative limit from turning into a huge size_t.
    const size_t limit = size_t(std::max(1, m_services.settings().queueLimit));
    while (m_queue.size() > limit) {
        m_queue.pop_front();
        ++m_dropped;
    }
    if (int(m_queue.size()) >= m_services.settings().batchSize && m_retryDelay <= 0) Flush();
}

void AnalyticsClient::Update(float seconds) {
    m_services.Poll();
    m_sinceFlush += seconds;
    if (m_retryDelay > 0) m_retryDelay -= seconds;
    if (!m_queue.empty() && m_retryDelay <= 0 && m_sinceFlush >= m_services.settings().flushSeconds) Flush();
}

void AnalyticsClient::Flush() {
    m_sinceFlush = 0;
    if (m_sending || m_queue.empty() || !m_services.configured()) return;
    const size_t count = std::min(m_queue.size(), size_t(std::max(1, m_services.settings().batchSize)));
    nlohmann::json events = nlohmann::json::array();
    // The batch leaves the queue before it is sent, so trimming in Record cannot touch it and
    // queued() does not count it.
    std::vector<Entry> batch(m_queue.begin(), m_queue.begin() + long(count));
    m_queue.erase(m_queue.begin(), m_queue.begin() + long(count));
    for (const Entry& entry : batch) {
        nlohmann::json parameters = nlohmann::json::object();
        for (const auto& [key, value] : entry.parameters) {
            // Visiting keeps the type: a bool becomes JSON true or false, not text.
            std::visit([&, key = key](const auto& each) { parameters[key] = each; }, value);
        }
        events.push_back({{"name", entry.name}, {"time", entry.time}, {"parameters", parameters}});
    }
    m_sending = true;
    m_services.SendEvents(events.dump(), [this, batch = std::move(batch)](bool sent) mutable {
        m_sending = false;
        if (sent) {
            m_retryDelay = 0;
            return;
        }
        // Back in front, keeping the queue's bound; the newest are the ones that stay.
        for (auto each = batch.rbegin(); each != batch.rend(); ++each) m_queue.push_front(std::move(*each));
        // With a limit of 5, a returned batch of 3 in front of 4 newer events makes 7, and the 2
        // oldest, both from the batch, are dropped.
        const size_t limit = size_t(std::max(1, m_services.settings().queueLimit));
        while (m_queue.size() > limit) {
            m_queue.pop_front();
            ++m_dropped;
        }
        m_retryDelay = std::min(300.0f, std::max(m_services.settings().flushSeconds, 2 * m_retryDelay));
    });
}

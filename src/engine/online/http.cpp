/*
 * Moves HTTP exchanges off the caller's thread with one worker thread that runs libcurl's multi
 * interface. Send queues a Transfer and wakes the worker; Run starts it, collects the answer and
 * puts it in the finished list; Poll takes that list and runs the replies on the caller's thread.
 * A single mutex guards the lists and flags that the two threads share. The worker starts with the
 * first Send and is stopped by the destructor.
 */
#include "engine/online/http.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/log.h"

namespace {

// Kept on the heap through a unique_ptr, because libcurl holds its raw address and a pointer into
// its request until Finish; moving the owner between lists leaves that address unchanged.
struct Transfer {
    HttpRequest request;
    HttpClient::Reply reply;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool tooBig = false;
};

// libcurl may call this many times per answer. Returning fewer bytes than it offered aborts the
// transfer, and the flag lets Finish name the real cause. A body of exactly 1048576 bytes still
// passes, one byte more does not.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > HttpClient::kMaxAnswer) {
        transfer.tooBig = true;
        return 0;
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The lock guards queued, finished, inFlight, stopping and exited. While the thread runs, the
// multi handle is its own, except for curl_multi_wakeup, which libcurl allows from any thread.
struct HttpClient::Worker {
    std::mutex lock;
    std::deque<std::unique_ptr<Transfer>> queued, finished;
    int inFlight = 0;
    bool stopping = false;
    bool exited = false;
    std::condition_variable exit;
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        InitialiseCurl();
        multi = curl_multi_init();
    }
    ~Worker() { curl_multi_cleanup(multi); }

    /// The thread shares the worker, so that a stop that cannot wait for a slow lookup leaves it to finish alone.
    static std::shared_ptr<Worker> Launch() {
        auto worker = std::make_shared<Worker>();
        worker->thread = std::thread([worker] {
            worker->Run();
            std::scoped_lock hold(worker->lock);
            worker->exited = true;
            worker->exit.notify_all();
        });
        return worker;
    }
    /// A thread that ended in time is joined, so that none is still winding down as the program exits.
    void Stop() {
        std::unique_lock hold(lock);
        stopping = true;
        curl_multi_wakeup(multi);
        const bool ended = exit.wait_for(hold, std::chrono::milliseconds(250), [this] { return exited; });
        hold.unlock();
        // The thread must be joined or detached before the Worker goes, since destroying a
        // joinable std::thread ends the program.
        if (!thread.joinable()) return;
        if (ended)
            thread.join();
        else
            thread.detach();
    }

    void Start(std::unique_ptr<Transfer> transfer, std::vector<std::unique_ptr<Transfer>>& running) {
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        const HttpRequest& request = transfer->request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(request.timeoutMs, 5000)));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tallycubes");
        for (const auto& header : request.headers)
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        if (request.method == "POST" || !request.body.empty()) {
            // The explicit size lets a body contain zero bytes. POSTFIELDS does not copy, so
            // request.body must stay unchanged until Finish.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        }
        if (request.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);  // a HEAD answer has no body to wait for
        } else if (request.method != "GET" && request.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        curl_multi_add_handle(multi, easy);
        running.push_back(std::move(transfer));
    }

    void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = int(status);
        // Checked first, because a refused write also sets result, with a message that would hide
        // the size limit.
        if (transfer.tooBig) {
            transfer.response.error = "the answer is too big";
        } else if (result != CURLE_OK) {
            transfer.response.error = curl_easy_strerror(result);
        }
        // The handle leaves the multi before it is cleaned up, and the header list is freed only
        // after the handle that refers to it.
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
        transfer.easy = nullptr;
        transfer.headers = nullptr;
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            {
                std::scoped_lock hold(lock);
                if (stopping) break;
                while (!queued.empty()) {
                    Start(std::move(queued.front()), running);
                    queued.pop_front();
                }
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* done = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
                Finish(*done, message->data.result);
                const auto at = std::ranges::find_if(running, [done](const auto& each) { return each.get() == done; });
                // Listing the transfer as finished and lowering inFlight happen under one lock, so
                // idle() cannot miss it between the two.
                std::scoped_lock hold(lock);
                finished.push_back(std::move(*at));
                running.erase(at);
                inFlight -= 1;
            }
            // Sleeps up to a second, less on socket activity or a wakeup. A wakeup sent just
            // before this call still ends it at once, so a new request is not left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Frees the curl handles of what was still running; these transfers never reach finished,
        // so their replies are not run.
        for (auto& transfer : running) Finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    if (m_worker) m_worker->Stop();
}

void HttpClient::Send(HttpRequest request, Reply reply) {
    if (!m_worker) m_worker = Worker::Launch();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->reply = std::move(reply);
    {
        std::scoped_lock hold(m_worker->lock);
        m_worker->queued.push_back(std::move(transfer));
        m_worker->inFlight += 1;
    }
    curl_multi_wakeup(m_worker->multi);
}

void HttpClient::Poll() {
    if (!m_worker) return;
    std::deque<std::unique_ptr<Transfer>> finished;
    {
        std::scoped_lock hold(m_worker->lock);
        // Swapped out so the replies run without the lock: a reply may call Send, which takes it.
        // Answers that come meanwhile wait for the next Poll.
        finished.swap(m_worker->finished);
    }
    for (const auto& transfer : finished) {
        if (transfer->reply) Log::Guarded([&] { transfer->reply(transfer->response); });
    }
}

bool HttpClient::idle() const {
    if (!m_worker) return true;
    std::scoped_lock hold(m_worker->lock);
    return m_worker->inFlight == 0 && m_worker->finished.empty();
}

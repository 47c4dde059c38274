#pragma once
// HTTP requests on libcurl. Each request runs on its own worker thread; its outcome is handed to
// the main loop when the main loop asks (isDone() or any getter), so a routine can simply
// `co_await *request;` or `co_await request;` and then read the result on the main thread.
// Only http and https are spoken (redirects included). Every request has a time-out; an expired
// one ends with Result::TimedOut. Destroying a request that is still running aborts it.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, TimedOut, Aborted };

    // A form field, or a file part when fileName is not empty.
    struct FormPart {
        std::string name;
        std::string value;  // the field's text or the file's bytes
        std::string fileName;
        std::string contentType;
    };

    static constexpr double kDefaultTimeoutSeconds = 30.0;

    // Made and started at once. A time-out of 0 or less takes the default.
    static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = kDefaultTimeoutSeconds);
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<FormPart> form,
                                            double timeoutSeconds = kDefaultTimeoutSeconds);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType,
                                           double timeoutSeconds = kDefaultTimeoutSeconds);
    // A texture download: the body as raw bytes (decode it with the texture class).
    static std::shared_ptr<WebRequest> GetTexture(std::string url, double timeoutSeconds = kDefaultTimeoutSeconds);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return _url; }
    // True once the request has ended, whatever the outcome. Main loop only.
    bool isDone() const;
    Result result() const;
    // Success only: the transfer worked and the status is below 400.
    bool succeeded() const { return result() == Result::Success; }
    long responseCode() const;
    // The body as received (also for 4xx and 5xx answers).
    const std::string& text() const;
    const std::string& data() const { return text(); }
    // Empty on success; otherwise what went wrong.
    const std::string& error() const;
    void Abort();

private:
    struct Params {
        std::string method;
        std::string url;
        std::string body;
        std::string contentType;
        std::vector<FormPart> form;
        double timeout = kDefaultTimeoutSeconds;
    };
    struct Outcome {
        Result result = Result::InProgress;
        long code = 0;
        std::string body;
        std::string error;
    };

    explicit WebRequest(Params params);
    static std::shared_ptr<WebRequest> Start(Params params);
    static void Run(const Params& params, std::atomic<bool>& abort, Outcome& out);
    // Takes the worker's outcome over once it has finished.
    void Collect() const;

    std::string _url;
    std::thread _worker;
    std::atomic<bool> _abort{false};
    std::atomic<bool> _finished{false};
    Outcome _pending;  // written by the worker before _finished
    mutable Outcome _outcome;
    mutable bool _collected = false;
};

}  // namespace engine

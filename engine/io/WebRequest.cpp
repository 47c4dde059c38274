/*
 * Start() moves the parameters into a new worker thread and returns at once; Run() does the whole
 * transfer there and fills _pending, after which the thread raises _finished. The result getters
 * go through Collect(), which joins the finished worker and moves _pending into _outcome, the copy
 * they read. Abort() and the destructor act through _abort, which the progress callback polls
 * during the transfer.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {

std::once_flag g_curlInit;

// Called once per received chunk, so it appends. libcurl fails the transfer if the returned count
// differs from the bytes it passed.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A non-zero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which Run()
// reports as Aborted.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

WebRequest::WebRequest(Params params) : _url(params.url) {}

WebRequest::~WebRequest() {
    // The flag must be raised before the join, or the destructor would wait for the transfer to
    // end by itself. The worker uses this object's members, so they must outlive it.
    _abort = true;
    if (_worker.joinable()) _worker.join();
}

std::shared_ptr<WebRequest> WebRequest::Start(Params params) {
    // Global set-up is not thread-safe, so it happens here on the caller's thread.
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (params.timeout <= 0) params.timeout = kDefaultTimeoutSeconds;
    // Copies the url out of params, so this has to come before params is moved into the thread.
    std::shared_ptr<WebRequest> request(new WebRequest(params));
    WebRequest* self = request.get();
    // The thread holds a plain pointer, not a shared_ptr: an owning one would keep the request
    // alive until the transfer ended, and dropping the last outside reference could not abort it.
    self->_worker = std::thread([self, params = std::move(params)] {
        Run(params, self->_abort, self->_pending);
        // Raised last; the release order makes all of _pending visible to the thread that sees
        // true in Collect().
        self->_finished.store(true, std::memory_order_release);
    });
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds) {
    return Start({"GET", std::move(url), {}, {}, {}, timeoutSeconds});
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, double timeoutSeconds) {
    return Start({"GET", std::move(url), {}, {}, {}, timeoutSeconds});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<FormPart> form, double timeoutSeconds) {
    return Start({"POST", std::move(url), {}, {}, std::move(form), timeoutSeconds});
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType,
                                            double timeoutSeconds) {
    return Start({"PUT", std::move(url), std::move(body), std::move(contentType), {}, timeoutSeconds});
}

void WebRequest::Run(const Params& params, std::atomic<bool>& abort, Outcome& out) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.result = Result::ConnectionError;
        out.error = "could not create a transfer";
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    // Whole milliseconds, at least 1, because libcurl takes 0 as no limit: 0.0004 s would be cut
    // to 0 and becomes 1, while 2.5 s gives 2500.
    const long timeoutMs = std::max(1L, static_cast<long>(params.timeout * 1000.0));

    curl_easy_setopt(curl, CURLOPT_URL, params.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for time-outs, which is needed when transfers run on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);

    if (params.method == "POST") {
        mime = curl_mime_init(curl);
        for (const auto& part : params.form) {
            curl_mimepart* p = curl_mime_addpart(mime);
            curl_mime_name(p, part.name.c_str());
            curl_mime_data(p, part.value.data(), part.value.size());
            if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (params.method == "PUT") {
        // POSTFIELDS alone would send a POST; this replaces the method name.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        // libcurl keeps only the pointer, so params.body must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, params.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(params.body.size()));
        // With no type given, libcurl sends its own default for posted fields.
        if (!params.contentType.empty()) {
            headers = curl_slist_append(headers, ("Content-Type: " + params.contentType).c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        }
    }

    CURLcode rc = curl_easy_perform(curl);
    // Stays 0 when no response arrived, for example after a failed connection.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.code);
    if (rc == CURLE_OK) {
        // libcurl counts any complete answer as success, so the status is judged here: 404 gives
        // ProtocolError and "HTTP 404", with the body kept.
        if (out.code >= 400) {
            out.result = Result::ProtocolError;
            out.error = "HTTP " + std::to_string(out.code);
        } else {
            out.result = Result::Success;
        }
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
        out.result = Result::TimedOut;
        out.error = "Request timeout";
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
        out.result = Result::Aborted;
        out.error = "Request aborted";
    } else {
        out.result = Result::ConnectionError;
        // The buffer holds the detailed message; when libcurl left it empty, the general text for
        // the code is used.
        out.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    }
    // The form and header list were only lent to the handle, so they are released here, after the
    // transfer.
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

void WebRequest::Collect() const {
    // Until the worker is done the getters see the default outcome: InProgress, code 0 and empty
    // strings. _collected is a plain bool, so Collect() belongs to one thread.
    if (_collected || !_finished.load(std::memory_order_acquire)) return;
    auto* self = const_cast<WebRequest*>(this);
    if (self->_worker.joinable()) self->_worker.join();
    _outcome = std::move(self->_pending);
    _collected = true;
}

bool WebRequest::isDone() const {
    Collect();
    return _collected;
}

WebRequest::Result WebRequest::result() const {
    Collect();
    return _outcome.result;
}

long WebRequest::responseCode() const {
    Collect();
    return _outcome.code;
}

const std::string& WebRequest::text() const {
    Collect();
    return _outcome.body;
}

const std::string& WebRequest::error() const {
    Collect();
    return _outcome.error;
}

void WebRequest::Abort() { _abort = true; }

}  // namespace engine

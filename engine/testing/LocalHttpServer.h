#pragma once
// An HTTP server on 127.0.0.1 at a free port, answering on a thread of its own, for tests that
// make real requests. Routes may be added to server() before or after Start.
#include <string>
#include <thread>

#include <httplib.h>

namespace engine::testing {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Binds a free port and waits until the server listens; false when no port could be bound.
    bool Start();
    void Stop();

    httplib::Server& server() { return _server; }
    int port() const { return _port; }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace engine::testing

/*
 * Binds on the calling thread and serves on a second one, so the port is known before Start
 * returns.
 */
#include "engine/testing/LocalHttpServer.h"

#include <chrono>

namespace engine::testing {

bool LocalHttpServer::Start() {
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) return false;
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void LocalHttpServer::Stop() {
    // The serving loop must end before the join can return; the joinable check allows a repeated
    // Stop.
    _server.stop();
    if (_thread.joinable()) _thread.join();
}

std::string LocalHttpServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

}  // namespace engine::testing

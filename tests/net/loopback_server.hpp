/*
 * Runs a small HTTP server on its own thread, so that client tests can talk to a real socket
 * without leaving the machine. The constructor returns with the port known and listening. The
 * thread then takes one connection at a time, reads the request's head, writes the fixed reply and
 * closes. The owner's thread and the serving thread share the stop flag, the served count and the
 * last request line, the first two atomic and the last under a mutex.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testing {

// A tiny HTTP server on 127.0.0.1 and an ephemeral port that answers every request with one
// fixed reply. It serves for at most ten seconds and stops with its owner.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one. getsockname() below reads back which it was.
    a.sin_port = 0;
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 8);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, because serve() uses the socket at once. A client that connects before the
    // first accept() waits in the listen queue.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The order matters: raise the flag, wait for the thread to leave its loop, and only then
    // close the socket it polls.
    stop_ = true;
    thread_.join();
    close(fd_);
  }

  static std::string reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }
  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Raised after the reply is written, so a client may hold its answer slightly before the count
  // includes it.
  int served() const { return served_; }
  std::string lastRequestLine() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastRequest_;
  }

  // An address on loopback where nothing listens: a port taken and released.
  static std::string closedPortUrl() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
  }

 private:
  void serve() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // Wakes every 20 ms without a client, so a stop or the deadline is noticed soon.
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[1024];
      // Reads up to the blank line that ends the head. A client that stalls for a second or closes
      // early still gets the reply.
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 1000) <= 0) break;
        ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      if (!stop_) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          lastRequest_ = request.substr(0, request.find("\r\n"));
        }
        ssize_t sent = write(c, reply_.data(), reply_.size());
        (void)sent;
        ++served_;
      }
      close(c);
    }
  }

  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  mutable std::mutex mutex_;
  std::string lastRequest_;
  std::thread thread_;
};

}  // namespace engine::testing

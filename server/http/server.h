#pragma once
// The HTTP(S) front: an event loop on a few threads holding many keep-alive
// connections, and a pool of database workers that run the scripts.
#include <memory>

#include "server/options.h"
#include "server/scripts/router.h"
#include "server/storage/database.h"

namespace bserver {

class HttpServer {
  public:
    HttpServer(Options options, std::unique_ptr<Engine> engine);
    ~HttpServer();
    // Binds and returns the port listened on (useful with --port 0).
    unsigned short bind();
    // Runs until SIGINT or SIGTERM.
    void run();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bserver

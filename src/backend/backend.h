#pragma once

#include "backend/message.h"
#include "backend/options.h"
#include "backend/store.h"

namespace backend {

/// The game's online side: accounts, leaderboards and the shared bank, embedded or behind an HttpServer.
class Backend {
 public:
  /// Throws std::runtime_error if the database can't be opened.
  explicit Backend(const Options& options) : store_(options) {}

  /// Answers any request, from any thread. One that is turned down changes nothing.
  Response handle(const Request& request);

  /// Waits until what it makes beside its opening is made, so that its first requests take no longer than
  /// later ones, and so tell strangers nothing.
  void finish_opening() { store_.accounts.finish_opening(); }

  /// For a server that is stopping: a write still waiting for another program's hold on the file stops
  /// waiting, and it and those after it that would wait are turned down with a 503, `stopping`.
  void stop_waiting() { store_.database.stop_waiting(); }

 private:
  Store store_;
};

}  // namespace backend

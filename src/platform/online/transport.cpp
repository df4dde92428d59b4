#include "platform/online/transport.h"

#include <atomic>

#include "backend/backend.h"
#include "platform/online/cloud_types.h"

namespace online {
namespace {

/// Hands requests straight to a backend of its own. They are short, so those under way just finish.
class EmbeddedTransport : public Transport {
 public:
  explicit EmbeddedTransport(const backend::Options& options) : backend_(options) {}

  backend::Response send(const backend::Request& request) override {
    if (aborted_) throw CloudError(CloudError::Reason::kUnreachable, 0, "aborted");
    return backend_.handle(request);
  }

  void abort() override { aborted_ = true; }

 private:
  backend::Backend backend_;
  std::atomic<bool> aborted_ = false;
};

}  // namespace

std::unique_ptr<Transport> embedded_transport(const backend::Options& options) {
  try {
    return std::make_unique<EmbeddedTransport>(options);
  } catch (const std::runtime_error& error) {
    throw CloudError(CloudError::Reason::kServerFault, 0, error.what());
  }
}

}  // namespace online

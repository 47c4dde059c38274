#include "sdk/foundation/update/IJob.h"

#include <atomic>

namespace Halvern {

namespace {
// Never reset between tests: ids stay unique for the process, like object identities.
std::atomic<int> g_nextJobId{1};
}  // namespace

IJob::IJob() : _jobId(g_nextJobId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace Halvern

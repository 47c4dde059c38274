/*
 * Hands out distinct lambda ids across threads, starting at 1.
 */
#include "engine/core/Delegate.h"

namespace engine::detail {

std::uint64_t NextLambdaId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace engine::detail

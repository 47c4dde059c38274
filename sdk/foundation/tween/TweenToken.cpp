/*
 * Asks the update service about the job id, so copies of a token agree.
 */
#include "sdk/foundation/tween/TweenToken.h"

#include "sdk/foundation/update/UpdateService.h"

namespace Halvern::TweenUtil {

bool Token::IsValid() const { return UpdateService::ContainsJob(Value); }
bool Token::Stop() const { return UpdateService::RemoveJob(Value); }

}  // namespace Halvern::TweenUtil

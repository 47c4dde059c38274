/*
 * Hands a text and its key to LocaleHelper once, when the component starts.
 */
#include "sdk/foundation/localize/LocaleInfo.h"

#include "sdk/foundation/localize/LocaleHelper.h"

namespace Halvern::Localize {

void LocaleInfo::Start() {
    if (_tmp && !_localeKey.empty()) LocaleHelper::Localize(_tmp.Get(), _localeKey);
}

}  // namespace Halvern::Localize

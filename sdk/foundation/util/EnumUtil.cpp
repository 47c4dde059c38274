/*
 * Builds the error line for failed enum draws, including the readable type name.
 */
#include "sdk/foundation/util/EnumUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvern::Util {

void EnumUtil::LogNoValues(const std::string& typeName) {
    engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + typeName);
}

std::string EnumUtil::Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the mangled name is used
    // instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    auto at = full.rfind("::");
    return at == std::string::npos ? full : full.substr(at + 2);
}

}  // namespace Halvern::Util

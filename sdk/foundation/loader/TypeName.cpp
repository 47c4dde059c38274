/*
 * Turns a mangled type name into a dotted one, so "Halvern::Util::Row" comes out as
 * "Halvern.Util.Row".
 */
#include "sdk/foundation/loader/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Halvern {

std::string TypeName::Demangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ':' && i + 1 < text.size() && text[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Halvern

#include "sdk/services/app/ParserRegistry.h"

#include <map>

namespace Halvern {

namespace {
// Registered once by the program's type registration; it outlives every test reset on purpose.
std::map<std::string, ParserRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ParserRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ParserRegistry::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::shared_ptr<Statics::IParser> ParserRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it != Factories().end() && it->second ? it->second() : nullptr;
}

}  // namespace Halvern

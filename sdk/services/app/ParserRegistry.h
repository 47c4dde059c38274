#pragma once
// Parsers of the static tables by type name: the game registers its parser under
// "Halvern.Statics.Parser" and the app object's start-up makes one by that name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/foundation/statics/IParser.h"

namespace Halvern {

class ParserRegistry {
public:
    using Factory = std::function<std::shared_ptr<Statics::IParser>()>;

    static void Register(std::string name, Factory factory);
    // A new parser, or nullptr when no factory has that name.
    static std::shared_ptr<Statics::IParser> Create(std::string_view name);

    ParserRegistry() = delete;
};

}  // namespace Halvern

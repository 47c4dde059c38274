#pragma once
// The game's parser of the static tables, made by the app object's start-up under the name
// "Halvern.Statics.Parser": it reads the "RemoteConfig" and "Locale" tables and ignores the others.
#include "sdk/foundation/statics/IParser.h"

namespace Halvern::Statics {

class Parser : public IParser {
public:
    static constexpr const char* kTypeName = "Halvern.Statics.Parser";
    void ParseStatic(const std::string& key, const std::string& jsonString) override;
};

}  // namespace Halvern::Statics

/*
 * Picks the table type for DataBase::Parse from the key, which must match exactly, case included;
 * the JSON text is passed on unread.
 */
#include "game/statics/Parser.h"

#include "sdk/foundation/localize/Locale.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"

namespace Halvern::Statics {

void Parser::ParseStatic(const std::string& key, const std::string& jsonString) {
    if (key == "RemoteConfig") DataBase::Parse<RemoteConfig>(jsonString);
    else if (key == "Locale") DataBase::Parse<Locale>(jsonString);
}

}  // namespace Halvern::Statics

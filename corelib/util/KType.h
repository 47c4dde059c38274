#pragma once
// Types by full name. A name first seen in the cache is found at once; otherwise, the first time
// only, every loaded module is scanned ("Scanning Assembly: <module>", or "Ignored Assembly:
// <module>" for those set aside) and its types cached. A name not found after that scan stays
// unknown for the rest of the run.
//
// Modules are the program's libraries as the type registry knows them: a type belongs to the
// module named by the first part of its full name ("engine", "hospital", "Halvern", ...), and
// to "global" when its name has no namespace. They are scanned in name order.
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace nx::corelib {

class KType {
public:
    static void IgnoreAssemblies(const std::vector<std::string>& assemblyNames);
    // "Duplicated Tpye FullName found: <name>" for a name already cached; the first type stays.
    static void RegisterCacheType(const std::vector<const engine::TypeInfo*>& types);
    static const engine::TypeInfo* GetTypeByName(const std::string& fullName);

    // The module a registered type belongs to.
    static std::string ModuleOf(const engine::TypeInfo& type);

    KType() = delete;
};

}  // namespace nx::corelib

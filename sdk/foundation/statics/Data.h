#pragma once
// Base of every static-data row: filed under its id (when above 0), its key (when not empty), or
// both, by DataBase::Parse. A row type declares its public fields in a template Reflect, base
// fields first (see sdk/foundation/util/PublicFields.h), and its full name in kTypeName.
#include <string>

namespace Halvern::Statics {

class Data {
public:
    static constexpr const char* kTypeName = "Halvern.Statics.Data";

    virtual ~Data() = default;
    // Runs once, after the row has been filled from its table.
    virtual void ParseJson() {}

    template <class B>
    static void Reflect(B& b) {
        b.Field("id", &Data::id).Field("key", &Data::key);
    }

    int id = 0;
    std::string key;
};

}  // namespace Halvern::Statics

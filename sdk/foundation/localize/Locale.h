/*
 * Binds the columns of the localisation table to string members, from which ExtensionMethod picks
 * one by language.
 */
#pragma once
// A row of the localisation table "Locale": one text per supported language, found by its key.
#include <string>

#include "sdk/foundation/statics/Data.h"

namespace Halvern::Statics {

class Locale : public Data {
public:
    // TypeName::Full returns this text instead of a demangled name.
    static constexpr const char* kTypeName = "Halvern.Statics.Locale";

    template <class B>
    static void Reflect(B& b) {
        // Registers the base class's fields before the columns. A new language needs a member, a
        // Field entry here and a case in ExtensionMethod's Column.
        Data::Reflect(b);
        b.Field("en", &Locale::en)
            .Field("zh_simp", &Locale::zh_simp)
            .Field("zh_trad", &Locale::zh_trad)
            .Field("ja", &Locale::ja)
            .Field("ko", &Locale::ko)
            .Field("de", &Locale::de)
            .Field("fr", &Locale::fr)
            .Field("es", &Locale::es)
            .Field("po", &Locale::po)
            .Field("ar", &Locale::ar)
            .Field("it", &Locale::it)
            .Field("tu", &Locale::tu)
            .Field("th", &Locale::th)
            .Field("id_", &Locale::id_)
            .Field("ru", &Locale::ru);
    }

    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;
};

}  // namespace Halvern::Statics

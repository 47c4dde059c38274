#pragma once
// One row of the view generator's token table: the token an element name starts with and the
// element type it stands for.
#include <string>

#include "engine/core/Reflect.h"

namespace Halvern::UIv2 {

struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    static void Reflect(engine::TypeBuilder<TokenData>& t) {
        t.Field("Key", &TokenData::Key).Field("ClassName", &TokenData::ClassName).Field("Namespace", &TokenData::Namespace);
    }
};

}  // namespace Halvern::UIv2

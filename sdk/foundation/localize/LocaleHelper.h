#pragma once
// Sets texts from localisation keys and remembers them, so that a language change sets every
// remembered text again. A text is remembered once (by identity); localising it again with
// another key makes that key the one used at later language changes. Destroyed texts are dropped
// at the next language change. Main loop only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Halvern::Localize {

class LocaleHelper {
public:
    static void Localize(engine::ui::Text* tmp, std::string_view key, std::vector<std::string> args = {});
    static void OnChangeLanguage();
    // Texts remembered now.
    static int Count();

    LocaleHelper() = delete;
};

}  // namespace Halvern::Localize

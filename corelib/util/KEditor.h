#pragma once
// Editor-only warnings; in the game build both calls do nothing and the list stays empty.
#include <string>
#include <vector>

class KEditor {
public:
    static void LogWarning(const std::string&) {}
    static void LogWarning() {}
    static const std::vector<std::string>& warnings() {
        static const std::vector<std::string> none;
        return none;
    }
    KEditor() = delete;
};

#pragma once
// A test world whose resources live in a temporary folder the test fills.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/scene/Resources.h"
#include "engine/testing/WorldFixture.h"

namespace sdk_testing {

class ResourceWorld : public engine::testing::World {
protected:
    void SetUp() override {
        engine::testing::World::SetUp();
        _root = std::filesystem::path(dataDir()).parent_path() / "resources";
        std::filesystem::create_directories(_root);
        engine::Resources::SetRoot(_root.string());
    }
    // Writes a resource file (path with its extension, relative to the root).
    void Write(const std::string& path, const std::string& text) {
        auto full = _root / path;
        std::filesystem::create_directories(full.parent_path());
        ASSERT_TRUE(engine::Files::WriteAtomic(full.string(), text));
    }
    std::filesystem::path _root;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_had) ::setenv(_name, _old.c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

}  // namespace sdk_testing

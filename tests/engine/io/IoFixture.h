/*
 * Base class for tests that touch the disk: SetUp creates the root folder and points Paths into
 * it, and TearDown undoes both. A derived SetUp must call this one before using Root() or
 * DataDir().
 */
#pragma once
// Clean statics and a fresh temporary folder per test, with the data and cache folders inside it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Paths.h"

namespace engine::test {

class IoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Statics::ResetAll();
        std::string pattern = (std::filesystem::temp_directory_path() / "hospital-io-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        Paths::SetPersistentDataPath(DataDir());
        Paths::SetTemporaryCachePath(_root + "/cache");
    }

    void TearDown() override {
        Statics::ResetAll();
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(_root, ec);
    }

    const std::string& Root() const { return _root; }
    std::string DataDir() const { return _root + "/data"; }

public:
    // Public so that free functions and parameter lambdas outside the class can call it.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::vector<std::string> Names(const std::string& dir) {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(dir, ec)) names.push_back(entry.path().filename());
        // Directory order is unspecified; sorting lets tests compare whole lists. A folder that
        // cannot be opened gives an empty list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _root;
};

}  // namespace engine::test

/*
 * Turns relative paths into paths under a data or a cache root and runs whole-file reads, writes
 * and deletes on them. The operations resolve their path through GetPath and stop when it comes
 * back empty, before touching the disk. Reads and writes ask for the folder to be created, deletes
 * do not. File system calls use the error_code forms, so a failure becomes a warning and a return
 * value. The image functions add encoding and decoding on top of the byte functions.
 */
#include "corelib/file/KFileIO.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace fs = std::filesystem;

namespace nx::corelib {

namespace {

// Holds both roots; GetPath picks cachePath for temporary files and dataPath for the rest.
struct KFileIOState {
    std::string dataPath;
    std::string cachePath;
    KFileIOState()
        : dataPath(engine::Paths::Combine(engine::Paths::PersistentDataPath(), "KFileIO")),
          cachePath(engine::Paths::Combine(engine::Paths::TemporaryCachePath(), "KFileIO")) {
        engine::Log::Info("KFileIO init!\ndataPath\t: " + dataPath + "\ncachePath \t: " + cachePath);
    }
};

engine::Static<KFileIOState> g_state;
KFileIOState& TheState() { return g_state.Get(); }

// The cast to unsigned char matters because tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

const std::string& KFileIO::dataPath() { return TheState().dataPath; }
const std::string& KFileIO::cachePath() { return TheState().cachePath; }

bool KFileIO::IsInside(const std::string& relativePath) {
    const fs::path p(relativePath);
    // On Windows "C:x" has a root name and "\x" a root directory, yet neither is absolute, so all
    // three are tested.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    int depth = 0;
    // Works on the text alone, so the path need not exist. "a/../b" normalises to "b" and passes
    // with depth 1; "a/../../b" becomes "../b", reaches -1 and is refused. An empty path keeps
    // depth 0 and passes as the root.
    for (const auto& part : p.lexically_normal()) {
        if (part == "..") --depth;
        else if (part != "." && !part.empty()) ++depth;
        if (depth < 0) return false;
    }
    return true;
}

std::string KFileIO::GetPath(const std::string& relativePath, bool isTemp, bool createPath) {
    if (!IsInside(relativePath)) {
        engine::Log::Warning("Path leaves the file area: " + relativePath);
        return {};
    }
    const std::string path = engine::Paths::Combine(isTemp ? cachePath() : dataPath(), relativePath);
    if (createPath) {
        // A "." anywhere in the relative path marks it as a file: "img/a.png" makes "img", while
        // "img/sub" makes "img/sub" itself. Names given to the reads and writes therefore need a
        // ".", or a folder would take the file's place.
        const fs::path folder = relativePath.find('.') != std::string::npos ? fs::path(path).parent_path() : fs::path(path);
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            // The path is still returned after this warning; the read or write that follows
            // reports its own result.
            if (ec) engine::Log::Warning("Exception: " + ec.message() + "\n" + folder.string());
        }
    }
    return path;
}

std::string KFileIO::GetTempPath(const std::string& relativePath, bool createPath) {
    return GetPath(relativePath, true, createPath);
}

std::string KFileIO::GetPersistentPath(const std::string& relativePath, bool createPath) {
    return GetPath(relativePath, false, createPath);
}

bool KFileIO::DeleteFile(const std::string& relativePath, bool inTemp) {
    const std::string path = GetPath(relativePath, inTemp, false);
    if (path.empty()) return false;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link with a missing target counts as present
    // and is deleted.
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    // Folders are turned away first because fs::remove would delete an empty one; ec is then clear
    // and the message says "not a file".
    if (fs::is_directory(fs::symlink_status(path, ec)) || !fs::remove(path, ec) || ec) {
        engine::Log::Warning("DeleteFile error: " + (ec ? ec.message() : std::string("not a file")) + "\n" + relativePath);
        return false;
    }
    return true;
}

bool KFileIO::EmptyFolder(const std::string& relativePath, bool inTemp) {
    const std::string path = GetPath(relativePath, inTemp, false);
    // Keeps a refused path from reaching remove_all.
    if (path.empty()) return false;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    // Removes the folder itself as well as its contents; a symbolic link inside is deleted without
    // following it.
    fs::remove_all(path, ec);
    if (ec) {
        engine::Log::Warning("EmptyFolder error: " + ec.message() + "\n" + relativePath);
        return false;
    }
    return true;
}

std::optional<std::string> KFileIO::ReadText(const std::string& fileName, bool inTemp) {
    const std::string path = GetPath(fileName, inTemp, true);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    // A missing file is a normal case and gives no warning, which a catalog relies on at its first
    // run; only a file that exists but cannot be read is warned about.
    if (!fs::exists(path, ec)) return std::nullopt;
    auto text = engine::Files::ReadAll(path);
    if (!text) engine::Log::Warning("ReadText error: the file cannot be read\n" + fileName + "\n" + path);
    return text;
}

// The string serves as a byte buffer and may hold zero bytes, so use its size and not a
// terminator.
std::optional<std::string> KFileIO::ReadBytes(const std::string& fileName, bool inTemp) {
    const std::string path = GetPath(fileName, inTemp, true);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) engine::Log::Warning("ReadBytes error: the file cannot be read\n" + fileName + "\n" + path);
    return bytes;
}

bool KFileIO::WriteText(const std::string& fileName, const std::string& content, bool inTemp) {
    const std::string path = GetPath(fileName, inTemp, true);
    if (path.empty()) return false;
    if (!engine::Files::WriteAtomic(path, content)) {
        engine::Log::Warning("WriteText error: the write failed\n" + fileName + "\n" + path);
        return false;
    }
    return true;
}

bool KFileIO::WriteBytes(const std::string& fileName, const std::string& bytes, bool inTemp) {
    const std::string path = GetPath(fileName, inTemp, true);
    if (path.empty()) return false;
    if (!engine::Files::WriteAtomic(path, bytes)) {
        engine::Log::Warning("WriteBytes error: the write failed\n" + fileName + "\n" + path);
        return false;
    }
    return true;
}

bool KFileIO::SaveImage(const std::string& fileName, const engine::Texture2D& image, bool inTemp) {
    // Lower case makes "A.PNG" count as ".png"; ".jpeg" or a name without an extension is refused
    // below.
    const std::string ext = Lower(fs::path(fileName).extension().string());
    std::string bytes;
    if (ext == ".png") bytes = image.EncodeToPNG();
    else if (ext == ".jpg") bytes = image.EncodeToJPG();
    else {
        engine::Log::Warning("Unsupported save texture to " + ext + "!");
        return false;
    }
    // Stops before the write, so an image that encodes to nothing does not replace an existing
    // file.
    if (bytes.empty()) return false;
    return WriteBytes(fileName, bytes, inTemp);
}

std::unique_ptr<engine::Texture2D> KFileIO::LoadImage(const std::string& fileName, bool inTemp, bool markNonReadable) {
    auto bytes = ReadBytes(fileName, inTemp);
    // Returns quietly: ReadBytes has already warned if the file exists but could not be read.
    if (!bytes || bytes->empty()) return nullptr;
    auto image = std::make_unique<engine::Texture2D>(4, 4);
    if (!image->LoadImage(*bytes, markNonReadable)) {
        engine::Log::Warning("LoadImage error: the bytes do not decode\n" + fileName);
        return nullptr;
    }
    return image;
}

}  // namespace nx::corelib

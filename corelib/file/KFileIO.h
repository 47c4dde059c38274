#pragma once
// The framework's private file area: two roots, "KFileIO" under the persistent data folder and
// under the temporary cache folder, and small whole-file operations on paths relative to them.
// Nothing here throws: a failure logs a warning and gives false or none.
//
// A relative path that would leave its root (absolute, or climbing out with "..") is refused:
// GetPath gives an empty path ("Path leaves the file area: <path>") and every operation on it
// fails. Writes replace the file in one step, so a failed write leaves the old file.
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}

namespace nx::corelib {

class KFileIO {
public:
    static const std::string& dataPath();
    static const std::string& cachePath();

    // The root joined with relativePath. With createPath the folder is made: the path itself, or
    // its parent when relativePath holds a ".". Empty when the path leaves the area.
    static std::string GetPath(const std::string& relativePath, bool isTemp, bool createPath);
    static std::string GetTempPath(const std::string& relativePath, bool createPath);
    static std::string GetPersistentPath(const std::string& relativePath, bool createPath);
    // True when the path stays inside its root.
    static bool IsInside(const std::string& relativePath);

    // True when absent or deleted.
    static bool DeleteFile(const std::string& relativePath, bool inTemp);
    // Deletes the folder with everything in it; true when absent or deleted.
    static bool EmptyFolder(const std::string& relativePath, bool inTemp);

    static std::optional<std::string> ReadText(const std::string& fileName, bool inTemp);
    static std::optional<std::string> ReadBytes(const std::string& fileName, bool inTemp);
    static bool WriteText(const std::string& fileName, const std::string& content, bool inTemp);
    static bool WriteBytes(const std::string& fileName, const std::string& bytes, bool inTemp);

    // By the file's extension: ".png" or ".jpg"; anything else warns "Unsupported save texture to
    // <ext>!". False when the image gives no bytes.
    static bool SaveImage(const std::string& fileName, const engine::Texture2D& image, bool inTemp);
    // None when the file is missing, empty or does not decode (the last one warned).
    static std::unique_ptr<engine::Texture2D> LoadImage(const std::string& fileName, bool inTemp, bool markNonReadable);

    KFileIO() = delete;
};

}  // namespace nx::corelib

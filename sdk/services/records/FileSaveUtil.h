#pragma once
// Text and byte files in the persistent data folder, with the file name and the content optionally
// stored as base64 of UTF-16 text (ExtensionMethod). Every write replaces the file atomically
// (engine::Files::WriteAtomic), so a kill during a save leaves the previous file whole.
//
// A stored name must be a plain file name: one that is empty, "." or "..", or that contains "/"
// (as the base64 of some names does) is refused with an error line.
#include <optional>
#include <string>
#include <string_view>

namespace Halvern::Core {

class FileSaveUtil {
public:
    static constexpr bool DEFAULT_ENCODE_OPTION = true;

    enum class LoadStatus { Missing, Loaded, Unreadable };

    // False when nothing was written (no name, a refused name or a failed write, each logged).
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                     bool useEncodeData = DEFAULT_ENCODE_OPTION);
    // The text; empty for a missing file, and also (with a warning) for content that is not base64
    // of UTF-16 text when useEncodeData.
    static std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                            bool useEncodeData = DEFAULT_ENCODE_OPTION);
    // As Load, but tells a missing file from an unreadable one (unreadable bytes or bad base64) and
    // logs neither.
    static LoadStatus TryLoad(std::string_view fileName, std::string& text, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                              bool useEncodeData = DEFAULT_ENCODE_OPTION);
    static bool SaveBytes(std::string_view fileName, const std::optional<std::string>& data,
                          bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
    static std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

    // Persistent data folder + "/" + the stored name; empty when the name cannot be stored.
    static std::string PathOf(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

    FileSaveUtil() = delete;
};

}  // namespace Halvern::Core

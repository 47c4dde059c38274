#pragma once
// Text files at absolute paths. Nothing here throws: failures are logged and give false or none.
#include <optional>
#include <string>
#include <vector>

namespace Vellmark::Utils {

class TQFileIO {
public:
    // Replaces the file in one step (the old content survives a failed write); the folder must
    // exist. Success warns "file saved at <path>"; failure logs "Can not write: <path>\n<why>".
    static bool SaveFileToPath(const std::string& filePath, const std::string& data);
    // None when the file does not exist or cannot be read (the latter logged).
    static std::optional<std::string> LoadFileDataFromPath(const std::string& filePath);
    // Deletes every file directly in the folder whose name is not excepted (all with no list),
    // then every subfolder with its contents. Links are removed as links, never followed, so
    // nothing outside the folder is touched. An empty path or a file-system root is refused.
    static void CleanFolder(const std::string& folderPath, const std::optional<std::vector<std::string>>& exceptionList);

    TQFileIO() = delete;
};

}  // namespace Vellmark::Utils

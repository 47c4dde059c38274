#pragma once
// Copies extra app-icon sets into an iOS project at build time. The sets lie in the folder
// RootFolder (three levels above the content folder, "AppleIcons"); its "IconConfig.txt" names
// one set folder per line ("Blue.appiconset"). Loaded once; a load that fails logs the reason.
#include <string>
#include <vector>

namespace Halvern::Util {

class AppleMultipleIconsHelper {
public:
    static std::string RootFolder();
    static std::string SettingsFilePath();
    static std::string ConfigFilePath();
    static bool UseMultipleIcons();
    // The set names without ".appiconset", blank-separated, then " AppIcon"; empty without sets.
    static std::string AssetNames();
    // Copies each found set's top-level files into the folder of the same name under the path.
    static void CopyAssetsToXCode(const std::string& xCodeAssetFolderPath);

    AppleMultipleIconsHelper() = delete;
};

}  // namespace Halvern::Util

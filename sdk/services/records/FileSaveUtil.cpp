/*
 * Turns a file name and a text or byte string into a file of the data folder and back. Save and
 * SaveBytes share Write, and every path comes from PathOf, so the same name rule holds for reading
 * and writing. Load is TryLoad plus log lines. The encode flags are not stored with the file: a
 * reader must pass the ones the writer used, or it looks for another name or misreads the content.
 */
#include "sdk/services/records/FileSaveUtil.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "sdk/services/records/ExtensionMethod.h"

namespace Halvern::Core {

namespace {

constexpr const char* kSaveEmptyName = "[Halvern.Core.FileSaveUtil.Save] 파일명이 비어있습니다.";
constexpr const char* kSaveEmptyData = "[Halvern.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.";
constexpr const char* kLoadEmptyName = "[Halvern.Core.FileSaveUtil.Load] 파일명이 비어있습니다.";

bool Write(std::string_view fileName, std::string_view bytes, bool useEncodeFileName) {
    const std::string path = FileSaveUtil::PathOf(fileName, useEncodeFileName);
    if (path.empty()) return false;
    engine::Files::EnsureDirectory(engine::Paths::PersistentDataPath());
    return engine::Files::WriteAtomic(path, bytes);  // logs its own failure
}

}  // namespace

std::string FileSaveUtil::PathOf(std::string_view fileName, bool useEncodeFileName) {
    const std::string stored = useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
    // The test is on the stored form, not on the name given: "ÿ" passes when stored plain but
    // encodes to "/wA=", whose slash would point into a subfolder.
    if (stored.empty() || stored == "." || stored == ".." || stored.find('/') != std::string::npos ||
        stored.find('\0') != std::string::npos) {
        engine::Log::Error("[Halvern.Core.FileSaveUtil] the file name \"" + std::string(fileName) +
                           "\" cannot be stored as a file of the data folder");
        return {};
    }
    return engine::Paths::PersistentDataPath() + "/" + stored;
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (fileName.empty()) {
        engine::Log::Error(kSaveEmptyName);
        return false;
    }
    // Only a warning: empty data is still written, and a later TryLoad gives Loaded with empty
    // text.
    if (data.empty()) engine::Log::Warning(kSaveEmptyData);
    const std::string content = useEncodeData ? ExtensionMethod::EncodeToBase64(data) : std::string(data);
    return Write(fileName, content, useEncodeFileName);
}

FileSaveUtil::LoadStatus FileSaveUtil::TryLoad(std::string_view fileName, std::string& text, bool useEncodeFileName,
                                               bool useEncodeData) {
    text.clear();
    const std::string path = PathOf(fileName, useEncodeFileName);
    // An empty name, or one that PathOf refuses, also counts as Missing. Exists is asked first so
    // that a failed read afterwards is reported as Unreadable, not as Missing.
    if (path.empty() || !engine::Files::Exists(path)) return LoadStatus::Missing;
    auto content = engine::Files::ReadAll(path);
    if (!content) return LoadStatus::Unreadable;
    if (!useEncodeData) {
        text = std::move(*content);
        return LoadStatus::Loaded;
    }
    return ExtensionMethod::TryDecodeFromBase64(*content, text) ? LoadStatus::Loaded : LoadStatus::Unreadable;
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    if (fileName.empty()) {
        engine::Log::Error(kLoadEmptyName);
        return {};
    }
    std::string text;
    if (TryLoad(fileName, text, useEncodeFileName, useEncodeData) == LoadStatus::Unreadable)
        engine::Log::Warning("[Halvern.Core.FileSaveUtil.Load] the file \"" + std::string(fileName) +
                             "\" is unreadable; read as empty");
    return text;
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, const std::optional<std::string>& data, bool useEncodeFileName) {
    if (fileName.empty()) {
        engine::Log::Error(kSaveEmptyName);
        return false;
    }
    // Unlike in Save, no value means no write; an empty string is a value and does replace the
    // file.
    if (!data) {
        engine::Log::Warning(kSaveEmptyData);
        return false;
    }
    return Write(fileName, *data, useEncodeFileName);
}

std::optional<std::string> FileSaveUtil::LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    if (fileName.empty()) {
        engine::Log::Error(kLoadEmptyName);
        return std::nullopt;
    }
    const std::string path = PathOf(fileName, useEncodeFileName);
    if (path.empty()) return std::nullopt;
    // The content is passed on without decoding, since SaveBytes stores the bytes as given.
    return engine::Files::ReadAll(path);
}

}  // namespace Halvern::Core

#pragma once
// Facts about the device: model, name, a unique identifier, the operating system, the system
// language and the screen. Headless, the screen is the project settings' configured size; the
// window replaces it with its own (SetScreen).
#include <string>

#include "engine/core/EnumName.h"
#include "engine/scene/ProjectSettings.h"

namespace engine {

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
    Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
    SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

class Device {
public:
    static std::string deviceModel();
    static std::string deviceName();
    // Made once and kept in the persistent data folder ("device-id"), so it survives restarts.
    static std::string deviceUniqueIdentifier();
    // "Linux 6.1.0 (#1 SMP ...)" from uname.
    static std::string operatingSystem();
    // From LANG ("ko_KR.UTF-8" -> Korean); English when LANG is unset, empty, "C" or "POSIX";
    // Unknown for a language not in the list.
    static SystemLanguage systemLanguage();

    static int screenWidth();
    static int screenHeight();
    static float dpi();
    static SafeArea safeArea();
    static void SetScreen(const ScreenSettings& screen);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SystemLanguage, {engine::SystemLanguage::Afrikaans, "Afrikaans"},
                  {engine::SystemLanguage::Arabic, "Arabic"}, {engine::SystemLanguage::Basque, "Basque"},
                  {engine::SystemLanguage::Belarusian, "Belarusian"}, {engine::SystemLanguage::Bulgarian, "Bulgarian"},
                  {engine::SystemLanguage::Catalan, "Catalan"}, {engine::SystemLanguage::Chinese, "Chinese"},
                  {engine::SystemLanguage::Czech, "Czech"}, {engine::SystemLanguage::Danish, "Danish"},
                  {engine::SystemLanguage::Dutch, "Dutch"}, {engine::SystemLanguage::English, "English"},
                  {engine::SystemLanguage::Estonian, "Estonian"}, {engine::SystemLanguage::Faroese, "Faroese"},
                  {engine::SystemLanguage::Finnish, "Finnish"}, {engine::SystemLanguage::French, "French"},
                  {engine::SystemLanguage::German, "German"}, {engine::SystemLanguage::Greek, "Greek"},
                  {engine::SystemLanguage::Hebrew, "Hebrew"}, {engine::SystemLanguage::Hungarian, "Hungarian"},
                  {engine::SystemLanguage::Icelandic, "Icelandic"}, {engine::SystemLanguage::Indonesian, "Indonesian"},
                  {engine::SystemLanguage::Italian, "Italian"}, {engine::SystemLanguage::Japanese, "Japanese"},
                  {engine::SystemLanguage::Korean, "Korean"}, {engine::SystemLanguage::Latvian, "Latvian"},
                  {engine::SystemLanguage::Lithuanian, "Lithuanian"}, {engine::SystemLanguage::Norwegian, "Norwegian"},
                  {engine::SystemLanguage::Polish, "Polish"}, {engine::SystemLanguage::Portuguese, "Portuguese"},
                  {engine::SystemLanguage::Romanian, "Romanian"}, {engine::SystemLanguage::Russian, "Russian"},
                  {engine::SystemLanguage::SerboCroatian, "SerboCroatian"}, {engine::SystemLanguage::Slovak, "Slovak"},
                  {engine::SystemLanguage::Slovenian, "Slovenian"}, {engine::SystemLanguage::Spanish, "Spanish"},
                  {engine::SystemLanguage::Swedish, "Swedish"}, {engine::SystemLanguage::Thai, "Thai"},
                  {engine::SystemLanguage::Turkish, "Turkish"}, {engine::SystemLanguage::Ukrainian, "Ukrainian"},
                  {engine::SystemLanguage::Vietnamese, "Vietnamese"},
                  {engine::SystemLanguage::ChineseSimplified, "ChineseSimplified"},
                  {engine::SystemLanguage::ChineseTraditional, "ChineseTraditional"},
                  {engine::SystemLanguage::Hindi, "Hindi"}, {engine::SystemLanguage::Unknown, "Unknown"})

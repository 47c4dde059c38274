/*
 * Builds tagged lines for the engine log and hands out function loggers that write back through
 * this object, so its enable flag governs them too.
 */
#include "sdk/foundation/log/LogClassPrinter.h"

#include "engine/core/Log.h"
#include "sdk/foundation/log/FuncLogPrinter.h"

namespace Halvern::Util {

LogClassPrinter::LogClassPrinter(std::string className, std::string colorHex)
    : _className(std::move(className)), _colorHex(std::move(colorHex)) {
    // The empty test comes first because front() needs a character; an empty colour becomes "#".
    if (_colorHex.empty() || _colorHex.front() != '#') _colorHex.insert(_colorHex.begin(), '#');
}

// Defined here, where FuncLogPrinter is complete, as the map's unique_ptrs need the full type to
// delete it.
LogClassPrinter::~LogClassPrinter() = default;

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view log) const {
    std::string line;
    // 12 is the fixed text: 9 for "[Halvern.", 1 for the dot and 2 for "] ".
    line.reserve(12 + _className.size() + funcName.size() + log.size());
    line.append("[").append(HalvernSign).append(".").append(_className).append(".");
    line.append(funcName).append("] ").append(log);
    return line;
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    if (!_enable) return;
    engine::Log::Info(Line(funcName, log));
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    if (!_enable) return;
    engine::Log::Warning(Line(funcName, log));
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    if (!_enable) return;
    engine::Log::Error(Line(funcName, log));
}

FuncLogPrinter& LogClassPrinter::GetFuncPrinter(const std::string& funcName) {
    auto it = _funcPrinterSet.find(funcName);
    if (it == _funcPrinterSet.end())
        it = _funcPrinterSet.emplace(funcName, std::make_unique<FuncLogPrinter>(this, funcName)).first;
    // The printer sits behind a unique_ptr and entries are not removed, so the reference stays
    // valid as more names are added.
    return *it->second;
}

}  // namespace Halvern::Util

#pragma once
// A class's tagged logger. Every line reads "[Halvern.<ClassName>.<funcName>] <log>" and goes to
// the engine log at info, warning or error level; the engine's filter decides what is kept.
// While Enable() is false nothing is written (and no line is built), for every function logger
// made from it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Halvern::Util {

class FuncLogPrinter;

class LogClassPrinter {
public:
    static constexpr const char* HalvernSign = "Halvern";

    // A colour without a leading '#' gets one ("ff6347" is kept as "#ff6347").
    LogClassPrinter(std::string className, std::string colorHex);
    ~LogClassPrinter();
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return _className; }
    void SetClassName(std::string v) { _className = std::move(v); }
    // Kept for display only; no line carries it.
    const std::string& ColorHex() const { return _colorHex; }
    void SetColorHex(std::string v) { _colorHex = std::move(v); }
    bool Enable() const { return _enable; }
    void SetEnable(bool v) { _enable = v; }

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    // The same object for every request of one name; it lives as long as this class logger.
    // Not thread-safe: fetch on the main loop and hand the result to callbacks.
    FuncLogPrinter& GetFuncPrinter(const std::string& funcName);

private:
    std::string Line(std::string_view funcName, std::string_view log) const;

    std::map<std::string, std::unique_ptr<FuncLogPrinter>, std::less<>> _funcPrinterSet;
    std::string _className;
    std::string _colorHex;
    bool _enable = true;
};

}  // namespace Halvern::Util

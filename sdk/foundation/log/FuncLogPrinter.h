#pragma once
// One operation's logger: writes the steps of the operation (BEGIN, PROC, CALL, CALLBACK, STOP,
// END) through its class logger, tagged with its own function name. Without a class logger it
// writes nothing and never fails.
#include <string>
#include <string_view>

namespace Halvern::Util {

class LogClassPrinter;

class FuncLogPrinter {
public:
    FuncLogPrinter(const LogClassPrinter* parent = nullptr, std::string funcName = {});

    const std::string& FuncName() const { return _funcName; }
    void SetFuncName(std::string v) { _funcName = std::move(v); }

    // "BEGIN", or "BEGIN | <log>" when log is not empty; the same for END, STOP and PROC. Info level.
    void Begin(std::string_view log = {}) const;
    void End(std::string_view log = {}) const;
    void Stop(std::string_view log = {}) const;
    void Proc(std::string_view log = {}) const;
    // "CALL | <callFuncName>" (then " | <log>" when log is not empty), just before handing work on.
    void Call(std::string_view callFuncName, std::string_view log = {}) const;
    // "CALLBACK | <callFuncName>" (then " | <log>"), when that work answers.
    void Callback(std::string_view callFuncName, std::string_view log = {}) const;
    // The text unchanged, at info, warning or error level.
    void Log(std::string_view log = {}) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;

private:
    void Step(std::string_view title, std::string_view log) const;

    const LogClassPrinter* _parent = nullptr;
    std::string _funcName;
};

}  // namespace Halvern::Util

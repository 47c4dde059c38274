/*
 * Formats the steps of one operation and passes them to the class logger together with the
 * function name. The step methods share Step, which joins title and text, while Log, Warning and
 * Error pass their text straight on. The class logger is held as a raw pointer, so it must outlive
 * this object.
 */
#include "sdk/foundation/log/FuncLogPrinter.h"

#include "sdk/foundation/log/LogClassPrinter.h"

namespace Halvern::Util {

FuncLogPrinter::FuncLogPrinter(const LogClassPrinter* parent, std::string funcName)
    : _parent(parent), _funcName(std::move(funcName)) {}

void FuncLogPrinter::Step(std::string_view title, std::string_view log) const {
    if (!_parent) return;
    if (log.empty()) {
        _parent->Log(_funcName, title);
        return;
    }
    std::string text(title);
    text.append(" | ").append(log);
    _parent->Log(_funcName, text);
}

void FuncLogPrinter::Begin(std::string_view log) const { Step("BEGIN", log); }
void FuncLogPrinter::End(std::string_view log) const { Step("END", log); }
void FuncLogPrinter::Stop(std::string_view log) const { Step("STOP", log); }
void FuncLogPrinter::Proc(std::string_view log) const { Step("PROC", log); }

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
    // With "Load" and "id 3" the line's text is "CALL | Load | id 3". The temporary title lives
    // until Step returns.
    Step(std::string("CALL | ").append(callFuncName), log);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
    Step(std::string("CALLBACK | ").append(callFuncName), log);
}

void FuncLogPrinter::Log(std::string_view log) const {
    if (_parent) _parent->Log(_funcName, log);
}
void FuncLogPrinter::Warning(std::string_view log) const {
    if (_parent) _parent->Warning(_funcName, log);
}
void FuncLogPrinter::Error(std::string_view log) const {
    if (_parent) _parent->Error(_funcName, log);
}

}  // namespace Halvern::Util

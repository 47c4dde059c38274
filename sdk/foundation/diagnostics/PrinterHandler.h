/*
 * Holds a key fixed at construction and a text that starts empty and is replaced whole by SetLog,
 * and hands out both by reference.
 */
#pragma once
#include <string>

#include "sdk/foundation/diagnostics/IPrinterHandler.h"

namespace Halvern::Util {

class PrinterHandler final : public IPrinterHandler {
public:
    explicit PrinterHandler(std::string key) : _key(std::move(key)) {}
    const std::string& Key() const override { return _key; }
    const std::string& Log() const override { return _log; }
    void SetLog(std::string log) override { _log = std::move(log); }

private:
    std::string _key;
    std::string _log;
};

}  // namespace Halvern::Util

#pragma once
// One line of the on-screen printer: its key and its text.
#include <string>

namespace Halvern::Util {

class IPrinterHandler {
public:
    virtual ~IPrinterHandler() = default;
    virtual const std::string& Key() const = 0;
    virtual const std::string& Log() const = 0;
    virtual void SetLog(std::string log) = 0;
};

}  // namespace Halvern::Util

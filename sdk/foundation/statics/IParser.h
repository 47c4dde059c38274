#pragma once
// The hook that knows the program's row types: handed each table's name and text by the loader,
// it parses the tables it wants (DataBase::Parse<Row>) and ignores the others.
#include <string>

namespace Halvern::Statics {

class IParser {
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(const std::string& key, const std::string& jsonString) = 0;
};

}  // namespace Halvern::Statics

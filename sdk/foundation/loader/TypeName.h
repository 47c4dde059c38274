#pragma once
// Names of C++ types for log lines: the registered full name ("Halvern.LoadingView") when the
// type declares one, else the demangled name with "." between namespaces.
#include <string>
#include <typeinfo>

namespace Halvern {

class TypeName {
public:
    template <class T>
    static std::string Full() {
        if constexpr (requires { T::kTypeName; }) return T::kTypeName;
        else return Demangled(typeid(T).name());
    }
    // Without the namespaces.
    template <class T>
    static std::string Short() {
        std::string full = Full<T>();
        auto at = full.rfind('.');
        return at == std::string::npos ? full : full.substr(at + 1);
    }

    TypeName() = delete;

private:
    static std::string Demangled(const char* mangled);
};

}  // namespace Halvern

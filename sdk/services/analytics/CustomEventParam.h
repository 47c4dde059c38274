#pragma once
// Typed parameters of custom events and the groups that build lists of them. A list handed to a
// handler may be absent (nullptr); items are shared so a caller's list can be passed on as is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvern::Core::AnalyticsV2 {

template <class T>
class CustomEventParam {
public:
    CustomEventParam() = default;
    CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}
    std::string Name;
    T Value{};
};

class CustomEventStringParam : public CustomEventParam<std::string> {
public:
    using CustomEventParam::CustomEventParam;
    // The text-valued parameter may carry no text at all, which handlers tell apart from "".
    bool IsNull = false;
};
class CustomEventLongParam : public CustomEventParam<std::int64_t> {
public:
    using CustomEventParam::CustomEventParam;
};
class CustomEventDoubleParam : public CustomEventParam<double> {
public:
    using CustomEventParam::CustomEventParam;
};

// A list item may be null.
template <class TParam>
using CustomEventParamList = std::vector<std::shared_ptr<TParam>>;

template <class TParam, class TValue>
class CustomEventParamGroup {
public:
    void Add(std::string name, TValue value) { _list.push_back(std::make_shared<TParam>(std::move(name), std::move(value))); }
    // The group's own list, not a copy.
    CustomEventParamList<TParam>& ToList() { return _list; }

private:
    CustomEventParamList<TParam> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<CustomEventStringParam, std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<CustomEventLongParam, std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<CustomEventDoubleParam, double>;

}  // namespace Halvern::Core::AnalyticsV2

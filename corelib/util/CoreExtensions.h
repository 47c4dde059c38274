#pragma once
// The studio's small helpers over numbers, text, transforms, vectors, colours and collections.
// Stateless apart from the engine's shared random generator (engine::Random). Arrays and lists
// are both std::vector, so each helper that takes a collection is one template.
//
// Caller's limits (not checked unless said): collections are not empty where an element is
// taken; indices are not negative. GetRandomItem and Last on an empty collection throw
// std::out_of_range; GetUniqueRandomObjectIDs asked for more ids than exist throws
// std::invalid_argument.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <stack>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Vellmark::Utils {

struct DuoInt;
struct DuoFloat;

// A UI graphic: anything with a colour property (color() / SetColor).
template <class G>
concept ColoredGraphic = requires(G& g, const engine::Color& c) {
    { g.color() } -> std::convertible_to<engine::Color>;
    g.SetColor(c);
};

namespace CoreExtensions {

// ---- numbers: -1 or +1 with equal odds (the sign only; the value is not read) ----
int SetRandomSign(int value);
float SetRandomSign(float value);
double SetRandomSign(double value);

// ---- text ----
// One space between a lower-case letter and the capital after it ("HelloWorld" -> "Hello World").
std::string AddSpaces(const std::string& value);
// The text between "[" and the last "]" reachable without crossing ")"; empty when none.
std::string FindStringInsideBrackets(const std::string& value);

// Parses a member name of an enumeration with an engine::EnumTable. Empty text gives the default;
// an unknown name is logged as an exception and gives the default.
template <class T>
T ToEnum(const std::string& value, bool ignoreCase, T defaultValue) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    if (value.empty()) return defaultValue;
    T out{};
    if (engine::EnumParse(value, out, ignoreCase)) return out;
    engine::Log::Exception("Requested value '" + value + "' was not found.");
    return defaultValue;
}

// ---- transforms ----
void FlipX(engine::Transform& node, bool flip);
void FlipY(engine::Transform& node, bool flip);
engine::Transform* TryGetChild(const engine::Transform& node, int index);
// Local position zero, rotation identity, scale one.
engine::Transform& ResetLocal(engine::Transform& node);
// Local position zero, rotation identity, scale zero (not one): the node is shrunk to nothing.
engine::Transform& ResetLocalAndScale(engine::Transform& node);
// World position zero, world rotation identity, local scale one.
engine::Transform& ResetGlobal(engine::Transform& node);
engine::Transform& SetPositionX(engine::Transform& node, float v);
engine::Transform& SetPositionY(engine::Transform& node, float v);
engine::Transform& SetPositionZ(engine::Transform& node, float v);

template <class T>
T& GetOrSetComponent(engine::Object& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

// ---- vectors ----
glm::vec3 AddFloat(const glm::vec3& v, float f);
glm::vec3 AddToX(const glm::vec3& v, float f);
glm::vec3 AddToY(const glm::vec3& v, float f);
glm::vec3 AddToZ(const glm::vec3& v, float f);
glm::vec3 MultX(const glm::vec3& v, float f);
glm::vec3 MultY(const glm::vec3& v, float f);
glm::vec3 MultZ(const glm::vec3& v, float f);
glm::vec3 SetX(const glm::vec3& v, float f);
glm::vec3 SetY(const glm::vec3& v, float f);
glm::vec3 SetZ(const glm::vec3& v, float f);
glm::vec3 SetAll(const glm::vec3& v, float f);
glm::vec3 ToVector3(float f);
glm::vec3 ToVector3(int i);
glm::vec2 xz(const glm::vec3& v);
glm::vec2 xy(const glm::vec3& v);
glm::vec3 xyz(const glm::vec4& v);
glm::vec2 xy(const glm::vec4& v);
glm::vec2 AddFloat(const glm::vec2& v, float f);
glm::vec2 AddToX(const glm::vec2& v, float f);
glm::vec2 AddToY(const glm::vec2& v, float f);
glm::vec2 MultX(const glm::vec2& v, float f);
glm::vec2 MultY(const glm::vec2& v, float f);
glm::vec2 SetX(const glm::vec2& v, float f);
glm::vec2 SetY(const glm::vec2& v, float f);
glm::vec2 ToVector2(float f);
glm::vec2 ToVector2(int i);
glm::vec3 ToVector3(const glm::vec2& v, float z);

// ---- random positions ----
// On the horizontal circle of a radius drawn in [minRadius, maxRadius] around position, at an
// angle drawn in whole degrees.
glm::vec3 GetRandomPositionAroundObject(const glm::vec3& position, float minRadius, float maxRadius);
glm::vec3 GetRandomPositionAroundObject(const glm::vec3& position, float radius);
// A point of the box with that centre and extents (half sizes).
glm::vec3 GetRandomPosition(const glm::vec3& center, const glm::vec3& extents);

// ---- colours ----
// Byte and int alphas are 0-255, stored divided by 255; a float alpha is stored as given.
engine::Color SetAlpha(engine::Color colour, std::uint8_t a);
engine::Color SetAlpha(engine::Color colour, float a);
engine::Color SetAlpha(engine::Color colour, int a);
// "#RRGGBB": r, g, b clamped to [0, 1], times 255, truncated; alpha ignored.
std::string ToHex(const engine::Color& colour);

// Replaces the graphic's alpha (r, g, b kept, no clamping) through its colour property.
template <ColoredGraphic G>
G& SetAlpha(G& graphic, float a) {
    engine::Color c = graphic.color();
    c.a = a;
    graphic.SetColor(c);
    return graphic;
}

// ---- collections ----
template <class T>
bool IsInRange(const std::vector<T>& c, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < c.size();
}

template <class T>
T& GetRandomItem(std::vector<T>& c) {
    if (c.empty()) throw std::out_of_range("GetRandomItem: the collection is empty");
    return c[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(c.size())))];
}
template <class T>
const T& GetRandomItem(const std::vector<T>& c) {
    return GetRandomItem(const_cast<std::vector<T>&>(c));
}

template <class T>
const T& GetByIndexOrRandom(const std::vector<T>& c, int index) {
    return IsInRange(c, index) ? c[static_cast<std::size_t>(index)] : GetRandomItem(c);
}

template <class T>
bool IsLast(const std::vector<T>& c, int index) {
    return index == static_cast<int>(c.size()) - 1;
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* c) {
    return !c || c->empty();
}

// Sum of fn(element); the int form and the float form follow fn's result type.
template <class T, class F>
auto Sum(const std::vector<T>& c, F fn) {
    using R = std::invoke_result_t<F&, const T&>;
    R total{};
    for (const T& e : c) total += fn(e);
    return total;
}

template <class T, class F>
bool Has(const std::vector<T>& c, F fn) {
    return std::any_of(c.begin(), c.end(), fn);
}

// fn(element) to the log at info level, one line each.
template <class T, class F>
void Display(const std::vector<T>& c, F fn) {
    for (const T& e : c) engine::Log::Info(fn(e));
}

template <class T>
void Shuffle(std::vector<T>& c) {
    int n = static_cast<int>(c.size());
    while (n > 1) {
        const int k = engine::Random::Range(0, n);
        --n;
        std::swap(c[static_cast<std::size_t>(n)], c[static_cast<std::size_t>(k)]);
    }
}

// The first element, in a random order of indices, that satisfies fn; T{} when none does.
template <class T, class F>
T FindRandomOrder(const std::vector<T>& c, F fn) {
    std::vector<int> indices(c.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    while (!indices.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(indices.size()));
        const int index = indices[static_cast<std::size_t>(pick)];
        indices.erase(indices.begin() + pick);
        if (fn(c[static_cast<std::size_t>(index)])) return c[static_cast<std::size_t>(index)];
    }
    return T{};
}

template <class T>
bool ArraysEqual(const std::vector<T>* a1, const std::vector<T>* a2) {
    if (a1 == a2) return true;
    if (!a1 || !a2) return false;
    return *a1 == *a2;
}

// count distinct indices in [0, size), in drawing order.
template <class T>
std::vector<int> GetUniqueRandomObjectIDs(const std::vector<T>& c, int count) {
    if (count <= 0) return {};
    const int n = static_cast<int>(c.size());
    if (count > n)
        throw std::invalid_argument("GetUniqueRandomObjectIDs: " + std::to_string(count) + " distinct ids asked of " +
                                    std::to_string(n));
    std::vector<int> picks;
    picks.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(picks.size()) < count) {
        int id = engine::Random::Range(0, n);
        while (std::find(picks.begin(), picks.end(), id) != picks.end()) id = engine::Random::Range(0, n);
        picks.push_back(id);
    }
    return picks;
}

template <class T>
std::vector<T> GetUniqueRandomObjects(const std::vector<T>& c, int count) {
    std::vector<T> out;
    for (int id : GetUniqueRandomObjectIDs(c, count)) out.push_back(c[static_cast<std::size_t>(id)]);
    return out;
}

template <class T>
std::vector<T> MakeCopy(const std::vector<T>& list) {
    return list;
}

template <class T>
const T& Last(const std::vector<T>& c) {
    if (c.empty()) throw std::out_of_range("Last: the collection is empty");
    return c.back();
}

// The first size - count elements; empty when count >= size.
template <class T>
std::vector<T> DropLast(const std::vector<T>& c, int count) {
    if (count >= static_cast<int>(c.size())) return {};
    return std::vector<T>(c.begin(), c.end() - count);
}

// A sorted copy, ascending (or descending) by keyFn(element); equal keys keep their order.
template <class T, class F>
std::vector<T> Sort(const std::vector<T>& c, F keyFn) {
    std::vector<T> out = c;
    std::stable_sort(out.begin(), out.end(), [&](const T& a, const T& b) { return keyFn(a) < keyFn(b); });
    return out;
}
template <class T, class F>
std::vector<T> SortRevese(const std::vector<T>& c, F keyFn) {
    std::vector<T> out = c;
    std::stable_sort(out.begin(), out.end(), [&](const T& a, const T& b) { return keyFn(b) < keyFn(a); });
    return out;
}

template <class T>
std::vector<T> Remove(const std::vector<T>& c, const T& item) {
    std::vector<T> out;
    for (const T& e : c)
        if (!(e == item)) out.push_back(e);
    return out;
}

template <class T, class F>
void ForEach(const std::vector<T>& c, F action) {
    for (const T& e : c) action(e);
}

template <class T, class F>
T Find(const std::vector<T>& c, F fn) {
    for (const T& e : c)
        if (fn(e)) return e;
    return T{};
}

template <class T>
int IndexOf(const std::vector<T>& c, const T& t) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i] == t) return static_cast<int>(i);
    return -1;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size())
        throw std::out_of_range("SubArray: the range lies outside the array");
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
}

template <class T, class F>
std::vector<T> Filter(const std::vector<T>& c, F fn) {
    std::vector<T> out;
    for (const T& e : c)
        if (fn(e)) out.push_back(e);
    return out;
}

// ---- maps (std::map, std::unordered_map) ----
template <class Map, class K>
int AddOrAdjust(Map& map, const K& key, int value) {
    auto [it, inserted] = map.try_emplace(key, value);
    if (!inserted) it->second += value;
    return it->second;
}
template <class Map, class K>
int AddOrSet(Map& map, const K& key, int value) {
    map[key] = value;
    return value;
}
template <class Map, class F>
void ForEachKey(const Map& map, F action) {
    for (const auto& kv : map) action(kv.first);
}
template <class Map, class F>
void ForEachValue(const Map& map, F action) {
    for (const auto& kv : map) action(kv.second);
}

// ---- stacks ----
// Up to amount items, in popping order.
template <class T, class C>
std::vector<T> PopRange(std::stack<T, C>& stack, int amount) {
    std::vector<T> out;
    while (amount-- > 0 && !stack.empty()) {
        out.push_back(std::move(stack.top()));
        stack.pop();
    }
    return out;
}

namespace ExtendedRandom {
bool TrueFalse();
// [first, second): second excluded.
int Range(const DuoInt& d);
// [first, second].
float Range(const DuoFloat& d);
}  // namespace ExtendedRandom

}  // namespace CoreExtensions
}  // namespace Vellmark::Utils

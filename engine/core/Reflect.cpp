/*
 * Walks lists of type-erased FieldInfo entries to read, write and clone objects, and keeps the
 * process-wide table of registered types. The templates in the header supply the field list and
 * the object's address; each entry's own function then handles its value. Read problems are
 * collected as messages in the context, not thrown, so one pass can report several. The type table
 * is shared state behind one mutex, taken by Add, Find and All.
 */
#include "engine/core/Reflect.h"

#include <algorithm>
#include <mutex>

namespace engine {

// Refuses by recording an error and returning null; nothing is thrown, so the reading of other
// fields can go on.
Tracked* ReadContext::ResolveRef(const Json&, const TypeInfo*) {
    Fail("scene references are not allowed here");
    return nullptr;
}

Tracked* ReadContext::ResolveAsset(const std::string& path, const TypeInfo*) {
    Fail("assets are not allowed here ('" + path + "')");
    return nullptr;
}

std::string ReadContext::Location() const {
    std::string where = file.empty() ? std::string("<input>") : file;
    if (!object.empty()) where += ": object '" + object + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    return where;
}

// Location() is taken at this moment, so object and field must already name the value at fault
// when this is called.
void ReadContext::Fail(const std::string& message) { errors.push_back(Location() + ": " + message); }

Json WriteContext::RefToJson(const Tracked*) { return nullptr; }

// The phrases carry their article because they complete messages such as "expected an object,
// found a string".
const char* JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "a whole number";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

// j must be an object, since it.key() is used; the record codec checks that first. A failing field
// does not stop the loop: later fields are still read, and members absent from j leave their
// fields alone.
bool ReadFields(const std::vector<FieldInfo>& fields, void* obj, const Json& j, ReadContext& ctx,
                const std::vector<std::string>& skip) {
    bool ok = true;
    // Nested records re-enter this function with the same ctx, so the path is extended here and
    // put back at the end: inside "spawn", key "x" is reported as "spawn.x".
    std::string outer = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* field = nullptr;
        for (auto& f : fields)
            if (f.name == key) field = &f;
        ctx.field = outer.empty() ? key : outer + "." + key;
        if (!field) {
            if (ctx.strict) {
                ctx.Fail("no such field");
                ok = false;
            }
            continue;
        }
        if (!field->read(obj, it.value(), ctx)) ok = false;
    }
    ctx.field = outer;
    return ok;
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* obj, WriteContext& ctx) {
    Json o = Json::object();
    for (auto& f : fields) o[f.name] = f.write(obj, ctx);
    return o;
}

void CopyFields(const std::vector<FieldInfo>& fields, void* dst, const void* src, CloneContext& ctx) {
    for (auto& f : fields) f.copy(dst, src, ctx);
}

bool ParseForRecord(std::string_view text, Json& out, std::string& error) {
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

namespace {
struct Registry {
    std::mutex mutex;
    // Held by pointer so that a TypeInfo keeps its address when the vector grows; the maps and
    // callers hold raw pointers to it.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<const void*, TypeInfo*> byKey;
    std::unordered_map<std::string, TypeInfo*> byFullName;
    std::unordered_map<std::string, TypeInfo*> byShortName;  // nullptr: more than one type has it
};
Registry& TheRegistry() {
    // Created on first use and never deleted, so type pointers stay valid until the process ends.
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

TypeInfo* TypeRegistry::Add(std::unique_ptr<TypeInfo> info, const void* key) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byKey.find(key);
    // The key was registered already: the new info is dropped and the caller must use the returned
    // one.
    if (it != r.byKey.end()) return it->second;
    TypeInfo* raw = info.get();
    r.byKey.emplace(key, raw);
    r.byFullName.emplace(raw->fullName, raw);
    auto [it2, fresh] = r.byShortName.emplace(raw->name, raw);
    // A second type with the same short name turns the entry to null, and it stays null for a
    // third, so Find then needs the full name.
    if (!fresh && it2->second != raw) it2->second = nullptr;
    r.types.push_back(std::move(info));
    return raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::string key(name);
    if (auto it = r.byFullName.find(key); it != r.byFullName.end()) return it->second;
    if (auto it = r.byShortName.find(key); it != r.byShortName.end()) return it->second;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const TypeInfo*> out;
    for (auto& t : r.types) out.push_back(t.get());
    return out;
}

}  // namespace engine

/*
 * Runs, edits, loads, saves and clones a list of calls. A persistent call is checked against its
 * target's reflected methods when it is added or read, and the MethodInfo found is stored with it,
 * so Invoke does no lookup by name. Invoke works on copies of both lists and passes each call
 * through GuardedCall. The FieldCodec functions handle only the persistent calls and leave the
 * listeners as they are.
 */
#include "engine/core/ActionList.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stops exceptions of every type here, which is what lets Invoke carry on with the next entry. The
// second handler is needed for thrown values that do not derive from std::exception.
template <class F>
void GuardedCall(const std::string& what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception("action list: " + what + " threw: " + e.what());
    } catch (...) {
        Log::Exception("action list: " + what + " threw an unknown exception");
    }
}

bool ArgMatches(ArgKind kind, const ArgValue& arg) {
    switch (kind) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Bool: return std::holds_alternative<bool>(arg);
        case ArgKind::Int: return std::holds_alternative<int>(arg);
        // An int is accepted for a float method because AddPersistentCall converts it before
        // storing it.
        case ArgKind::Float: return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
        case ArgKind::String: return std::holds_alternative<std::string>(arg);
        case ArgKind::Object:
            // No value at all also fits an object method, standing for no object.
            return std::holds_alternative<Ref<Tracked>>(arg) || std::holds_alternative<std::monostate>(arg);
    }
    return false;
}

// Reads "arg" for a method of the given kind; false (with a mistake recorded) when it does not fit.
bool ReadArg(ArgKind kind, const Json& call, const std::string& method, ArgValue& out, ReadContext& ctx) {
    // An explicit null counts the same as a missing argument. When there is none, the reference
    // below binds to the call itself just to have something to bind to; each case tests has before
    // reading it.
    const bool has = call.contains("arg") && !call["arg"].is_null();
    const Json& a = has ? call["arg"] : call;
    auto wrong = [&] {
        ctx.Fail("method '" + method + "' takes " + ArgKindName(kind) + ", found " +
                 (has ? JsonKindName(a) : "no argument"));
        return false;
    };
    switch (kind) {
        case ArgKind::None:
            if (has) {
                ctx.Fail("method '" + method + "' takes no argument, found " + JsonKindName(a));
                return false;
            }
            out = std::monostate{};
            return true;
        case ArgKind::Bool:
            if (!has || !a.is_boolean()) return wrong();
            out = a.get<bool>();
            return true;
        case ArgKind::Int:
            // Numbers written with a fraction, such as 2.5, are refused here, while the Float case
            // takes both 2 and 2.5.
            if (!has || !a.is_number_integer()) return wrong();
            out = static_cast<int>(a.get<long long>());
            return true;
        case ArgKind::Float:
            if (!has || !a.is_number()) return wrong();
            out = a.get<float>();
            return true;
        case ArgKind::String:
            if (!has || !a.is_string()) return wrong();
            out = a.get<std::string>();
            return true;
        case ArgKind::Object: {
            if (!has) {
                // A missing argument is valid for an object method and becomes an empty reference,
                // unlike the Bool, Int, Float and String cases, where it is a mistake.
                out = Ref<Tracked>();
                return true;
            }
            Tracked* t = nullptr;
            if (a.is_object() && a.contains("ref")) t = ctx.ResolveRef(a, nullptr);
            else if (a.is_object() && a.contains("asset") && a["asset"].is_string())
                t = ctx.ResolveAsset(a["asset"].get<std::string>(), nullptr);
            else return wrong();
            if (!t) return false;
            out = Ref<Tracked>(t);
            return true;
        }
    }
    return false;
}

}  // namespace

// The phrases are worded to follow "takes" in the messages built by ReadArg and AddPersistentCall.
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a boolean";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object reference";
    }
    return "?";
}

// Empty listeners are dropped here. Equal ones are not merged: a listener added twice runs twice,
// and each RemoveListener takes off one.
void ActionList::AddListener(Listener listener) {
    if (!listener.IsEmpty()) _listeners.push_back(std::move(listener));
}

void ActionList::RemoveListener(const Listener& listener) {
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        if (*it == listener) {
            // erase needs a forward iterator, and base() of a reverse iterator points one element
            // past it, hence the step with next. For A, B, A, removing A matches index 2 first;
            // next(it).base() is index 2, leaving A, B.
            _listeners.erase(std::next(it).base());
            return;
        }
    }
}

void ActionList::RemoveAllListeners() { _listeners.clear(); }

bool ActionList::AddPersistentCall(Tracked& target, const std::string& method, ArgValue arg) {
    const TypeInfo* type = target.Type();
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("action list: no method '" + method + "' on " + (type ? type->fullName : std::string("an unregistered type")));
        return false;
    }
    if (!ArgMatches(m->arg, arg)) {
        Log::Error("action list: method '" + method + "' takes " + ArgKindName(m->arg));
        return false;
    }
    // Stores the alternative that matches the method's kind, so an argument of 3 is kept as 3.0f.
    if (m->arg == ArgKind::Float && std::holds_alternative<int>(arg)) arg = static_cast<float>(std::get<int>(arg));
    _calls.push_back({Ref<Tracked>(&target), method, std::move(arg), m});
    return true;
}

void ActionList::Invoke() {
    // Snapshots: a call may change this list (remove a listener, load a scene that destroys it).
    auto calls = _calls;
    for (auto& c : calls) {
        Tracked* t = c.target.Get();
        // Checked just before each call, since an earlier call in the same run may have destroyed
        // this target.
        if (!t || t->IsDestroying() || !c.resolved) continue;
        GuardedCall("'" + c.method + "'", [&] { c.resolved->call(*t, c.arg); });
    }
    // Copied only after the persistent calls have run, so a listener added by one of them still
    // runs in this Invoke. One added by another listener waits for the next.
    auto listeners = _listeners;
    bool sawDead = false;
    for (auto& l : listeners) {
        if (!l.IsAlive()) {
            sawDead = true;
            continue;
        }
        GuardedCall("a listener", [&] { l(); });
    }
    // Prunes the real list instead of writing the copy back, which would lose listeners added
    // during the loop and bring back removed ones.
    if (sawDead) std::erase_if(_listeners, [](const Listener& l) { return !l.IsAlive(); });
}

// All or nothing: calls are gathered in a local vector and replace the old ones only if each entry
// is good. A bad entry does not end the loop, so one load can report several mistakes. Null is
// valid and empties the list.
bool FieldCodec<ActionList>::Read(ActionList& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        out._calls.clear();
        return true;
    }
    if (!j.is_array()) {
        ctx.Fail(std::string("expected an action list (an array of calls), found ") + JsonKindName(j));
        return false;
    }
    std::vector<ActionList::PersistentCall> calls;
    bool ok = true;
    const std::string field = ctx.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Mistakes name the entry at fault: for a field called onClick, the third call reports as
        // onClick[2]. The plain name is put back after the loop, which the continue paths also
        // reach.
        ctx.field = field + "[" + std::to_string(i) + "]";
        const Json& call = j[i];
        if (!call.is_object() || !call.contains("target") || !call["target"].is_object() ||
            !call.contains("method") || !call["method"].is_string()) {
            ctx.Fail("expected {\"target\": {\"ref\": ...}, \"method\": \"Name\", \"arg\": ...}");
            ok = false;
            continue;
        }
        // The target comes first because its type decides which methods exist, and the method in
        // turn decides which kind of argument to read.
        Tracked* target = ctx.ResolveRef(call["target"], nullptr);
        if (!target) {
            ok = false;
            continue;
        }
        const std::string method = call["method"].get<std::string>();
        const TypeInfo* type = target->Type();
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) {
            ctx.Fail("no method '" + method + "' on " + (type ? type->fullName : std::string("the target")));
            ok = false;
            continue;
        }
        ArgValue arg;
        if (!ReadArg(m->arg, call, method, arg, ctx)) {
            ok = false;
            continue;
        }
        calls.push_back({Ref<Tracked>(target), method, std::move(arg), m});
    }
    ctx.field = field;
    if (ok) out._calls = std::move(calls);
    return ok;
}

Json FieldCodec<ActionList>::Write(const ActionList& v, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& c : v._calls) {
        Json call = Json::object();
        call["target"] = ctx.RefToJson(c.target.Get());
        call["method"] = c.method;
        std::visit(
            [&](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                // Writes no "arg" key at all, which ReadArg takes as no argument, or as an empty
                // reference for an object method.
                if constexpr (std::is_same_v<X, std::monostate>) {
                } else if constexpr (std::is_same_v<X, Ref<Tracked>>) {
                    call["arg"] = ctx.RefToJson(x.Get());
                } else {
                    call["arg"] = x;
                }
            },
            c.arg);
        a.push_back(std::move(call));
    }
    return a;
}

void FieldCodec<ActionList>::Copy(ActionList& dst, const ActionList& src, CloneContext& ctx) {
    dst._calls = src._calls;
    // The copied calls still point at the source's objects, so the target and any object argument
    // are each passed through the clone map. References that are already empty are left alone.
    for (auto& c : dst._calls) {
        if (Tracked* t = c.target.Get()) c.target.Reset(ctx.Map(t));
        if (auto* r = std::get_if<Ref<Tracked>>(&c.arg))
            if (Tracked* t = r->Get()) r->Reset(ctx.Map(t));
    }
}

}  // namespace engine

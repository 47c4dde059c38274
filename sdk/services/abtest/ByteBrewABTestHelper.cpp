/*
 * Starts the A/B service and, on request, filters its remote values into the RemoteConfig rows.
 * UpdateRemoveConfig first starts a routine that waits on a shared flag, then asks the service for
 * an update. The service's answer does nothing but raise that flag; the routine then runs Apply,
 * which cleans and compares each value and reports whether a row changed.
 */
#include "sdk/services/abtest/ByteBrewABTestHelper.h"

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/services/ABTestService.h"
#include "sdk/foundation/log/FuncLogPrinter.h"
#include "sdk/foundation/log/LogClassPrinter.h"
#include "sdk/foundation/statics/DataBase.h"
#include "sdk/foundation/statics/RemoteConfig.h"

namespace Halvern::Core::ABTestHelper {

namespace {

using engine::services::ABTestService;
using Statics::DataBase;
using Statics::RemoteConfig;

constexpr const char* kStoreAddressKey = "USPATH_A";

struct State {
    Util::LogClassPrinter logPrinter{"ByteBrewABTestHelper", "#ee82ee"};
};
engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

// Takes an unsigned char so that bytes above 127, such as parts of a UTF-8 sequence, stay positive
// and fall through to false instead of depending on the sign of char.
bool Kept(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The punctuation the service's values may carry; '+' through '=' is one run of ASCII.
    if (c >= '+' && c <= '=') return true;
    switch (c) {
        case '!': case '#': case '$': case '%': case '&': case '(': case ')': case '*':
        case '?': case '@': case '^': case '_': case '~': case '`': return true;
        default: return false;
    }
}

std::string Clean(const std::string& remote) {
    std::string out;
    out.reserve(remote.size());
    for (char c : remote)
        if (Kept(static_cast<unsigned char>(c))) out += c;
    return out;
}

bool IsHttpsAddress(const std::string& value) {
    constexpr std::string_view scheme = "https://";
    if (value.compare(0, scheme.size(), scheme) != 0) return false;
    const std::string host = value.substr(scheme.size(), value.find_first_of("/?#", scheme.size()) - scheme.size());
    return !host.empty() && host.find('@') == std::string::npos;
}

void Apply(Util::FuncLogPrinter& log, const std::function<void(bool)>& done) {
    log.Callback("ByteBrew.RemoteConfigsUpdated");
    auto rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        if (done) done(false);
        return;
    }
    bool isChanged = false;
    for (RemoteConfig* row : rows) {
        if (!row) continue;
        const std::string remote = ABTestService::GetRemoteConfigForKey(row->key, "");
        const std::string cleaned = Clean(remote);
        log.Log("key: " + row->key + ",  cur: " + row->value + ",  new: " + cleaned);
        // Clean only removes characters, so a shorter result is enough to tell that something was
        // dropped.
        if (cleaned.size() != remote.size())
            log.Warning("key: " + row->key + ": the remote value lost " + std::to_string(remote.size() - cleaned.size()) +
                        " character(s) that a value may not carry");
        // The service is asked with "" as the default, so a key it does not know arrives here as
        // an empty value.
        if (cleaned.empty() || cleaned == row->value) continue;
        if (row->key == kStoreAddressKey && !IsHttpsAddress(cleaned)) {
            log.Warning("key: " + row->key + ": the remote value is not an https address; the packaged one is kept");
            continue;
        }
        row->value = cleaned;
        isChanged = true;
    }
    log.End(std::string("isChanged: ") + (isChanged ? "True" : "False"));
    if (done) done(isChanged);
}

// Both parameters are taken by value because the routine outlives the call that starts it; they
// live in its frame until it ends.
engine::Routine OnMainLoop(std::shared_ptr<std::atomic<bool>> answered, std::function<void(bool)> done) {
    // The wait holds a plain pointer: the routine's own parameter keeps the flag alive.
    std::atomic<bool>* flag = answered.get();
    co_await engine::Until([flag] { return flag->load(); });
    Apply(TheState().logPrinter.GetFuncPrinter("UpdateRemoveConfig"), done);
}

}  // namespace

void ByteBrewABTestHelper::Init() {
    auto& log = TheState().logPrinter.GetFuncPrinter("Init");
    log.Begin();
    engine::Object* tmpl = engine::Resources::Exists(kTemplatePath) ? engine::Resources::LoadTemplate(kTemplatePath) : nullptr;
    if (!tmpl) {
        log.Error("[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.");
        return;
    }
    engine::World* world = engine::World::Current();
    if (!world) {
        log.Error("[ByteBrewABTestHelper.Init] ByteBrew 오브젝트 생성에 실패했습니다.");
        return;
    }
    // The object is placed in the world before the service is initialized; both early returns
    // above leave the service unstarted.
    engine::Object& made = world->Instantiate(*tmpl);
    made.SetName(tmpl->name());
    ABTestService::Initialize();
    log.End(std::string("result: ") + (ABTestService::IsInitialized() ? "True" : "False"));
}

bool ByteBrewABTestHelper::IsInited() { return ABTestService::IsByteBrewInitialized(); }

void ByteBrewABTestHelper::UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback) {
    auto& log = TheState().logPrinter.GetFuncPrinter("UpdateRemoveConfig");
    log.Begin();
    log.Call("ByteBrew.RemoteConfigsUpdated");
    engine::World* world = engine::World::Current();
    if (!world) {
        log.Stop("no main loop to take the answer in. isChanged: FALSE");
        if (doneCallback) doneCallback(false);
        return;
    }
    // Shared by the routine and the service's callback, so the flag stays valid whichever of them
    // finishes last. It is atomic because they run on different threads.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    // doneCallback is moved into the routine here and must not be used below this line.
    world->routines().Start(world->AppHost(), OnMainLoop(answered, std::move(doneCallback)));
    ABTestService::RemoteConfigsUpdated([answered] { answered->store(true); });
}

}  // namespace Halvern::Core::ABTestHelper

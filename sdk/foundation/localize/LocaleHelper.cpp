/*
 * Writes localised text into components and records each key with its arguments, so that a
 * language change can look them up again. The list holds the records and the map finds one by
 * instance id; the two must be changed together.
 */
#include "sdk/foundation/localize/LocaleHelper.h"

#include <list>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "sdk/foundation/localize/ExtensionMethod.h"

namespace Halvern::Localize {

namespace {

struct Info {
    int Hash;  // the text component's instance id: never reused
    engine::Ref<engine::ui::Text> TMP;
    std::string LocaleKey;
    std::vector<std::string> Args;
};

struct State {
    // A list, because the map stores iterators into it and these stay valid while other records
    // are added or erased.
    std::list<Info> infos;
    std::unordered_map<int, std::list<Info>::iterator> hashes;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

void LocaleHelper::Localize(engine::ui::Text* tmp, std::string_view key, std::vector<std::string> args) {
    if (!engine::IsAlive(tmp)) return;
    if (key.empty()) {
        engine::Log::Warning("[LocaleHelper.Localize] key 가 null 이거나 empty 입니다.");
        return;
    }
    // Uses args before they are moved into the record below.
    tmp->SetText(Statics::ExtensionMethod::Locale(key, args));
    State& s = TheState();
    const int hash = tmp->InstanceId();
    if (auto it = s.hashes.find(hash); it != s.hashes.end()) {
        it->second->LocaleKey = std::string(key);
        it->second->Args = std::move(args);
        return;
    }
    s.infos.push_back(Info{hash, engine::Ref<engine::ui::Text>(tmp), std::string(key), std::move(args)});
    s.hashes[hash] = std::prev(s.infos.end());
}

void LocaleHelper::OnChangeLanguage() {
    State& s = TheState();
    for (auto it = s.infos.begin(); it != s.infos.end();) {
        engine::ui::Text* text = it->TMP.Get();
        if (!text) {
            // Goes first, since the id is read from the record that the next line destroys.
            s.hashes.erase(it->Hash);
            it = s.infos.erase(it);
            continue;
        }
        text->SetText(Statics::ExtensionMethod::Locale(it->LocaleKey, it->Args));
        ++it;
    }
}

// Includes destroyed texts until the next language change drops them.
int LocaleHelper::Count() { return static_cast<int>(TheState().infos.size()); }

}  // namespace Halvern::Localize

/*
 * Keeps the parsed rows in two maps by row type, one indexed by id and one by key, and serves the
 * header's typed templates through untyped Data pointers. ParseRows checks the text, learns from
 * the header element which indexes to use, then makes, files and finishes one row after another. A
 * row filed in both indexes is one shared object. The lookups hand out raw pointers, while
 * ownership stays with the indexes.
 */
#include "sdk/foundation/statics/DataBase.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "sdk/foundation/util/CollectionExtensions.h"
#include "sdk/foundation/util/TextReading.h"

namespace Halvern::Statics {

namespace {

// An index that lists its entries in the order their keys were first added; a replaced entry
// keeps its place.
template <class K>
struct OrderedIndex {
    // Holds positions in entries, which stay right when the vector grows and because entries are
    // not erased.
    std::unordered_map<K, std::size_t> at;
    std::vector<std::pair<K, std::shared_ptr<Data>>> entries;

    // Adding 7, 3 and then 7 again lists 7, 3, with the newer row under 7. A replacement gives up
    // this index's share of the old row, so a pointer got earlier must not be counted on after the
    // same id or key is parsed again.
    void Put(const K& k, std::shared_ptr<Data> row) {
        auto it = at.find(k);
        if (it != at.end()) {
            entries[it->second].second = std::move(row);
            return;
        }
        at.emplace(k, entries.size());
        entries.emplace_back(k, std::move(row));
    }
    Data* Find(const K& k) const {
        auto it = at.find(k);
        return it == at.end() ? nullptr : entries[it->second].second.get();
    }
};

struct State {
    bool initialized = false;
    std::unordered_map<std::type_index, OrderedIndex<int>> byId;
    std::unordered_map<std::type_index, OrderedIndex<std::string>> byKey;
};

engine::Static<State> g_state;
State& TheState() { return g_state.Get(); }

}  // namespace

bool DataBase::Initialized() { return TheState().initialized; }
void DataBase::SetInitialized() { TheState().initialized = true; }

// "Halvern.Statics.Data" becomes "Data"; a name without a dot is returned whole. The result is a
// view into the argument, not a copy.
std::string_view DataBase::SimpleName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

void DataBase::ParseRows(std::type_index type, std::string_view typeName, std::string_view text, const MakeRow& make) {
    const std::string empty = "Static - " + std::string(typeName) + "이 비어있습니다.";
    if (Util::TextReading::Trim(text).empty()) {
        engine::Log::Error(empty);
        return;
    }
    std::string error;
    auto root = engine::JsonText::Parse(text, &error);
    if (!root) {
        engine::Log::Error("Static - " + std::string(typeName) + " is not valid JSON: " + error);
        return;
    }
    // Size 1 is a header alone. The checks stand before any use of byId or byKey, because the []
    // below creates an index for a type that has none.
    if (!root->IsArray() || root->Size() < 2) {
        engine::Log::Error(empty);
        return;
    }
    const auto& items = root->Items();
    const engine::JsonNode& header = items[0];
    // The header decides for the whole table: without "id" there, ids in the rows are not indexed.
    const bool hasId = header.Find("id") != nullptr;
    const bool hasKey = header.Find("key") != nullptr;
    State& s = TheState();
    // unordered_map keeps its elements in place when it grows, so these pointers stay good even if
    // an index for another type is added meanwhile.
    OrderedIndex<int>* ids = hasId ? &s.byId[type] : nullptr;
    OrderedIndex<std::string>* keys = hasKey ? &s.byKey[type] : nullptr;

    for (std::size_t i = 1; i < items.size(); ++i) {
        const engine::JsonNode& item = items[i];
        if (!item.IsObject()) continue;
        std::shared_ptr<Data> row = make(item);
        if (ids) {
            const engine::JsonNode* idNode = item.Find("id");
            // Read from the JSON, not from the made row's field. Zero and negative ids stay out of
            // the id index.
            int id = Util::CollectionExtensions::IntValue(Util::MemberReading::Text(idNode), 0);
            if (id > 0) ids->Put(id, row);
        }
        if (keys) {
            std::string key = Util::MemberReading::Text(item.Find("key"));
            if (!key.empty()) keys->Put(key, row);
        }
        // Called after filing, so the row can already be found through the registry, but later
        // rows of the same table cannot. A row that went into neither index still gets this call.
        row->ParseJson();
    }
}

// Uses find instead of [], so asking about a type that was never parsed does not create an empty
// index for it.
Data* DataBase::FindByKey(std::type_index type, std::string_view key) {
    State& s = TheState();
    auto it = s.byKey.find(type);
    return it == s.byKey.end() ? nullptr : it->second.Find(std::string(key));
}

Data* DataBase::FindById(std::type_index type, int id) {
    State& s = TheState();
    auto it = s.byId.find(type);
    return it == s.byId.end() ? nullptr : it->second.Find(id);
}

std::vector<int> DataBase::Ids(std::type_index type) {
    std::vector<int> out;
    State& s = TheState();
    if (auto it = s.byId.find(type); it != s.byId.end())
        for (const auto& e : it->second.entries) out.push_back(e.first);
    return out;
}

std::vector<std::string> DataBase::Keys(std::type_index type) {
    std::vector<std::string> out;
    State& s = TheState();
    if (auto it = s.byKey.find(type); it != s.byKey.end())
        for (const auto& e : it->second.entries) out.push_back(e.first);
    return out;
}

// Lists the chosen index only: a row with an id but an empty key is absent from the KEY listing. A
// type without that index gives an empty list.
std::vector<Data*> DataBase::Values(std::type_index type, TYPE_BY by) {
    std::vector<Data*> out;
    State& s = TheState();
    if (by == TYPE_BY::ID) {
        if (auto it = s.byId.find(type); it != s.byId.end())
            for (const auto& e : it->second.entries) out.push_back(e.second.get());
    } else {
        if (auto it = s.byKey.find(type); it != s.byKey.end())
            for (const auto& e : it->second.entries) out.push_back(e.second.get());
    }
    return out;
}

}  // namespace Halvern::Statics

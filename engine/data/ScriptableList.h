#pragma once
// A shared list asset: items with notices when one is added or removed and when the list is
// cleared. A saved list writes its items as a JSON array under the asset id after every change
// and reads them back when the asset loads (items of reference types do not save).
//
// Subclass for an item type:
//   class ScriptableListTransform : public engine::ScriptableList<engine::Ref<engine::Transform>> {
//       ENGINE_TYPE(ScriptableListTransform, engine::ScriptableList<engine::Ref<engine::Transform>>, "hospital.ScriptableListTransform")
//   };
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/data/ScriptableVariableBase.h"
#include "engine/io/Prefs.h"

namespace engine {

template <class T>
class ScriptableList : public ScriptableVariableBase {
public:
    using Base = ScriptableVariableBase;
    static constexpr const char* kTypeName = "engine.data.ScriptableList";
    const TypeInfo* Type() const override { return TypeOf<ScriptableList>(); }
    static void Reflect(TypeBuilder<ScriptableList>& t) { t.Field("items", &ScriptableList::_items); }

    const std::vector<T>& items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    const T& operator[](int i) const { return _items.at(static_cast<std::size_t>(i)); }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(const T& item) {
        _items.push_back(item);
        Changed();
        OnItemAdded.Invoke(item);
    }
    // Adds only when not present; true when added.
    bool TryAdd(const T& item) {
        if (Contains(item)) return false;
        Add(item);
        return true;
    }
    // Removes the first equal item; true when one was there.
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        T removed = *it;
        _items.erase(it);
        Changed();
        OnItemRemoved.Invoke(removed);
        return true;
    }
    void Clear() {
        if (_items.empty()) return;
        _items.clear();
        Changed();
        OnCleared.Invoke();
    }

    Event<T> OnItemAdded;
    Event<T> OnItemRemoved;
    Event<> OnCleared;

    void Save() override {
        if (!CheckGuid("save")) return;
        WriteContext ctx;
        Prefs::SetString(_guid, FieldCodec<std::vector<T>>::Write(_items, ctx).dump());
    }
    void Load() override {
        if (!CheckGuid("load") || !Prefs::HasKey(_guid)) return;
        Json j = Json::parse(Prefs::GetString(_guid), nullptr, false);
        ReadContext ctx;
        ctx.field = _guid;
        std::vector<T> loaded;
        if (j.is_discarded() || !FieldCodec<std::vector<T>>::Read(loaded, j, ctx)) {
            Log::Warning("shared list '" + _guid + "': the saved items do not read; kept the asset's items");
            return;
        }
        _items = std::move(loaded);
    }

protected:
    void Changed() {
        if (_saved) Save();
    }
    std::vector<T> _items;
};

}  // namespace engine

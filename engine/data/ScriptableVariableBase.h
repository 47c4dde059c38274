#pragma once
// Base of the shared-variable assets: a data asset with an asset id ("guid", the preference key
// its value is saved under) and a per-asset switch "saved". A saved variable loads its value from
// the preferences when the asset is loaded and writes it back on every change. A saved variable
// without an asset id logs one warning per save or load and keeps its value in memory only.
// Shared variables outlive scenes: they live as long as the asset is loaded.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class ScriptableVariableBase : public Asset {
    ENGINE_TYPE(ScriptableVariableBase, Asset, "engine.data.ScriptableVariableBase")
public:
    static void Reflect(TypeBuilder<ScriptableVariableBase>& t);

    const std::string& guid() const { return _guid; }
    void SetGuid(std::string id) { _guid = std::move(id); }
    bool saved() const { return _saved; }
    void SetSaved(bool on) { _saved = on; }

    // Writes the value under the asset id / reads it back (raising the change notice when it differs).
    virtual void Save() {}
    virtual void Load() {}

    void OnLoaded() override;

protected:
    // False (with a warning naming the asset) when there is no asset id to save under.
    bool CheckGuid(const char* action) const;

    std::string _guid;
    bool _saved = false;
};

}  // namespace engine

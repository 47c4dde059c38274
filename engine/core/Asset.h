#pragma once
// Base of data assets: settings and designers' tables loaded by resource path, shared by every
// user of the same path. A data asset declares its fields in Reflect like a component does.
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/Tracked.h"

namespace engine {

class Asset : public Tracked {
public:
    using Base = Asset;
    static constexpr const char* kTypeName = "engine.Asset";
    const TypeInfo* Type() const override { return TypeOf<Asset>(); }

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    // The resource path it was loaded from ("" for assets made in code).
    const std::string& resourcePath() const { return _path; }

    // Runs after the fields have been read, before the loader hands the asset to anyone.
    virtual void OnLoaded() {}

private:
    friend class Resources;
    std::string _name;
    std::string _path;
};

// A text file under content/resources, as written.
class TextAsset : public Asset {
    ENGINE_TYPE(TextAsset, Asset, "engine.TextAsset")
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& text() const { return _text; }
    const std::string& bytes() const { return _text; }

private:
    friend class Resources;
    std::string _text;
};

}  // namespace engine

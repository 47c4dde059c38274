#pragma once
// The static data tables: typed rows in one process-wide registry, by row type and then by id or
// key. Tables are parsed at start-up and rows are never removed; readers get the rows themselves,
// so a change to a row's field is seen by every later reader. Main loop only.
//
// Table text: one JSON array; element 0 is a header whose members "id" and "key" (their presence
// only) switch on indexing by id and by key; every later element that is an object is a row, its
// members named after the row type's fields. A later row of an equal id or key replaces the
// earlier one in that index; listing keeps the order in which ids and keys were first added.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/JsonText.h"
#include "sdk/foundation/statics/Data.h"
#include "sdk/foundation/util/StringExtensions.h"

namespace Halvern::Statics {

class DataBase {
public:
    enum class TYPE_BY { ID = 0, KEY = 1 };

    static bool Initialized();
    static void SetInitialized();

    // Adds the table's rows. Text that is empty, not an array, or only a header logs
    // "Static - <Type>이 비어있습니다."; text that is not JSON logs one error naming the type. Either
    // way the registry is left as it was.
    template <class T>
    static void Parse(std::string_view jsonString) {
        static_assert(std::is_base_of_v<Data, T> && std::is_default_constructible_v<T>);
        ParseRows(typeid(T), SimpleName(T::kTypeName), jsonString, [](const engine::JsonNode& row) {
            auto made = std::make_shared<T>();
            Util::StringExtensions::DecodeTo(&row, *made);
            return std::shared_ptr<Data>(std::move(made));
        });
    }

    // nullptr when T has no key index or the key is absent.
    template <class T>
    static T* Get(std::string_view key) {
        return static_cast<T*>(FindByKey(typeid(T), key));
    }
    template <class T>
    static T* Get(int id) {
        return static_cast<T*>(FindById(typeid(T), id));
    }
    template <class T>
    static bool ContainsKey(std::string_view key) {
        return FindByKey(typeid(T), key) != nullptr;
    }
    // Rows in the id index (rows filed only by key are not counted).
    template <class T>
    static int GetCount() {
        return static_cast<int>(Ids(typeid(T)).size());
    }
    template <class T>
    static std::vector<int> GetIds() {
        return Ids(typeid(T));
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return Keys(typeid(T));
    }
    // In the order in which their ids (ID) or keys (KEY) were first added.
    template <class T>
    static std::vector<T*> GetValues(TYPE_BY by) {
        std::vector<T*> out;
        for (Data* row : Values(typeid(T), by)) out.push_back(static_cast<T*>(row));
        return out;
    }
    template <class T>
    static std::vector<T*> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

    DataBase() = delete;

private:
    using MakeRow = std::function<std::shared_ptr<Data>(const engine::JsonNode&)>;
    static void ParseRows(std::type_index type, std::string_view typeName, std::string_view text, const MakeRow& make);
    static std::string_view SimpleName(std::string_view fullName);
    static Data* FindByKey(std::type_index type, std::string_view key);
    static Data* FindById(std::type_index type, int id);
    static std::vector<int> Ids(std::type_index type);
    static std::vector<std::string> Keys(std::type_index type);
    static std::vector<Data*> Values(std::type_index type, TYPE_BY by);
};

}  // namespace Halvern::Statics

#pragma once
// A read-only JSON document laid out flat in one array of nodes that point into the text, for
// reading big files field by field: one allocation for the whole tree instead of one per value,
// and nothing to free but that array. Strings are views into the text unless they had escapes.
// It accepts what JsonReader accepts and gives no messages: anything else (any mistake, a number
// too big for a double, nesting deeper than JsonReader::kMaxDepth, a NUL byte) gives nullopt, and
// the caller asks ParseJson, which reads it after all or says exactly what is wrong.
// The text must outlive the tape and every Value taken from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

class JsonTape {
public:
    enum class Kind : std::uint8_t { Null, Bool, Unsigned, Signed, Float, String, Array, Object };

    struct Node {
        Kind kind;
        bool unescaped;       // the string's bytes are in the tape's own buffer, not the text
        std::uint32_t next;   // index of the node after this value's whole subtree
        std::uint32_t offset; // string bytes, or the number's text
        std::uint32_t length;
        union {
            std::uint64_t u;
            std::int64_t i;
            double d;
            bool b;
        };
    };

    // One value of the tape; an empty Value stands for a member that is not there.
    class Value {
    public:
        Value() = default;
        explicit operator bool() const { return _tape != nullptr; }

        Kind kind() const { return node().kind; }
        bool IsNull() const { return kind() == Kind::Null; }
        bool IsBool() const { return kind() == Kind::Bool; }
        bool IsInteger() const { return kind() == Kind::Unsigned || kind() == Kind::Signed; }
        bool IsNumber() const { return IsInteger() || kind() == Kind::Float; }
        bool IsString() const { return kind() == Kind::String; }
        bool IsArray() const { return kind() == Kind::Array; }
        bool IsObject() const { return kind() == Kind::Object; }

        bool Bool() const { return node().b; }
        // Numbers as the matching Json accessors give them (an unsigned above the signed range
        // saturates instead of wrapping).
        long long Integer() const;
        double Number() const;
        // The unescaped string, or the number exactly as written.
        std::string_view Text() const {
            const Node& n = node();
            if (n.kind == Kind::String && !n.unescaped) return {_tape->_text.data() + n.offset, n.length};
            return OtherText();
        }
        // Items or members.
        std::uint32_t Size() const { return node().length; }

        // The member with that name (the last one when written twice), or an empty Value.
        Value Find(std::string_view key) const;
        // Calls f(key, value) for each member in written order; f(value) for each item.
        template <class F>
        void ForEachMember(F&& f) const {
            if (!IsObject()) return;
            std::uint32_t at = _index + 1;
            for (std::uint32_t n = 0; n < node().length; ++n) {
                const Value key(_tape, at);
                const Value value(_tape, at + 1);
                f(key.Text(), value);
                at = value.node().next;
            }
        }
        template <class F>
        void ForEachItem(F&& f) const {
            if (!IsArray()) return;
            std::uint32_t at = _index + 1;
            for (std::uint32_t n = 0; n < node().length; ++n) {
                const Value item(_tape, at);
                f(item);
                at = item.node().next;
            }
        }

        // The same value as engine::Json, as ParseJson would give it for this part of the text.
        Json ToJson() const;
        // JsonKindName of ToJson(), without building it.
        const char* KindName() const;

    private:
        friend class JsonTape;
        Value(const JsonTape* tape, std::uint32_t index) : _tape(tape), _index(index) {}
        std::string_view OtherText() const;
        const Node& node() const { return _tape->_nodes[_index]; }
        const JsonTape* _tape = nullptr;
        std::uint32_t _index = 0;
    };

    static std::optional<JsonTape> Read(std::string_view text);

    Value Root() const { return Value(this, 0); }
    std::size_t NodeCount() const { return _nodes.size(); }

private:
    JsonTape() = default;
    friend class JsonTapeBuilder;
    std::string_view _text;
    std::string _unescaped;
    std::vector<Node> _nodes;
};

}  // namespace engine

/*
 * Lets the user edit a line or block of text, from keys and presses to filtered text, label and
 * events. While a field has focus, Update polls the input and passes it to the editing methods,
 * which funnel into Replace; the setters go through Set instead. Both run Filter over decoded
 * codepoints, store UTF-8 and finish in Changed, which refreshes the label before it notifies. One
 * slot shared by all fields holds the one being edited, so activating a field first ends the
 * other. Caret and selection are codepoint indices that must stay within the text, so they are
 * clamped or recomputed when it changes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"

namespace engine::ui {
namespace {

// ActivateInputField reads this slot to find the field it must end, and End clears it only if it
// still names the ending field.
struct FocusState {
    Ref<InputField> field;
};
Static<FocusState> g_state;
FocusState& TheState() { return g_state.Get(); }

// The inverse of TextLayout::Decode for storing edited text. U+00E9 falls in the two-byte range
// and becomes C3 A9; U+20AC takes three bytes, E2 82 AC.
std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool Digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool AsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of any script count for names; ASCII punctuation and digits do not.
bool Letter(char32_t c) { return AsciiLetter(c) || c >= 0xC0; }
// Only ASCII letters have their capital 32 below, so other letters pass unchanged.
char32_t Upper(char32_t c) { return (c >= U'a' && c <= U'z') ? c - 32 : c; }
bool EmailChar(char32_t c) {
    static constexpr std::u32string_view extra = U"!#$%&'*+-/=?^_`{|}~.@";
    return AsciiLetter(c) || Digit(c) || extra.find(c) != std::u32string_view::npos;
}
bool Masked(InputContentType t) { return t == InputContentType::Password || t == InputContentType::Pin; }

}  // namespace

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::_text)
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("contentType", &InputField::_contentType)
        .Field("lineType", &InputField::_lineType)
        .Field("readOnly", &InputField::_readOnly);
}

InputField* InputField::focused() { return TheState().field.Get(); }

void InputField::SetTextComponent(Text* t) {
    _textComponent.Reset(t);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    _placeholder.Reset(g);
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Runs the current text through the filter again, so a lower limit cuts it at once and
    // listeners hear of it. The content and line type setters do the same.
    Set(_text, true);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    // These types force a single line; the others, Password among them, keep the line type they
    // had.
    if (type == InputContentType::Pin || type == InputContentType::IntegerNumber || type == InputContentType::DecimalNumber ||
        type == InputContentType::Alphanumeric || type == InputContentType::Name || type == InputContentType::EmailAddress)
        _lineType = InputLineType::SingleLine;
    Set(_text, true);
}

void InputField::SetLineType(InputLineType type) {
    _lineType = type;
    Set(_text, true);
}

// Judges each character against the text on both sides of the insertion point, including those
// just accepted, so a paste is treated as if typed one by one. Callers join the result between
// before and after themselves.
std::u32string InputField::Filter(const std::u32string& incoming, const std::u32string& before,
                                  const std::u32string& after) const {
    std::u32string kept;
    std::u32string sofar = before;  // the text before the insertion point as it grows
    auto has = [&](char32_t c) {
        return sofar.find(c) != std::u32string::npos || after.find(c) != std::u32string::npos;
    };
    for (char32_t c : incoming) {
        // Newline and tab are the control characters that get past this test. A carriage return
        // does not, so "\r\n" shrinks to "\n".
        if ((c < 0x20 && c != U'\n' && c != U'\t') || c == 0x7F) continue;
        if (c == U'\n' && _lineType == InputLineType::SingleLine) continue;
        bool take = true;
        switch (_contentType) {
            case InputContentType::Standard:
            case InputContentType::Autocorrected:
            case InputContentType::Password: break;
            case InputContentType::IntegerNumber:
                // A minus needs nothing before it and none elsewhere in the text.
                take = Digit(c) || (c == U'-' && sofar.empty() && !has(U'-') && (after.empty() || after[0] != U'-'));
                break;
            case InputContentType::DecimalNumber:
                // Pasting "1.2.3" into an empty field gives "1.23": the second point is refused,
                // the digits around it stay.
                take = Digit(c) || (c == U'-' && sofar.empty() && !has(U'-')) || (c == U'.' && !has(U'.'));
                break;
            case InputContentType::Alphanumeric: take = AsciiLetter(c) || Digit(c); break;
            case InputContentType::Pin: take = Digit(c); break;
            case InputContentType::Name: {
                // The start of the text counts as following a space, so the first letter is
                // capitalised too: "john o'neil" becomes "John O'neil", where the letter after the
                // apostrophe stays small.
                const char32_t prev = sofar.empty() ? U' ' : sofar.back();
                if (Letter(c)) {
                    if (prev == U' ') c = Upper(c);
                } else if (c == U' ') {
                    // Looks at both neighbours, so a space typed just before an existing one is
                    // refused as well.
                    take = !sofar.empty() && prev != U' ' && (after.empty() || after[0] != U' ');
                } else {
                    take = c == U'\'' && !sofar.empty() && prev != U' ' && prev != U'\'';
                }
                break;
            }
            case InputContentType::EmailAddress:
                // A dot is refused next to another dot on either side, and a second '@' anywhere.
                take = EmailChar(c) && !(c == U'@' && has(U'@')) &&
                       !(c == U'.' && ((!sofar.empty() && sofar.back() == U'.') || (!after.empty() && after[0] == U'.')));
                break;
        }
        if (!take) continue;
        kept.push_back(c);
        sofar.push_back(c);
    }
    if (_characterLimit > 0) {
        // With a limit of 5, "ab" before and "c" after, there is room for 2, so pasting "wxyz"
        // keeps "wx". The existing text is never cut here, only the insertion.
        const auto room = static_cast<std::size_t>(std::max(0, _characterLimit - static_cast<int>(before.size() + after.size())));
        if (kept.size() > room) kept.resize(room);
    }
    return kept;
}

void InputField::Set(const std::string& text, bool notify) {
    const std::u32string filtered = Filter(TextLayout::Decode(text), U"", U"");
    // Built in full before _text is assigned, because several setters pass _text itself as the
    // argument.
    const std::string next = Encode(filtered);
    const bool changed = next != _text;
    _text = next;
    const int n = static_cast<int>(filtered.size());
    // The new text may be shorter, and an index past its end would make later substr calls throw.
    _anchor = std::clamp(_anchor, 0, n);
    _focus = std::clamp(_focus, 0, n);
    // The label is refreshed even when the text is the same, since the masking may have changed:
    // "1234" turned into a Pin must now show "****".
    if (changed) Changed(notify);
    else UpdateLabel();
}

void InputField::Changed(bool notify) {
    // The label comes first, so listeners find it already matching the text they receive.
    UpdateLabel();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    if (Text* label = _textComponent.Get()) label->SetText(DisplayText());
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

std::string InputField::DisplayText() const {
    if (!Masked(_contentType)) return _text;
    // One star per codepoint, not per byte, keeps caret indices valid in the label's layout: a
    // two-byte letter shows as one star.
    return std::string(TextLayout::Decode(_text).size(), '*');
}

std::string InputField::SelectedText() const {
    const std::u32string t = TextLayout::Decode(_text);
    const auto [from, to] = std::minmax(_anchor, _focus);
    return Encode(t.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void InputField::ActivateInputField() {
    if (_focused || !IsActive() || !IsInteractable()) return;
    // The other field finishes, with its onEndEdit, before this one takes the slot.
    if (InputField* other = focused(); other && other != this) other->End(false);
    TheState().field.Reset(this);
    _focused = true;
    _wasCanceled = false;
    // Cancel restores this copy, so it has to be taken before any edit.
    _original = _text;
    SetCaretPosition(static_cast<int>(TextLayout::Decode(_text).size()));
}

void InputField::DeactivateInputField() {
    if (_focused) End(false);
}

void InputField::End(bool submit) {
    if (!_focused) return;
    // Cleared before the events, so a listener that ends or deactivates this field again returns
    // at once instead of firing them twice.
    _focused = false;
    if (focused() == this) TheState().field.Reset();
    _anchor = _focus;
    if (submit) onSubmit.Invoke(_text);
    onEndEdit.Invoke(_text);
}

void InputField::SetCaretPosition(int index) {
    const int n = static_cast<int>(TextLayout::Decode(_text).size());
    _anchor = _focus = std::clamp(index, 0, n);
}

void InputField::SetSelection(int anchor, int focus) {
    const int n = static_cast<int>(TextLayout::Decode(_text).size());
    _anchor = std::clamp(anchor, 0, n);
    _focus = std::clamp(focus, 0, n);
}

void InputField::SelectAll() { SetSelection(0, static_cast<int>(TextLayout::Decode(_text).size())); }

void InputField::MoveCaret(int delta, bool extend) {
    const int n = static_cast<int>(TextLayout::Decode(_text).size());
    int to;
    // Without extending, a selection collapses to its edge in the direction of travel and delta's
    // size is ignored: with 2..5 selected, left puts the caret at 2 and right at 5.
    if (!extend && hasSelection()) to = delta < 0 ? std::min(_anchor, _focus) : std::max(_anchor, _focus);
    else to = std::clamp(_focus + delta, 0, n);
    if (extend) _focus = to;
    else _anchor = _focus = to;
}

// Expects 0 <= from <= to <= the text's length in codepoints. The replaced range is left out of
// what Filter sees, so its characters neither use up the limit nor block a new '.' or '@'.
void InputField::Replace(int from, int to, const std::u32string& with) {
    std::u32string t = TextLayout::Decode(_text);
    const std::u32string before = t.substr(0, static_cast<std::size_t>(from));
    const std::u32string after = t.substr(static_cast<std::size_t>(to));
    const std::u32string kept = Filter(with, before, after);
    // Nothing was inserted or removed, so the caret stays and no event is sent.
    if (kept.empty() && from == to) return;
    t = before + kept + after;
    _text = Encode(t);
    _anchor = _focus = from + static_cast<int>(kept.size());
    Changed(true);
}

void InputField::Insert(const std::string& utf8) {
    if (!_focused || _readOnly) return;
    // The selection may run backwards, with the caret before the anchor, so the ends are put in
    // order first.
    const auto [from, to] = std::minmax(_anchor, _focus);
    Replace(from, to, TextLayout::Decode(utf8));
}

void InputField::Backspace() {
    if (!_focused || _readOnly) return;
    if (hasSelection()) {
        const auto [from, to] = std::minmax(_anchor, _focus);
        Replace(from, to, U"");
    } else if (_focus > 0) {
        Replace(_focus - 1, _focus, U"");
    }
}

void InputField::Delete() {
    if (!_focused || _readOnly) return;
    const int n = static_cast<int>(TextLayout::Decode(_text).size());
    if (hasSelection()) {
        const auto [from, to] = std::minmax(_anchor, _focus);
        Replace(from, to, U"");
    } else if (_focus < n) {
        Replace(_focus, _focus + 1, U"");
    }
}

void InputField::Return() {
    if (!_focused) return;
    // A read-only field cannot take the line break, so "return" ends the editing there as in the
    // other line types.
    if (_lineType == InputLineType::MultiLineNewline && !_readOnly) {
        Insert("\n");
        return;
    }
    End(true);
}

void InputField::Cancel() {
    if (!_focused) return;
    // Set before the events, so listeners to onValueChanged and onEndEdit can already tell a
    // cancel from a normal end.
    _wasCanceled = true;
    if (_text != _original) {
        _text = _original;
        // The caret is moved into the restored text before Changed runs listeners that may read
        // it.
        SetCaretPosition(static_cast<int>(TextLayout::Decode(_text).size()));
        Changed(true);
    }
    End(false);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

// Reflect binds the members directly, past the setters, so the label and placeholder are brought
// in line with the text here.
void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
    if (_focused) ProcessInput();
}

void InputField::ProcessInput() {
    // A press that lands on something else ends the editing.
    auto pressedElsewhere = [&](glm::vec2 p) {
        Object* hit = CanvasSystem::Raycast(p).object;
        // Walks up from the object hit, so a press on a child such as the label counts as a press
        // on the field. Hitting nothing counts as elsewhere.
        for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (&t->object() == &object()) return false;
        return true;
    };
    if (Input::GetMouseButtonDown(0) && pressedElsewhere(Input::mousePosition())) {
        End(false);
        return;
    }
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && pressedElsewhere(t.position)) {
            End(false);
            return;
        }
    const bool shift = Input::GetKey("left shift") || Input::GetKey("right shift");
    const int n = static_cast<int>(TextLayout::Decode(_text).size());
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown("backspace")) Backspace();
    if (Input::GetKeyDown("delete")) Delete();
    if (Input::GetKeyDown("left")) MoveCaret(-1, shift);
    if (Input::GetKeyDown("right")) MoveCaret(1, shift);
    if (Input::GetKeyDown("home")) shift ? SetSelection(_anchor, 0) : SetCaretPosition(0);
    if (Input::GetKeyDown("end")) shift ? SetSelection(_anchor, n) : SetCaretPosition(n);
    // Returns at once, so a "return" in the same frame cannot also submit the text just cancelled.
    if (Input::GetKeyDown("escape")) {
        Cancel();
        return;
    }
    if (Input::GetKeyDown("return")) Return();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

InputField::CaretBox InputField::CaretGeometry() const {
    Text* label = _textComponent.Get();
    if (!label) return {};
    const TextLayout& layout = label->Layout();
    const TextLayout::Caret c = layout.CaretAt(_focus);
    // Without laid out lines the caret is placed by the label's alignment alone. For a rect 100
    // high, a line height of 20 and an AlignY of 0.5, the top lies 40 below the rect's upper edge.
    if (layout.lines.empty()) {
        const Rect r = label->rectTransform().rect();
        const float top = r.yMax() - (r.height - layout.lineHeight) * AlignY(label->alignment());
        return {r.xMin() + r.width * AlignX(label->alignment()), top, top - layout.lineHeight};
    }
    const LaidLine& line = layout.lines[static_cast<std::size_t>(c.line)];
    return {c.x, line.top, line.top - layout.lineHeight};
}

std::vector<Rect> InputField::SelectionRects() const {
    std::vector<Rect> out;
    Text* label = _textComponent.Get();
    if (!label || !hasSelection()) return out;
    const TextLayout& layout = label->Layout();
    const auto [from, to] = std::minmax(_anchor, _focus);
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const LaidLine& line = layout.lines[li];
        // A line runs up to the next one's first index, so a line break belongs to the line it
        // ends. With lines starting at 0 and 5, a selection 2..7 splits into 2..5 and 5..7.
        const int lineEnd = li + 1 < layout.lines.size() ? layout.lines[li + 1].firstIndex : layout.codepointCount;
        const int a = std::max(from, line.firstIndex), b = std::min(to, lineEnd);
        if (a >= b) continue;
        const float x0 = layout.CaretAt(a).x;
        float x1 = line.x + line.width;
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const LaidGlyph& g = layout.glyphs[static_cast<std::size_t>(i)];
            // The rect ends at the right side of the last selected glyph. If that codepoint has no
            // glyph on this line, the line's own right edge stands.
            if (g.index == b - 1) x1 = g.x + g.advance;
        }
        out.push_back(Rect{x0, line.top - layout.lineHeight, x1 - x0, layout.lineHeight});
    }
    return out;
}

}  // namespace engine::ui

#pragma once
// A one-line or multi-line text entry: its text, a placeholder shown while the text is empty,
// a character limit, a content type that decides which characters it takes, and while it is
// being edited a caret and a selection (codepoint indices into the text).
//
// Editing starts when it is clicked or on ActivateInputField (the caret goes to the end, the
// selection is empty); only one field edits at a time, so starting another ends this one. While
// editing it takes the frame's typed text (Input::inputString) and the keys "backspace",
// "delete", "left", "right" (with a shift key: extend the selection), "home", "end", "return"
// and "escape"; code may edit through Insert, Backspace, MoveCaret and the rest as well.
// Events, each with the text as it then is:
// - onValueChanged after every change of the text (SetText too; SetTextWithoutNotify not);
// - "return" on a single-line or multi-line-submit field: onSubmit, then onEndEdit, and
//   editing stops (a multi-line-newline field inserts a line break instead);
// - "escape": the text goes back to what it was when editing started (onValueChanged when it
//   differs), then onEndEdit; wasCanceled() reads true until editing starts again;
// - a press on something else, DeactivateInputField, or disabling the field: onEndEdit.
// Content types: Standard and Autocorrected take anything; IntegerNumber digits and a leading
// '-'; DecimalNumber also one '.'; Alphanumeric ASCII letters and digits; Name letters,
// apostrophes and single spaces, each word starting with a capital; EmailAddress letters,
// digits, one '@' and the characters allowed around it (no two dots in a row); Password takes
// anything and shows '*' for each character; Pin digits, shown as '*'. A single-line field
// drops line breaks. Text set or typed is filtered the same way and cut at the character limit
// (0: no limit), counted in codepoints.
// The label (textComponent) shows the text, masked for Password and Pin; the placeholder
// graphic is enabled exactly while the text is empty.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(InputField, Selectable, "engine.ui.InputField")
public:
    static void Reflect(TypeBuilder<InputField>& t);

    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g);
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    InputLineType lineType() const { return _lineType; }
    void SetLineType(InputLineType type);
    bool readOnly() const { return _readOnly; }
    void SetReadOnly(bool on) { _readOnly = on; }
    bool multiLine() const { return _lineType != InputLineType::SingleLine; }

    // ---- Editing state ----
    bool isFocused() const { return _focused; }
    bool wasCanceled() const { return _wasCanceled; }
    int caretPosition() const { return _focus; }
    int selectionAnchorPosition() const { return _anchor; }
    int selectionFocusPosition() const { return _focus; }
    bool hasSelection() const { return _anchor != _focus; }
    // The selected text (empty without a selection).
    std::string SelectedText() const;
    // The text as the label shows it (masked for Password and Pin).
    std::string DisplayText() const;
    // The field being edited, or nullptr.
    static InputField* focused();

    void ActivateInputField();
    void DeactivateInputField();
    // Moves the caret (clamped to the text) and empties the selection.
    void SetCaretPosition(int index);
    // Selects from anchor to focus (the caret sits at focus).
    void SetSelection(int anchor, int focus);
    void SelectAll();
    void MoveCaret(int delta, bool extendSelection);

    // Edits while focused and not read-only (otherwise they do nothing): each replaces the
    // selection when there is one.
    void Insert(const std::string& utf8);
    void Backspace();
    void Delete();
    // What "return" does: submit (and end) or, on a multi-line-newline field, a line break.
    void Return();
    // What "escape" does.
    void Cancel();

    // The caret in the label's rect space (x, and the top and bottom of its line), and the
    // selection as one rect per line; both from the label's layout. Empty without a label.
    struct CaretBox {
        float x = 0.f, top = 0.f, bottom = 0.f;
    };
    CaretBox CaretGeometry() const;
    std::vector<Rect> SelectionRects() const;

    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;
    Event<std::string> onEndEdit;

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& text, bool notify);
    // The text filtered by the content and line types and the limit, as if typed at position.
    std::u32string Filter(const std::u32string& incoming, const std::u32string& before, const std::u32string& after) const;
    void Replace(int from, int to, const std::u32string& with);
    void Changed(bool notify);
    void End(bool submit);
    void UpdateLabel();
    void ProcessInput();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;  // [Units: codepoints] [Limit: >= 0] 0: no limit
    InputContentType _contentType = InputContentType::Standard;
    InputLineType _lineType = InputLineType::SingleLine;
    bool _readOnly = false;

    bool _focused = false;
    bool _wasCanceled = false;
    std::string _original;
    int _anchor = 0, _focus = 0;
};

}  // namespace engine::ui

/*
 * Drives one text field through scripted touches, keys and text, then compares its text, caret,
 * selection and callback log with expected values. Scripted input takes effect when a frame is
 * stepped, so Tap, Key and Type step the world themselves, while direct calls such as SetText and
 * ActivateInputField are checked with no frame between. The three callbacks append to one shared
 * list, which Take hands over and empties, so the order across different callbacks is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine::ui;
using engine::Input;
using Events = std::vector<std::string>;

// DejaVu Sans advances (font units, 2384 per pixel of size): a 1255, b 1300.
float Dv(float units, float size = 20.f) { return units * size / 2384.f; }

// A 300 x 60 field at the screen centre with a label and a placeholder; every event recorded.
class InputFieldTest : public engine::testing::UiWorld {
protected:
    // The field spans x 350 to 650 and y 970 to 1030 on the 1000 x 2000 screen, so a tap at (500,
    // 1000) hits it and one at (100, 100) misses. The closing Step gives it a frame with label and
    // placeholder wired up before a test begins.
    void SetUp() override {
        UiWorld::SetUp();
        Canvas& canvas = MakeCanvas("HUD");
        auto& rt = MakeRect("Name", canvas.object(), {.5f, .5f}, {.5f, .5f}, {0, 0}, {300, 60});
        rt.object().AddComponent<Image>();
        field = &rt.object().AddComponent<InputField>();
        auto& labelRt = MakeRect("Text", rt.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label = &labelRt.object().AddComponent<Text>();
        label->SetFontSize(20);
        // Label and placeholder lie over the whole field. With raycasts off for both, a press
        // lands on the field's own Image beneath them.
        label->SetRaycastTarget(false);
        auto& hintRt = MakeRect("Placeholder", rt.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        hint = &hintRt.object().AddComponent<Text>();
        hint->SetText("Your name");
        hint->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.Add([this](std::string t) { events.push_back("changed " + t); });
        field->onSubmit.Add([this](std::string t) { events.push_back("submit " + t); });
        field->onEndEdit.Add([this](std::string t) { events.push_back("end " + t); });
        Step();
    }
    // Press and release get a frame each, so the field meets them as two separate changes of the
    // touch.
    void Tap(glm::vec2 at) {
        Input::ScriptTouch(0, at, true);
        Step();
        Input::ScriptTouch(0, at, false);
        Step();
    }
    void Key(const char* name) {
        Input::ScriptKey(name, true);
        Step();
        Input::ScriptKey(name, false);
        Step();
    }
    // The whole string arrives within one frame, so Type("ab") causes one change event, not two.
    void Type(const char* text) {
        Input::ScriptText(text);
        Step();
    }
    Events Take() {
        Events out = events;
        events.clear();
        return out;
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    Events events;
};

TEST_F(InputFieldTest, TypingSubmittingAndCancellingSendTheirEventsInOrder) {
    EXPECT_TRUE(hint->enabled()) << "the placeholder shows while the text is empty";
    Type("x");
    EXPECT_EQ(field->text(), "") << "typing reaches only a field being edited";
    Tap({500, 1000});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    Type("ab");
    Type("c");
    EXPECT_EQ(label->text(), "abc");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(field->caretPosition(), 3);
    // In "abc" with the caret at 3, left moves it to 2 and backspace removes the "b" before it,
    // which leaves "ac" and the caret at 1.
    Key("left");
    Key("backspace");
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(field->caretPosition(), 1);
    // Return submits first and ends the editing after that. Escape and a tap elsewhere end it with
    // no submit event.
    Key("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Take(), (Events{"changed ab", "changed abc", "changed ac", "submit ac", "end ac"})) << "one change for each frame's typing";

    Tap({500, 1000});
    Type("d");
    // Putting the old text back counts as a change of its own, hence "changed ac" ahead of "end
    // ac".
    Key("escape");
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(field->text(), "ac") << "escape puts back the text editing started with";
    EXPECT_EQ(Take(), (Events{"changed acd", "changed ac", "end ac"}));

    Tap({500, 1000});
    Type("e");
    Tap({100, 100});  // somewhere else
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->wasCanceled());
    EXPECT_EQ(Take(), (Events{"changed ace", "end ace"}));

    field->SetText("zz");
    // A silent set leaves out the event but still reaches the label.
    field->SetTextWithoutNotify("yy");
    EXPECT_EQ(Take(), (Events{"changed zz"}));
    EXPECT_EQ(label->text(), "yy");
}

TEST_F(InputFieldTest, ContentTypesAndTheCharacterLimitFilterWhatIsTypedAndSet) {
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // A limit of 0 means no limit. The limit counts kept characters, not typed ones: the pin
    // "12a3456" loses its "a" and then stops at "1234". Characters count, not bytes, as the two
    // Hangul syllables and the seven stars for "s3cr ét" show. Filters also look at what is
    // already there: a decimal keeps its first dot, an e-mail address its first "@", a number a
    // minus at the front, and a name gets capitals and single spaces.
    const Case cases[] = {
        {InputContentType::Standard, 0, "a b\n!", "a b!", "a b!"},
        {InputContentType::Standard, 3, "abcdef", "abc", "abc"},
        {InputContentType::IntegerNumber, 0, "-12-3.4x", "-1234", "-1234"},
        {InputContentType::DecimalNumber, 0, "-1.2.3-", "-1.23", "-1.23"},
        {InputContentType::Alphanumeric, 0, "a1_b2 é", "a1b2", "a1b2"},
        {InputContentType::Name, 0, "john  o'neil3", "John O'neil", "John O'neil"},
        {InputContentType::EmailAddress, 0, "a..b@c@d .e", "a.b@cd.e", "a.b@cd.e"},
        {InputContentType::Password, 0, "s3cr ét", "s3cr ét", "*******"},
        {InputContentType::Pin, 4, "12a3456", "1234", "****"},
        {InputContentType::Standard, 2, "병원입니다", "병원", "병원"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one field, so the previous text goes before the new filter and limit are
        // set, and Insert starts from nothing.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        field->Insert(c.typed);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(label->text(), c.shown);
        field->DeactivateInputField();
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.text) << "setting filters the same way";
    }
}

TEST_F(InputFieldTest, CaretAndSelectionAreStateWithGeometryFromTheLabel) {
    field->SetText("abab");
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_FALSE(field->hasSelection());
    // Shift stays down across both key presses, so the anchor remains at 4 while the moving end of
    // the selection goes to 2.
    Input::ScriptKey("left shift", true);
    Key("left");
    Key("left");
    Input::ScriptKey("left shift", false);
    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    EXPECT_EQ(field->selectionFocusPosition(), 2);
    EXPECT_EQ(field->SelectedText(), "ab");

    // The label fills the 300 x 60 field, text from its upper left corner (-150, 30).
    const auto caret = field->CaretGeometry();
    // The caret stands after the first "ab": 2555 units at size 20 are about 21.43 px, so x is
    // about -128.57. The line is 20 px high, from 30 down to 10.
    EXPECT_NEAR(caret.x, -150 + Dv(1255 + 1300), 1e-3f);
    EXPECT_NEAR(caret.top, 30.f, 1e-3f);
    EXPECT_NEAR(caret.bottom, 10.f, 1e-3f);
    const auto sel = field->SelectionRects();
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_NEAR(sel[0].x, -150 + Dv(2555), 1e-3f);
    EXPECT_NEAR(sel[0].width, Dv(2555), 1e-3f);

    Type("c");
    EXPECT_EQ(field->text(), "abc") << "typing replaces the selection";
    EXPECT_EQ(field->caretPosition(), 3);
    field->SelectAll();
    Key("delete");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    // The field is still being edited here, so it is the read-only flag and not a lost focus that
    // stops the "x". The typing further down needs no new activation either.
    field->SetReadOnly(true);
    Type("x");
    EXPECT_EQ(field->text(), "") << "a read-only field takes no typing";
    field->SetReadOnly(false);
    field->SetLineType(InputLineType::MultiLineNewline);
    Type("a");
    Key("return");
    Type("b");
    EXPECT_EQ(field->text(), "a\nb");
    EXPECT_TRUE(field->isFocused()) << "return makes a line break on a multi-line field";
    // One line of 20 px below the upper edge: 30 - 20 = 10.
    EXPECT_EQ(field->CaretGeometry().top, 10.f) << "the caret is on the second line";
}

TEST_F(InputFieldTest, OneFieldEditsAtATime) {
    // The first field's parent is the canvas object, so both fields share one canvas. An offset of
    // 300 from the centre puts this one at (500, 1300), where the tap goes.
    auto& otherRt = MakeRect("Other", field->object().transform().parent()->object(), {.5f, .5f}, {.5f, .5f}, {0, 300}, {300, 60});
    otherRt.object().AddComponent<Image>();
    auto& other = otherRt.object().AddComponent<InputField>();
    other.onEndEdit.Add([this](std::string t) { events.push_back("other end " + t); });
    Step();
    field->ActivateInputField();
    Type("a");
    Tap({500, 1300});
    EXPECT_TRUE(other.isFocused());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(InputField::focused(), &other);
    // Activating the first field ends the other one's editing with its empty text, so "other end "
    // has nothing after the space.
    field->ActivateInputField();
    EXPECT_EQ(Take(), (Events{"changed a", "end a", "other end "}));
    // The end event carries the text as it stands, and focused() must not go on pointing at the
    // disabled field.
    field->SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"end a"})) << "disabling ends the editing";
    EXPECT_EQ(InputField::focused(), nullptr);
}

}  // namespace

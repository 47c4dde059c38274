// The editor-only pieces of the framework as the game build sees them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corelib/util/ButtonAttribute.h"
#include "corelib/util/KEditor.h"

namespace {

using nx::corelib::ButtonAttribute;
using nx::corelib::ButtonMode;
using nx::corelib::ButtonSpacing;

// Builds a button mark through each constructor form and compares all three fields, so a form that
// sets too much fails as well as one that sets too little. What a form doesn't name keeps its
// default: no label, always enabled, no spacing.
TEST(EditorMarksTest, EachButtonConstructorSetsWhatItNamesAndLeavesTheRest) {
    struct Case {
        const char* name;
        ButtonAttribute made;
        // An unset label is kept apart from an empty one, so a test on the text alone would not
        // tell whether a name was given.
        std::optional<std::string> label;
        ButtonMode mode;
        ButtonSpacing spacing;
    };
    const std::vector<Case> cases = {
        {"nothing", ButtonAttribute(), std::nullopt, ButtonMode::AlwaysEnabled, ButtonSpacing::None},
        {"name", ButtonAttribute("Reset"), "Reset", ButtonMode::AlwaysEnabled, ButtonSpacing::None},
        {"mode", ButtonAttribute(ButtonMode::EnabledInPlayMode), std::nullopt, ButtonMode::EnabledInPlayMode,
         ButtonSpacing::None},
        {"spacing", ButtonAttribute(ButtonSpacing::After), std::nullopt, ButtonMode::AlwaysEnabled, ButtonSpacing::After},
        {"name and mode", ButtonAttribute("Spawn", ButtonMode::DisabledInPlayMode), "Spawn",
         ButtonMode::DisabledInPlayMode, ButtonSpacing::None},
        {"name and spacing", ButtonAttribute("Spawn", ButtonSpacing::Before), "Spawn", ButtonMode::AlwaysEnabled,
         ButtonSpacing::Before},
        {"all three", ButtonAttribute("Clear", ButtonMode::EnabledInPlayMode, ButtonSpacing::After), "Clear",
         ButtonMode::EnabledInPlayMode, ButtonSpacing::After},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.made.name, c.label);
        EXPECT_EQ(c.made.mode, c.mode);
        EXPECT_EQ(c.made.spacing, c.spacing);
    }
}

// Both forms of the call, with and without text, are accepted and store nothing, so code shared
// with the editor can keep its warnings in the game build without the list growing.
TEST(EditorMarksTest, EditorWarningsStayEmptyInTheGame) {
    KEditor::LogWarning("a warning only the editor would keep");
    KEditor::LogWarning();
    EXPECT_TRUE(KEditor::warnings().empty());
}

}  // namespace

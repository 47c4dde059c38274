/*
 * Names sound clips by their position in four separate arrays, one group of constants per array.
 * Numbering restarts at 0 in each group, so a number means nothing without its array: 2 is
 * MONEY_CHECK_IN, TREATMENT_SHOT, UPGRADE_TREE_HIDE or TAKE_DRUG. All are plain ints, so the
 * compiler accepts a constant used with the wrong array. Reordering an array's clips means
 * renumbering its group here.
 */
#pragma once
// Indices of the game's sound clips within the audio manager's four clip arrays.
namespace hospital::SFX {

// Money clips.
inline constexpr int MONEY_FLY = 0;
inline constexpr int MONEY_FLY_FINISH = 1;
inline constexpr int MONEY_CHECK_IN = 2;

// Treatment clips.
inline constexpr int TREATMENT_WRITING = 0;
inline constexpr int TREATMENT_THROW = 1;
inline constexpr int TREATMENT_SHOT = 2;
// Belongs to the treatment group despite lacking its prefix.
inline constexpr int ELECTRIC_CHARGE = 3;
inline constexpr int TREATMENT_CHEER = 4;
inline constexpr int CLEAN_SUCK = 5;
inline constexpr int TREATMENT_CHAINSAW = 6;
inline constexpr int TREATMENT_LIGHTER_OPEN = 7;
inline constexpr int TREATMENT_LIGHTER_BURN = 8;
inline constexpr int TREATMENT_HAMMER = 9;
inline constexpr int TREATMENT_CREAM = 10;
inline constexpr int TREATMENT_MUSHROOM = 11;
inline constexpr int TREATMENT_TREE = 12;
inline constexpr int TREATMENT_SPLASH = 13;
inline constexpr int TREATMENT_SURGERY = 14;
inline constexpr int TREATMENT_TALKING = 15;

// Interface clips.
inline constexpr int UPGRADE_TREE_SHOW = 0;
inline constexpr int UPGRADE_TREE_UPGRADE = 1;
inline constexpr int UPGRADE_TREE_HIDE = 2;

// One-shot clips.
inline constexpr int TREATMENT_FINISH = 0;
// Index 0 of this group is TREATMENT_FINISH, which is not in the treatment array.
inline constexpr int DRUGSHELF_FILL = 1;
inline constexpr int TAKE_DRUG = 2;
inline constexpr int CLEAN_FINISH = 3;
inline constexpr int LEVEL_UP = 4;
inline constexpr int UNLOCK = 5;
inline constexpr int UNLOCK_BED = 6;

}  // namespace hospital::SFX

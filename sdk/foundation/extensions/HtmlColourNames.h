#pragma once
// The named text colours: X(name, code) for each, in their listed order. Three names keep their
// old spellings (Moccasian, PapyaWhip, Charteuse) with the codes of the colours they stand for.
#define HALVERN_HTML_COLOURS(X)                                                                             \
    X(MediumVioletRed, "#c71585") X(DeepPink, "#ff1493") X(PaleVioletRed, "#db7093") X(HotPink, "#ff69b4") \
    X(LightPink, "#ffb6c1") X(Pink, "#ffc0cb") X(DarkRed, "#8b0000") X(Red, "#ff0000")                     \
    X(Firebrick, "#b22222") X(Crimson, "#dc143c") X(IndianRed, "#cd5c5c") X(LightCoral, "#f08080")         \
    X(Salmon, "#fa8072") X(DarkSalmon, "#e9967a") X(LightSalmon, "#ffa07a") X(OrangeRed, "#ff4500")        \
    X(Tomato, "#ff6347") X(DarkOrange, "#ff8c00") X(Coral, "#ff7f50") X(Orange, "#ffa500")                 \
    X(DarkKhaki, "#bdb76b") X(Gold, "#ffd700") X(Khaki, "#f0e68c") X(PeachPuff, "#ffdab9")                 \
    X(Yellow, "#ffff00") X(PaleGoldenrod, "#eee8aa") X(Moccasian, "#ffe4b5") X(PapyaWhip, "#ffefd5")       \
    X(LemonChiffon, "#fffacd") X(LightYellow, "#ffffe0") X(Maroon, "#800000") X(Brown, "#a52a2a")          \
    X(SaddleBrown, "#8b4513") X(Sienna, "#a0522d") X(Chocolate, "#d2691e") X(DarkGoldenrod, "#b8860b")     \
    X(Peru, "#cd853f") X(RosyBrown, "#bc8f8f") X(Goldenrod, "#daa520") X(SandyBrown, "#f4a460")            \
    X(Tan, "#d2b48c") X(Burlywood, "#deb887") X(Wheat, "#f5deb3") X(NavajoWhite, "#ffdead")                \
    X(Bisque, "#ffe4c4") X(BlanchedAlmond, "#ffebcd") X(Cornsilk, "#fff8dc") X(DarkGreen, "#006400")       \
    X(Green, "#008000") X(DarkOliveGreen, "#556b2f") X(ForestGreen, "#228b22") X(SeaGreen, "#2e8b57")      \
    X(Olive, "#808000") X(OliveDrab, "#6b8e23") X(MediumSeaGreen, "#3cb371") X(LimeGreen, "#32cd32")       \
    X(Lime, "#00ff00") X(SpringGreen, "#00ff7f") X(MediumSpringGreen, "#00fa9a")                           \
    X(DarkSeaGreen, "#8fbc8f") X(MediumAquamarine, "#66cdaa") X(YellowGreen, "#9acd32")                    \
    X(LawnGreen, "#7cfc00") X(Charteuse, "#7fff00") X(LightGreen, "#90ee90") X(GreenYellow, "#adff2f")     \
    X(PaleGreen, "#98fb98") X(Teal, "#008080") X(DarkCyan, "#008b8b") X(LightSeaGreen, "#20b2aa")          \
    X(CadetBlue, "#5f9ea0") X(DarkTurquoise, "#00ced1") X(MediumTurquoise, "#48d1cc")                      \
    X(Turquoise, "#40e0d0") X(Aqua, "#00ffff") X(Cyan, "#00ffff") X(Aquamarine, "#7fffd4")                 \
    X(PaleTurquoise, "#afeeee") X(LightCyan, "#e0ffff") X(Navy, "#000080") X(DarkBlue, "#00008b")          \
    X(MediumBlue, "#0000cd") X(Blue, "#0000ff") X(MidnightBlue, "#191970") X(RoyalBlue, "#4169e1")         \
    X(SteelBlue, "#4682b4") X(DodgerBlue, "#1e90ff") X(DeepSkyBlue, "#00bfff")                             \
    X(CornflowerBlue, "#6495ed") X(SkyBlue, "#87ceeb") X(LightSkyBlue, "#87cefa")                          \
    X(LightSteelBlue, "#b0c4de") X(LightBlue, "#add8e6") X(PowderBlue, "#b0e0e6") X(Indigo, "#4b0082")     \
    X(Purple, "#800080") X(DarkMagenta, "#8b008b") X(DarkViolet, "#9400d3") X(DarkSlateBlue, "#483d8b")    \
    X(BlueViolet, "#8a2be2") X(DarkOrchid, "#9932cc") X(Fuchsia, "#ff00ff") X(Magenta, "#ff00ff")          \
    X(SlateBlue, "#6a5acd") X(MediumSlateBlue, "#7b68ee") X(MediumOrchid, "#ba55d3")                       \
    X(MediumPurple, "#9370db") X(Orchid, "#da70d6") X(Violet, "#ee82ee") X(Plum, "#dda0dd")                \
    X(Thistle, "#d8bfd8") X(Lavender, "#e6e6fa") X(MistyRose, "#ffe4e1") X(AntiqueWhite, "#faebd7")        \
    X(Linen, "#faf0e6") X(Beige, "#f5f5dc") X(WhiteSmoke, "#f5f5f5") X(LavenderBlush, "#fff0f5")           \
    X(OldLace, "#fdf5e6") X(AliceBlue, "#f0f8ff") X(Seashell, "#fff5ee") X(GhostWhite, "#f8f8ff")          \
    X(Honeydew, "#f0fff0") X(FloralWhite, "#fffaf0") X(Azure, "#f0ffff") X(MintCream, "#f5fffa")           \
    X(Snow, "#fffafa") X(Ivory, "#fffff0") X(White, "#ffffff") X(Black, "#000000")                         \
    X(DarkSlateGray, "#2f4f4f") X(DimGray, "#696969") X(SlateGray, "#708090") X(Gray, "#808080")           \
    X(LightSlateGray, "#778899") X(DarkGray, "#a9a9a9") X(Silver, "#c0c0c0") X(LightGray, "#d3d3d3")       \
    X(Gainsboro, "#dcdcdc")

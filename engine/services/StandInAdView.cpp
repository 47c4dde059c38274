/*
 * Builds a placeholder ad out of UI objects: a canvas root, a Frame at the top or bottom edge that
 * carries the background, a centred Creative of the ad's size and a Caption filling it. Open
 * creates them from the outside in, since each is parented to the one before, and colours the
 * frame last through SetBackground. SetBackground can be called again later on the object that
 * Open returned.
 */
#include "engine/services/StandInAdView.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::services {

namespace {

// Accepts #RRGGBB or #AARRGGBB, with alpha first in the long form; "#80FF0000" gives red at alpha
// 128/255, about 0.5. Other lengths or a missing # give a clear colour.
Color ParseColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return Color::Clear();
    if (text.front() != '#') return Color::Clear();
    const std::string hex(text.substr(1));
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    // Parsing that stops early means a character was not a hex digit, so the whole text is
    // rejected.
    if (end != hex.c_str() + hex.size()) return Color::Clear();
    auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.f; };
    if (hex.size() == 6) return {channel(16), channel(8), channel(0), 1.f};
    return {channel(16), channel(8), channel(0), channel(24)};
}

// A zero width stretches across the screen.
ui::RectTransform& Place(Object& o, float anchorY, glm::vec2 size) {
    auto& rt = o.UseTransform<ui::RectTransform>();
    if (size.x == 0) rt.SetAnchors({0.f, anchorY}, {1.f, anchorY});
    else rt.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    // The pivot matches the anchor height, so the ad's own edge lies on the screen edge and it
    // grows inwards: 1 hangs it from the top, 0 stands it on the bottom.
    rt.SetPivot({0.5f, anchorY});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

}  // namespace

float StandInAdView::Pixels(float points) {
    const float dpi = Device::dpi();
    // At 160 dpi a point is one pixel; at 320 dpi 50 points become 100 pixels. A density of 0 or
    // less falls back to one to one.
    return points * (dpi > 0 ? dpi / 160.f : 1.f);
}

Object* StandInAdView::Open(AdKind kind, AdPosition position, std::string_view background) {
    World* w = World::Current();
    if (!w) return nullptr;
    const bool banner = kind == AdKind::Banner;
    // Every position other than TopCenter ends up at the bottom.
    const float anchorY = position == AdPosition::TopCenter ? 1.f : 0.f;
    const glm::vec2 ad = banner ? kBannerPoints : kMRecPoints;

    Object& root = w->CreateObject(banner ? "AdBanner" : "AdMRec");
    // Keeps the ad on screen when another scene is loaded.
    w->DontDestroyOnLoad(root);
    root.AddComponent<ui::Canvas>().SetSortingOrder(kSortingOrder);

    Object& frame = w->CreateObject("Frame");
    frame.transform().SetParent(&root.transform(), false);
    // A banner's frame spans the full width so the background shows on both sides of the narrower
    // creative; the other kind gets a frame of exactly the ad's size.
    Place(frame, anchorY, {banner ? 0.f : Pixels(ad.x), Pixels(ad.y)});
    frame.AddComponent<ui::Image>();

    Object& creative = w->CreateObject("Creative");
    creative.transform().SetParent(&frame.transform(), false);
    auto& rt = creative.UseTransform<ui::RectTransform>();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({Pixels(ad.x), Pixels(ad.y)});
    creative.AddComponent<ui::Image>().SetColor({0.85f, 0.85f, 0.88f, 1.f});

    Object& caption = w->CreateObject("Caption");
    caption.transform().SetParent(&creative.transform(), false);
    auto& crt = caption.UseTransform<ui::RectTransform>();
    crt.SetAnchors({0, 0}, {1, 1});
    crt.SetSizeDelta({0, 0});
    auto& text = caption.AddComponent<ui::Text>();
    text.SetText(banner ? "Banner ad" : "Ad");
    text.SetFontSize(static_cast<int>(Pixels(banner ? 20.f : 32.f)));
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    text.SetColor({0.2f, 0.2f, 0.25f, 1.f});
    // Keeps the caption from catching taps on the area it covers.
    text.SetRaycastTarget(false);

    // Only a banner uses the given colour. The empty text passed for the other kind does not
    // parse, which leaves its frame clear.
    SetBackground(root, banner ? background : std::string_view{});
    return &root;
}

void StandInAdView::SetBackground(Object& view, std::string_view background) {
    // Looks the child up by the name given in Open, so both must change together. A view without
    // it is left untouched.
    Transform* frame = view.transform().Find("Frame");
    if (!frame) return;
    if (auto* image = frame->object().GetComponent<ui::Image>()) image->SetColor(ParseColor(background));
}

}  // namespace engine::services

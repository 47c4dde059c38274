#!/usr/bin/env python3
"""Writes the loading scene (content/scenes/Loading.json, build index 0) and the SDK's view templates of
the start-up: the update notice (AppUpdateNotify/AppUpdateNotifyPopupView) and the development ad test panel
(AdTestUI)."""
import scenegen as g
from scenegen import obj, comp, ref


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return comp("engine.ui.RectTransform", anchorMin=list(anchor_min), anchorMax=list(anchor_max), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def image(color, enabled=True, raycast=False):
    c = comp("engine.ui.Image", color=list(color), raycastTarget=raycast)
    c["enabled"] = enabled
    return c


def text(value, size, color=(1, 1, 1, 1)):
    return comp("engine.ui.Text", text=value, fontSize=size, color=list(color), alignment="MiddleCenter")


def loading_scene():
    g.objects.clear()
    obj("camera", "Main Camera", tag="MainCamera", pos=(0, 1, -10))
    obj("system", "KSystem", components=[comp("KSystem")])
    obj("app", "App", components=[comp("Halvern.App")])
    obj("events", "EventSystem", components=[comp("engine.ui.EventSystem")])
    # The canvas lives under the loader, so the gauge stays on screen over the first hospital
    # until the loader removes itself.
    obj("loader", "Loader", components=[comp(
        "Halvern.Loader",
        _loadingGauge=ref("gauge", "engine.ui.RectTransform"),
        _bar=ref("bar"),
        _loadingMessage=ref("message", "engine.ui.Image"),
        _loadingMessageSprites=[], _loadingMessageSprites_kr=[], _loadingMessageSprites_jp=[],
        _logoHalvernOnly={"_canvasGroup": ref("logoOnly", "engine.ui.CanvasGroup"),
                          "_halvern": {"_animator": None, "_mainLogo": ref("logoOnlyMain", "engine.ui.Image"),
                                       "_subLogos": []}},
        _logoWithParnter={"_canvasGroup": ref("logoPartner", "engine.ui.CanvasGroup"),
                          "_halvern": {"_animator": None, "_mainLogo": ref("logoPartnerMain", "engine.ui.Image"),
                                       "_subLogos": []},
                          "_partner": {"_animator": None, "_mainLogo": ref("partnerMain", "engine.ui.Image"),
                                       "_subLogos": []}})])
    obj("canvas", "LoadingCanvas", parent="loader", components=[
        comp("engine.ui.RectTransform"), comp("engine.ui.Canvas", sortingOrder=1000),
        comp("engine.ui.CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
             matchWidthOrHeight=1)])
    obj("background", "Background", parent="canvas", components=[rect(), image((0.96, 0.97, 1.0, 1))])

    obj("logoOnly", "LogoHalvernOnly", parent="canvas", components=[rect(), comp("engine.ui.CanvasGroup", alpha=1)])
    obj("logoOnlyMain", "HalvernLogo", parent="logoOnly", components=[
        rect((0.5, 0.55), (0.5, 0.55), size=(520, 520)), image((0.16, 0.42, 0.86, 1))])
    obj("logoOnlyName", "HalvernName", parent="logoOnly", components=[
        rect((0.5, 0.4), (0.5, 0.4), size=(900, 140)), text("HALVERN", 96, (0.16, 0.42, 0.86, 1))])

    obj("logoPartner", "LogoWithPartner", parent="canvas", active=False,
        components=[rect(), comp("engine.ui.CanvasGroup", alpha=0)])
    obj("logoPartnerMain", "HalvernLogo", parent="logoPartner", components=[
        rect((0.5, 0.62), (0.5, 0.62), size=(420, 420)), image((0.16, 0.42, 0.86, 1))])
    obj("partnerMain", "PartnerLogo", parent="logoPartner", components=[
        rect((0.5, 0.35), (0.5, 0.35), size=(420, 420)), image((1, 1, 1, 1))])

    obj("bar", "Bar", parent="canvas", active=False, components=[rect((0.5, 0.2), (0.5, 0.2), size=(900, 56))])
    obj("gaugeBack", "GaugeBack", parent="bar", components=[rect(), image((0.8, 0.83, 0.9, 1))])
    obj("gauge", "Gauge", parent="bar", components=[
        rect((0, 0.5), (0, 0.5), pos=(0, 0), size=(900, 56), pivot=(0, 0.5)), image((0.2, 0.75, 0.45, 1))])
    obj("message", "LoadingMessage", parent="canvas", active=False, components=[
        rect((0.5, 0.28), (0.5, 0.28), size=(700, 120)), image((1, 1, 1, 1))])
    g.save_scene("Loading")


def update_notice_template():
    g.objects.clear()
    obj("view", "AppUpdateNotifyPopupView", components=[
        comp("engine.ui.Canvas", sortingOrder=20000),
        comp("Halvern.AppUpdateNotifyPopupView",
             BTN_Update=ref("update", "engine.ui.Button"), BTN_NotNow=ref("notNow", "engine.ui.Button"),
             TXT_Title=ref("title", "engine.ui.Text"), TXT_Message=ref("messageText", "engine.ui.Text"),
             TXT_UpdateCaption=ref("updateCaption", "engine.ui.Text"),
             TXT_NotNowCaption=ref("notNowCaption", "engine.ui.Text"))])
    obj("dim", "Dim", parent="view", components=[rect(), image((0, 0, 0, 0.6), raycast=True)])
    obj("panel", "Panel", parent="view", components=[
        rect((0.5, 0.5), (0.5, 0.5), size=(900, 700)), image((1, 1, 1, 1), raycast=True)])
    obj("title", "TXT_Title", parent="panel", components=[
        rect((0.5, 1), (0.5, 1), pos=(0, -90), size=(800, 120)), text("", 64, (0.1, 0.1, 0.15, 1))])
    obj("messageText", "TXT_Message", parent="panel", components=[
        rect((0.5, 0.55), (0.5, 0.55), size=(800, 220)), text("", 42, (0.2, 0.2, 0.25, 1))])
    obj("update", "BTN_Update", parent="panel", components=[
        rect((0.5, 0), (0.5, 0), pos=(200, 110), size=(340, 120)), image((0.2, 0.6, 0.3, 1), raycast=True),
        comp("engine.ui.Button")])
    obj("updateCaption", "TXT_UpdateCaption", parent="update", components=[rect(), text("", 40)])
    obj("notNow", "BTN_NotNow", parent="panel", components=[
        rect((0.5, 0), (0.5, 0), pos=(-200, 110), size=(340, 120)), image((0.55, 0.55, 0.6, 1), raycast=True),
        comp("engine.ui.Button")])
    obj("notNowCaption", "TXT_NotNowCaption", parent="notNow", components=[rect(), text("", 40)])
    g.write_json("AppUpdateNotify/AppUpdateNotifyPopupView", {"template": True, "objects": list(g.objects)})


def ad_test_panel_template():
    g.objects.clear()
    obj("panel", "AdTestUI", components=[
        comp("engine.ui.Canvas", sortingOrder=25000),
        comp("Halvern.Ads.AdTestUI", _log=ref("log", "engine.ui.Text"))])
    obj("back", "Back", parent="panel", components=[rect(), image((0, 0, 0, 0.75), raycast=True)])
    obj("log", "Log", parent="panel", components=[
        rect((0.05, 0.45), (0.95, 0.95)), comp("engine.ui.Text", text="", fontSize=30, color=[1, 1, 1, 1],
                                               alignment="UpperLeft")])
    buttons = [("ShowBanner", "Show banner", "OnShowBanner"), ("HideBanner", "Hide banner", "OnHideBanner"),
               ("ShowInterstitial", "Interstitial", "OnShowInterstitial"),
               ("ShowRewardVideo", "Rewarded video", "OnShowRewardVideo"), ("ClearLog", "Clear log", "OnClearLog"),
               ("Close", "Close", "OnClose")]
    for i, (name, caption, method) in enumerate(buttons):
        col, row = i % 2, i // 2
        obj("b" + name, name, parent="panel", components=[
            rect((0.27 + 0.46 * col, 0.35 - 0.12 * row), (0.27 + 0.46 * col, 0.35 - 0.12 * row), size=(440, 110)),
            image((0.25, 0.45, 0.85, 1), raycast=True),
            comp("engine.ui.Button", onClick=[{"target": ref("panel", "Halvern.Ads.AdTestUI"), "method": method}])])
        obj("c" + name, "Caption", parent="b" + name, components=[rect(), text(caption, 36)])
    g.write_json("AdTestUI", {"template": True, "objects": list(g.objects)})


if __name__ == "__main__":
    import os
    os.makedirs(os.path.join(g.RES, "AppUpdateNotify"), exist_ok=True)
    loading_scene()
    update_notice_template()
    ad_test_panel_template()

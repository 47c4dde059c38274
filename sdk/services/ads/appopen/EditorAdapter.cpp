/*
 * Writes each call's fully qualified method name to the log, so load and show requests can be
 * traced without an ad.
 */
#include "sdk/services/ads/appopen/EditorAdapter.h"

#include "engine/core/Log.h"

namespace Halvern::Ads::AppOpenAdapter {

void EditorAdapter::LoadAd() { engine::Log::Info("[Halvern.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"); }
void EditorAdapter::ShowAdIfAvailable() { engine::Log::Info("[Halvern.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]"); }

}  // namespace Halvern::Ads::AppOpenAdapter

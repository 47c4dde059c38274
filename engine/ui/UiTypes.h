#pragma once
// Registers the UI, input, tween-library and shared-variable component and asset types.
namespace engine {

void RegisterUiTypes();

}  // namespace engine

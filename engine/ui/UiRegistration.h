#pragma once
// Registers the UI component types (the joystick among them).
namespace engine {

void RegisterUiTypes();

}  // namespace engine

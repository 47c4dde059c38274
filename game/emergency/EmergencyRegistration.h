#pragma once

namespace hospital {

// The emergency room's, the pharmacy's and their nurses' component types.
void RegisterEmergencyTypes();

}  // namespace hospital

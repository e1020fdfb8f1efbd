#pragma once
// Taking back a honey skill removes the manager that runs it (the honey pot and honey flow
// managers live with the summons). Each call destroys the scene object of the first such
// manager in the scene, if there is one.
namespace game {

void DestroyHoneyPotManager();
void DestroyHoneyFlowManager();

}  // namespace game

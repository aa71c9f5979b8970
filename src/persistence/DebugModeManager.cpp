#include "persistence/DebugModeManager.h"

#include "engine/Log.h"

namespace rsd {

void DebugModeManager::Start() {
  eng::log::SetEnabled(LogEnabled);
  if (testModeTextObject != nullptr) testModeTextObject->SetActive(DebugModeFlag);
}

}  // namespace rsd

// The rule-program interpreter. Until it is built, no rule table is loaded, selected or matched.
#include "engine/engine_core.h"

void EngineRoot::LoadRuleTables() {}
void EngineRoot::FreeRuleTables() {}

bool EngineCore::MatchRule(std::int16_t, const std::uint8_t*, std::int16_t& ruleIndex,
                           std::int16_t& binding) {
  ruleIndex = -1;
  binding = 0;
  return false;
}

const std::uint8_t* EngineCore::SelectRuleTable(std::int16_t) { return nullptr; }

// The arrangement of a seat's hand for display under the session's sort options. Until it is built the
// rows stay as dealt.
#include "games/skat/skat_table_controller.h"

void SkatTableController::ArrangeHandBySortOptions(std::int16_t) {}
void SkatTableController::ArrangeHandPlain(std::int16_t) {}

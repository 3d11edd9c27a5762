#include "tables/doko/doko_table_window.h"

namespace {

// The controls drawn again after the table is painted, in this order.
constexpr int kDokoRedrawnControls[] = {100, 101, 102, 105, 106, 107, 108, 109, 110,
                                    111, 112, 114, 115, 116, 117};

}  // namespace

std::span<const int> DokoTableWindow::RedrawnControls() const { return kDokoRedrawnControls; }

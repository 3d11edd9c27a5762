#include "tables/table_frame_link.h"

namespace {
TableFrameLink NeutralLink;
TableFrameLink* Installed = &NeutralLink;
}  // namespace

TableFrameLink& FrameLink() { return *Installed; }

void InstallTableFrameLink(TableFrameLink* link) { Installed = link != nullptr ? link : &NeutralLink; }
